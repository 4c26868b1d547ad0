/*
 * Opens the SDL window with its OpenGL ES 3 context, and converts its size into views for drawing
 * and for the mouse. The order is fixed: video driver, context attributes, window, context. The
 * members are declared in that order too, so they are released in reverse, also when the
 * constructor throws halfway.
 */
#include "platform/desktop/window.hpp"

#include <stdexcept>
#include <string>

namespace rumika {
namespace {

constexpr const char* title = "ルミカ戦姫2 ~烈風編~";

[[noreturn]] void refuse(const std::string& problem) {
  throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// Most of the desktop, though no more than the pictures have pixels for.
SDL_Point startingSize() {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Where 2 pixels a unit would fill the desktop, the window takes 1.7; where 3 would, 2.55 is cut
  // to 2.
  const float scale = std::clamp(View::fitted(desktop.w, desktop.h).pixelsPerUnit * 0.85F, 0.5F, 2.0F);
  return {static_cast<int>(screenArea.width * scale), static_cast<int>(screenArea.height * scale)};
}

}  // namespace

Window::Video::Video(Kind kind) {
  // Left to choose, SDL would fall back on a driver that shows nothing, and the game would run unseen.
  if (kind == Kind::offscreen) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, which the plain hint
    // below gives way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  }
  // SDL would otherwise hold the screen saver off from the start; this leaves that to
  // Computer::keepAwake().
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that brings the window to the front then also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) refuse("there is no display to open a window on");
}

Window::Window(Kind kind) : video_(kind) {
  // SDL reads these attributes while it creates the window and the context, so they have to be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  const SDL_Point size = startingSize();
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) refuse("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), 480, 320);

  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) refuse("cannot draw with OpenGL ES 3");
  // Makes present() wait for the display's refresh, where the driver agrees.
  SDL_GL_SetSwapInterval(1);
}

View Window::view() const {
  SDL_Point size{};
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return View::fitted(size.x, size.y);
}

View Window::pointerView() const {
  SDL_Point size{};
  // On a display of double density a window of 960 by 640 has 1920 by 1280 pixels to draw on,
  // while the mouse still counts to 960. Using view() for it would put a press at half its
  // distance.
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return View::fitted(size.x, size.y);
}

void Window::setIcon(Bitmap icon) {
  // The surface borrows the pixels without copying them, so the icon, held by value, must outlive
  // it. SDL makes its own copy for the window, and both can go at the end.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

bool Window::isMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::present() {
  SDL_GL_SwapWindow(window_.get());
}

}  // namespace rumika
