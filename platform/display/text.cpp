/*
 * Finds glyphs and measures text in ems, failing on the first character that has no glyph.
 */
#include "platform/display/text.hpp"

#include <string>

#include "platform/fail.hpp"
#include "platform/utf8.hpp"

namespace rumika {

const Glyph& glyphOf(char32_t code) {
  const Glyph* glyph = atlas::findGlyph(code);
  if (glyph == nullptr) fail("no glyph for the code point", std::to_string(code));
  return *glyph;
}

float textWidth(std::string_view text) {
  float widest = 0;
  float line = 0;
  while (!text.empty()) {
    const char32_t code = utf8::takeFirst(text);
    // A newline needs no glyph: advances of 1 and 0.5, a newline, then 1 give 1.5.
    line = code == '\n' ? 0 : line + glyphOf(code).advance;
    widest = std::max(widest, line);
  }
  return widest;
}

}  // namespace rumika
