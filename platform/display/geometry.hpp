#pragma once

#include <algorithm>
#include <cstdint>

namespace rumika {

/// A place in game units; y grows downward.
struct Point {
  float x = 0;
  float y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  /// A rectangle of this size around the origin.
  static constexpr Rect centred(float width, float height) {
    return {-width / 2, -height / 2, width, height};
  }

  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }

  /// With `margin` added on every side.
  constexpr Rect grown(float margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }

  /// The top and left edges belong to it and the others do not, so neighbours never share a point.
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }

  constexpr bool contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
  }

  constexpr Rect intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::max(0.0F, std::min(right(), other.right()) - left),
            std::max(0.0F, std::min(bottom(), other.bottom()) - top)};
  }
};

/// Where the game is played.
inline constexpr Rect gameArea{0, 0, 960, 580};
/// The game area and the band beneath it: what a back end scales to fit its screen.
inline constexpr Rect screenArea{0, 0, 960, 640};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  constexpr Point operator()(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }

  /// The map that applies `inner` first and then this one.
  constexpr Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
  }

  /// The upright rectangle that holds the mapped `rect`.
  constexpr Rect bounds(const Rect& rect) const {
    const Point corner = (*this)({rect.x, rect.y});
    const Point across = xAxis * rect.width;
    const Point down = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0F) + std::min(down.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(down.y, 0.0F),
            std::max(across.x, -across.x) + std::max(down.x, -down.x),
            std::max(across.y, -across.y) + std::max(down.y, -down.y)};
  }
};

/// Red, green and blue from 0 to 1. As a tint it multiplies a picture's own colours.
struct Colour {
  float red = 1;
  float green = 1;
  float blue = 1;

  static constexpr Colour hex(std::uint32_t rgb) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255};
  }

  friend constexpr Colour operator*(Colour a, Colour b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue};
  }
};

}  // namespace rumika
