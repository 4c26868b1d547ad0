#pragma once

#include "platform/display/batches.hpp"
#include "platform/gl/page_cache.hpp"
#include "platform/gl/view.hpp"
#include "platform/services/device.hpp"

namespace rumika {

/// Draws with OpenGL ES 3, which is WebGL 2 in a browser. It lives no longer than the current context.
class Renderer {
 public:
  explicit Renderer(PageSource& source, std::size_t textureBudget = PageCache::defaultBudget);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws `list` on black. While one of its pages has yet to arrive, it draws nothing and returns false. In
  /// either case it gets ready a little of the `coming` pages, those that are about to be drawn.
  bool draw(const DrawList& list, const View& view, std::span<const int> coming = {});

  /// Draws off the screen, and reads the pixels back.
  Bitmap capture(const DrawList& list, const View& view);

 private:
  struct Corner {
    Vertex vertex;
    std::array<std::uint8_t, 4> rgba;
  };

  void paint(const DrawList& list, const View& view);
  void sendCorners(const DrawList& list);

  PageCache pages_;
  unsigned program_;
  int placement_;
  unsigned buffer_ = 0;
  Batches batches_;
  std::vector<Corner> corners_;
};

}  // namespace rumika
