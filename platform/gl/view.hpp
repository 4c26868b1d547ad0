#pragma once

#include <algorithm>

#include "platform/display/geometry.hpp"

namespace rumika {

/// How game units lie on a surface of pixels.
struct View {
  int width = 0;
  int height = 0;
  /// The pixel at which the game's (0, 0) lies.
  Point origin;
  float pixelsPerUnit = 1;

  /// Shows the screen area as large as it can be, centred in the part `usable` of the surface.
  static constexpr View fitted(int width, int height, Rect usable) {
    const float scale = std::min(usable.width / screenArea.width, usable.height / screenArea.height);
    return {width, height, usable.centre() - screenArea.centre() * scale, scale};
  }

  static constexpr View fitted(int width, int height) {
    return fitted(width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)});
  }

  /// The game area alone, one pixel to a unit.
  static constexpr View ofGameArea() {
    return {static_cast<int>(gameArea.width), static_cast<int>(gameArea.height)};
  }

  constexpr Point toGame(Point pixel) const { return (pixel - origin) * (1 / pixelsPerUnit); }
};

}  // namespace rumika
