#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/geometry.hpp"

namespace rumika {

struct Vertex {
  /// In game units.
  Point position;
  /// In fractions of the page.
  Point source;
};

/// A convex piece of an atlas page, already clipped: the triangles 0-1-2 and 0-2-3.
struct Quad {
  std::array<Vertex, 4> corners;
  /// Multiplies the page's premultiplied texels, which are then blended with (1, 1 - alpha). An alpha of 0
  /// therefore adds light, and the page is the only state that a back end ever changes.
  std::array<std::uint8_t, 4> rgba;
  int page;
};

/// Everything on the screen, bottom first.
using DrawList = std::vector<Quad>;

}  // namespace rumika
