#pragma once

#include <span>
#include <string_view>

#include "platform/display/geometry.hpp"

namespace rumika {

/// One baked texture.
struct AtlasPage {
  /// The file's name in the art folder.
  std::string_view file;
  int width;
  int height;
};

/// A part of a page, and where it lies around its origin.
struct Sprite {
  int page;
  /// In game units, from the origin.
  Rect bounds;
  /// In fractions of the page.
  Rect source;
};

struct Picture {
  std::string_view name;
  Sprite sprite;
};

/// A white character of the text font. Its measures are in ems; its origin is the left end of the line's
/// middle. A space has empty bounds.
struct Glyph {
  char32_t code;
  float advance;
  Sprite sprite;
};

/// What the art baker made. It generates the definitions of the first three.
namespace atlas {

std::span<const AtlasPage> pages();
/// Sorted by name.
std::span<const Picture> pictures();
/// Sorted by code.
std::span<const Glyph> glyphs();

/// Null when there is none.
const Picture* findPicture(std::string_view name);
const Glyph* findGlyph(char32_t code);

}  // namespace atlas
}  // namespace rumika
