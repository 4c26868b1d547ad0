#pragma once

#include <string_view>

#include "platform/display/atlas.hpp"

namespace rumika {

enum class Align { left, centre, right };

/// A text's origin lies on the middle of its first line, at the side that it is aligned to.
struct TextStyle {
  /// The height of an em, which is also the width of a Japanese character.
  float size = 24;
  Colour colour;
  Align align = Align::left;
  /// From one line to the next, in ems.
  float leading = 1.35F;
  /// Sets light text off from a busy ground.
  bool shadow = false;
};

/// A character that was not baked is a programming error.
const Glyph& glyphOf(char32_t code);

/// The width of the widest line of `text`, in ems.
float textWidth(std::string_view text);

}  // namespace rumika
