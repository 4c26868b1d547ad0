/*
 * Holds a picture as 32-bit pixels in Cairo's format, with colour premultiplied by opacity, and
 * takes it from drawing to page file. Painting fills a canvas, and trimming cuts out its ink and
 * notes where that lay relative to an origin. Placing copies such pieces into a larger image.
 * Encoding works on a copy with straight colour, as WebP expects, and leaves the picture as it
 * was.
 */
#include "tools/baker/image.hpp"

#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>

#include "platform/owned.hpp"

namespace rumika::baker {
namespace {

constexpr int clearBorder = 2;

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // Clear pixels would divide by zero, and opaque ones are the same in both forms.
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    // Rounds to the nearest: a channel of 64 at opacity 128 becomes (64 * 255 + 64) / 128 = 128.
    // The minimum keeps a channel that exceeds its opacity from spilling into the next one.
    return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Rounds the opacity along sharp edges to sixteen levels, which the eye cannot tell from all 256 and which
/// take far fewer bytes. Glows and shadows, which would show steps, are left alone.
void coarsenEdges(std::vector<std::uint32_t>& pixels, std::size_t width) {
  // 255 is 15 times 17, so fully clear and fully opaque stay exact. An opacity of 100 becomes 108
  // / 17 * 17 = 102.
  constexpr int level = 17;
  // Slopes are measured on this copy, or pixels already rounded would sway the decision for their
  // neighbours.
  const std::vector<std::uint32_t> exact = pixels;
  const auto alpha = [&](std::size_t index) { return static_cast<int>(exact[index] >> 24); };
  // Leaves out the first and last rows, which lack a neighbour above or below.
  for (std::size_t index = width; index + width < pixels.size(); ++index) {
    const int slope =
        std::abs(alpha(index + 1) - alpha(index - 1)) + std::abs(alpha(index + width) - alpha(index - width));
    if (slope < 4 * level) continue;
    const auto rounded = static_cast<std::uint32_t>((alpha(index) + level / 2) / level * level);
    pixels[index] = rounded << 24 | (pixels[index] & 0xffffff);
  }
}

WebPConfig encoding(Compression compression) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) throw std::runtime_error("libwebp is of the wrong version");
  config.lossless = compression == Compression::fine;
  // For a fine page, quality is the effort spent: all of it, as the first picture waits for the shared page,
  // which then takes a sixth less.
  config.method = config.lossless ? 6 : 4;
  config.quality = config.lossless ? 100 : 75;
  config.near_lossless = 60;  // Flat colour stays exact, and the rest moves by two levels at most.
  config.alpha_filtering = 0;
  config.use_sharp_yuv = 1;
  return config;
}

}  // namespace

// The index just past the last row is the number of pixels. It depends on width_, which must
// therefore be declared before pixels_. Pixels start as zero, which is clear.
Image::Image(int width, int height) : width_(width), height_(height), pixels_(indexOf(0, height)) {}

bool Image::opaque() const {
  return std::all_of(pixels_.begin(), pixels_.end(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

void Image::paint(const std::function<void(cairo_t*)>& draw) {
  // Cairo draws straight into pixels_ without a copy, so the vector must keep its storage until
  // the surface is gone.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  draw(cairo.get());
  cairo_surface_flush(surface.get());
}

Box Image::ink() const {
  int left = width_;
  int top = height_;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (pixels_[indexOf(x, y)] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // A pixel with ink sets `right` to at least 1, so zero means that there was none.
  if (right == 0) return {};
  // Ink in columns 10 to 19 of a picture 100 wide gives a box from 8 with a width of 14. At the
  // canvas's edge the border is cut short.
  left = std::max(0, left - clearBorder);
  top = std::max(0, top - clearBorder);
  return {left, top, std::min(width_, right + clearBorder) - left,
          std::min(height_, bottom + clearBorder) - top};
}

// The box must lie within the picture, as the rows are copied without clamping.
Image Image::cropped(Box box) const {
  Image piece(box.width, box.height);
  for (int y = 0; y < box.height; ++y) {
    std::copy_n(&pixels_[indexOf(box.x, box.y + y)], box.width, &piece.pixels_[piece.indexOf(0, y)]);
  }
  return piece;
}

// Fills the whole cell, repeating the source's edge pixels around it. With a source 10 wide at x =
// 4 and a cell from 0 to 18, columns 0 to 3 take its first column and 14 to 17 its last. The
// source must not be empty, and the cell must lie within this image.
void Image::place(const Image& source, int x, int y, Box cell) {
  for (int row = cell.y; row < cell.y + cell.height; ++row) {
    const int sourceRow = std::clamp(row - y, 0, source.height_ - 1);
    for (int column = cell.x; column < cell.x + cell.width; ++column) {
      const int sourceColumn = std::clamp(column - x, 0, source.width_ - 1);
      pixels_[indexOf(column, row)] = source.pixels_[source.indexOf(sourceColumn, sourceRow)];
    }
  }
}

std::string Image::encode(Compression compression) const {
  std::vector<std::uint32_t> straight(pixels_.size());
  std::transform(pixels_.begin(), pixels_.end(), straight.begin(), unpremultiplied);
  // Comes after the colours are made straight, so that opacity can change without altering them.
  coarsenEdges(straight, static_cast<std::size_t>(width_));

  std::string bytes;
  WebPPicture picture{};
  picture.use_argb = 1;
  picture.width = picture.argb_stride = width_;
  picture.height = height_;
  picture.argb = straight.data();
  picture.custom_ptr = &bytes;
  // The encoder may deliver its output in several pieces, hence the append; returning 1 tells it
  // to go on.
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
    static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  // Frees what the encoder allocates within `picture`, even if encoding throws. The pixels remain
  // the property of `straight`.
  const Owned<WebPPicture, WebPPictureFree> workspace(&picture);
  const WebPConfig config = encoding(compression);
  if (!WebPEncode(&config, &picture)) throw std::runtime_error("cannot encode a page");
  return bytes;
}

Drawing trim(std::string name, const Image& canvas, Point origin, float pixelsPerUnit) {
  const Box ink = canvas.ink();
  // A canvas without ink, such as a space, yields just the name; drawGlyph still adds its advance.
  if (ink.width == 0) return {std::move(name)};
  // Positions count from the origin and sizes do not, hence the default. Ink from pixel 58, with
  // the origin at 56 and 56 pixels to a unit, starts at about 0.036.
  const auto units = [&](int pixels, float from = 0) {
    return (static_cast<float>(pixels) - from) / pixelsPerUnit;
  };
  return {std::move(name),
          canvas.cropped(ink),
          {units(ink.x, origin.x), units(ink.y, origin.y), units(ink.width), units(ink.height)}};
}

}  // namespace rumika::baker
