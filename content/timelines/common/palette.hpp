/*
 * Names the colours that the timelines share as compile-time constants, so a value changed here
 * changes wherever its name is used for a fill, tint or text.
 */
#pragma once

#include "platform/display/geometry.hpp"

namespace rumika::palette {

inline constexpr Colour ink = Colour::hex(0x2a1a1f);
inline constexpr Colour lacquer = Colour::hex(0xc8322b);
inline constexpr Colour gold = Colour::hex(0xf2b63d);
inline constexpr Colour jade = Colour::hex(0x1f7a63);
inline constexpr Colour night = Colour::hex(0x1c2547);
inline constexpr Colour paper = Colour::hex(0xfbf3df);
inline constexpr Colour sky = Colour::hex(0x6cc3e0);
inline constexpr Colour white = Colour::hex(0xffffff);

}  // namespace rumika::palette
