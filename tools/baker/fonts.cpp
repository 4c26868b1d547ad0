/*
 * Vouches for the fonts that pictures use, and draws single characters as white glyphs. Fontconfig
 * is asked once, at the first need, which characters each family of a fixed list has. The checks
 * of families and characters and the choice of a glyph's font all rest on that table. A family
 * outside the list, one that is not installed, or a character without a font ends in an exception.
 */
#include "tools/baker/fonts.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/owned.hpp"
#include "platform/utf8.hpp"

namespace rumika::baker {
namespace {

constexpr const char* textFamily = "M PLUS 1";
constexpr const char* fallbackFamily = "Noto Sans CJK JP";
/// Those that the project's packages install, so that a picture comes out the same on every machine.
constexpr const char* gameFamilies[] = {textFamily,        "Reggae One",   "RocknRoll One",
                                        "KouzanBrushFont", fallbackFamily, "Noto Serif CJK JP"};

constexpr int pixelsPerEm = 56;
/// The middle of a Japanese character's square, above the baseline.
constexpr float middleInEms = 0.38F;

using Coverage = Owned<FcCharSet, FcCharSetDestroy>;

/// Null when the family is not installed.
Coverage findCoverage(const char* family) {
  const Owned<FcPattern, FcPatternDestroy> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_CHARSET, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), wanted.get()));
  FcCharSet* characters = nullptr;
  // The first font listed speaks for the whole family.
  if (fonts->nfont > 0) FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &characters);
  // The character set belongs to a pattern that goes when `fonts` does. The copy adds a reference
  // that keeps it alive.
  return Coverage(characters ? FcCharSetCopy(characters) : nullptr);
}

const FcCharSet& coverage(const std::string& family) {
  // Filled on the first call and never changed after, so the references handed out stay valid. A
  // missing family is kept as null, to be reported only if something asks for it.
  static const auto known = [] {
    std::map<std::string, Coverage> found;
    for (const char* name : gameFamilies) found[name] = findCoverage(name);
    return found;
  }();
  const auto found = known.find(family);
  if (found == known.end()) throw std::runtime_error("the font \"" + family + "\" is not one of the game's");
  if (!found->second) throw std::runtime_error("the font \"" + family + "\" is not installed");
  return *found->second;
}

// Throws, rather than returning false, when the family itself is unknown or not installed.
bool covers(const char* family, char32_t code) {
  return FcCharSetHasChar(&coverage(family), code);
}

std::string toUtf8(char32_t code) {
  char bytes[6];
  // GLib writes at most six bytes and no terminator, so the end comes from the length it returns.
  return {bytes, bytes + g_unichar_to_utf8(code, bytes)};
}

[[noreturn]] void refuseGlyph(char32_t code) {
  throw std::runtime_error("no font of the game has the character \"" + toUtf8(code) + "\"");
}

Drawing drawGlyph(char32_t code) {
  // The text font sets its ellipsis on the baseline, where Japanese wants it in the middle of the line.
  const char* const family = covers(textFamily, code) && code != U'…' ? textFamily : fallbackFamily;
  if (!covers(family, code)) refuseGlyph(code);
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), family);
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  // An absolute size is in pixels, so the machine's screen resolution has no part in it.
  pango_font_description_set_absolute_size(font.get(), pixelsPerEm * PANGO_SCALE);

  // The canvas is three ems square, 168 pixels, and the pen starts at 56 across and 112 down. That
  // leaves room for strokes that reach outside the character's own square.
  constexpr Point pen{pixelsPerEm, 2 * pixelsPerEm};
  int advance = 0;
  Image canvas(3 * pixelsPerEm, 3 * pixelsPerEm);
  canvas.paint([&](cairo_t* cairo) {
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), toUtf8(code).c_str(), -1);
    pango_layout_get_size(layout.get(), &advance, nullptr);
    // Filled as an outline, which the machine's hinting and subpixel settings do not touch.
    cairo_move_to(cairo, pen.x, pen.y);
    pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout.get(), 0));
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill(cairo);
  });

  // The name is the code in decimal, "65" for A. Heights count from the middle of the line, 0.38
  // em above the baseline: 112 - 21.28 = 90.72 pixels down the canvas.
  Drawing glyph = trim(std::to_string(code), canvas, pen - Point{0, middleInEms * pixelsPerEm}, pixelsPerEm);
  // Pango measures in 1/1024 pixel, so a full-width character of 57344 units has an advance of 1
  // em.
  glyph.advance = static_cast<float>(advance) / (pixelsPerEm * PANGO_SCALE);
  return glyph;
}

}  // namespace

void requireFamilies(std::string_view cssList) {
  std::istringstream list{std::string(cssList)};
  for (std::string entry; std::getline(list >> std::ws, entry, ',');) {
    // Zero means that the name has no quotes, which the check for digits below relies on. For 'M
    // PLUS 1' in quotes it is 1, and the family is the eight characters from there.
    const std::size_t first = std::min(entry.find_first_not_of("'\""), entry.size());
    const std::string family = entry.substr(first, entry.find_last_not_of("'\" \n") + 1 - first);
    if (family == "sans-serif" || family == "serif") continue;
    coverage(family);
    // Without quotes, CSS reads a family as a row of identifiers, and an identifier cannot start
    // with a digit, as the 1 of M PLUS 1 does.
    if (first == 0 && family.find_first_of("0123456789") != std::string::npos) {
      throw std::runtime_error("a font with a digit in its name needs inner quotes: '" + family + "'");
    }
  }
}

void requireGlyphs(std::string_view text) {
  while (!text.empty()) {
    const char32_t code = utf8::takeFirst(text);
    const auto hasIt = [&](const char* family) { return covers(family, code); };
    // Spaces and control characters need no glyph. For the rest, one family that has the character
    // is enough, whichever the text asks for.
    if (code > ' ' && std::none_of(std::begin(gameFamilies), std::end(gameFamilies), hasIt)) {
      refuseGlyph(code);
    }
  }
}

std::set<char32_t> literalCharacters(std::string_view source) {
  std::set<char32_t> codes;
  bool quoted = false;
  while (!source.empty()) {
    if (!quoted && source.starts_with("//")) {
      source.remove_prefix(std::min(source.find('\n'), source.size()));
      continue;
    }
    const char32_t code = utf8::takeFirst(source);
    // A backslash takes the next character with it, so an escaped quote does not end the literal.
    if (code == '\\' && !source.empty()) utf8::takeFirst(source);
    // A line's end always closes the literal. The quote in a character literal such as '"'
    // therefore misleads for the rest of its line at most.
    if (code == '"' || code == '\n') quoted = code == '"' && !quoted;
    // Does not ask for `quoted`, which only serves to tell a comment from slashes inside a
    // literal.
    if (code > 0x7f) codes.insert(code);
  }
  return codes;
}

std::vector<Drawing> drawGlyphs(const std::set<char32_t>& codes) {
  // Sized first, since the transform writes into existing elements. They follow the set's order,
  // by rising code.
  std::vector<Drawing> glyphs(codes.size());
  std::transform(codes.begin(), codes.end(), glyphs.begin(), drawGlyph);
  return glyphs;
}

}  // namespace rumika::baker
