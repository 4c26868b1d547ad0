#pragma once

#include <SDL.h>

#include "platform/gl/view.hpp"
#include "platform/owned.hpp"
#include "platform/services/device.hpp"

namespace rumika {

/// A window and its OpenGL ES context. The constructor throws when there is no display.
class Window {
 public:
  /// An `offscreen` window needs no display: it only gives a renderer somewhere to work.
  enum class Kind { onScreen, offscreen };

  explicit Window(Kind kind);

  /// For drawing, in pixels.
  View view() const;
  /// For the mouse, whose coordinates are coarser than pixels on a dense display.
  View pointerView() const;

  void setIcon(Bitmap icon);
  bool isMinimised() const;
  void present();

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace rumika
