#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"

namespace rumika::baker {

/// A rectangle of pixels.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A fine page is all but exact, and about half as large again as a compact one.
enum class Compression { fine, compact };

/// Premultiplied pixels, each 0xAARRGGBB.
class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const;

  void paint(const std::function<void(cairo_t*)>& draw);

  /// What has been painted, with a thin clear border where there is room for one: the border keeps the edge
  /// of a turned picture smooth. Empty when nothing has been painted.
  Box ink() const;
  Image cropped(Box box) const;

  /// Copies `source` to (x, y) and repeats its edge pixels out to the sides of `cell`.
  void place(const Image& source, int x, int y, Box cell);

  /// The bytes of a WebP file.
  std::string encode(Compression compression) const;

 private:
  std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

/// A picture or a glyph, trimmed and ready to pack.
struct Drawing {
  /// For a glyph, its code in decimal.
  std::string name;
  Image image;
  /// Where the image lies around the origin: in game units, or in ems for a glyph.
  Rect bounds;
  float advance = 0;
};

/// Cuts the ink out of `canvas`, on which the origin is the pixel `origin`.
Drawing trim(std::string name, const Image& canvas, Point origin, float pixelsPerUnit);

}  // namespace rumika::baker
