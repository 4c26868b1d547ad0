/*
 * Runs the app in a desktop window with a single loop: sleep until a tick is due, pass on SDL's
 * events, run the ticks, then draw. Mouse positions are turned into game units before the app sees
 * them, and one Computer serves as both the device and the share sheet. An exception from building
 * or running the game ends the program with a message and a failure code.
 */
#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "app/app.hpp"
#include "platform/desktop/computer.hpp"
#include "platform/desktop/file_storage.hpp"
#include "platform/desktop/files.hpp"
#include "platform/desktop/mixer.hpp"
#include "platform/desktop/page_files.hpp"
#include "platform/desktop/window.hpp"
#include "platform/display/atlas.hpp"
#include "platform/random.hpp"

namespace rumika {
namespace {

using Seconds = std::chrono::duration<double>;

// A steady clock does not jump when the system's time is set. Its starting point is arbitrary,
// which suits TickClock, as that uses only differences.
double now() {
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class DesktopGame {
 public:
  DesktopGame() { window_.setIcon(pages_.read(atlas::findPicture("icon/game")->sprite.page)); }

  void run() {
    while (!computer_.hasQuit()) {
      std::this_thread::sleep_for(Seconds(app_.secondsUntilDue(now())));
      // The queue is emptied after the sleep and before the ticks, so that they act on the latest
      // input.
      for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
      // advanceTo() stands first so that the game goes on running while the window is minimised.
      // Only the drawing is skipped, as it is when no tick was due.
      if (!app_.advanceTo(now()) || window_.isMinimised()) continue;
      renderer_.draw(app_.picture(), window_.view(), app_.comingPages());
      window_.present();
    }
  }

 private:
  /// SDL reports the first finger on a touch screen as the mouse's left button.
  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) app_.touchDown(placeOf(event.button));
        break;
      case SDL_MOUSEMOTION:
        // Sent even with no button down; the app ignores moves when no touch is under way.
        app_.touchMove(placeOf(event.motion));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) app_.touchUp(placeOf(event.button));
        break;
      case SDL_WINDOWEVENT:
        // The release may never arrive once the focus has gone, and until the touch ends the app
        // would refuse every new one.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app_.touchCancel();
        break;
      case SDL_KEYDOWN:
        computer_.onKeyDown(isBack(event.key.keysym.sym) ? Key::back : Key::other);
        break;
      case SDL_QUIT:
        computer_.quit();
        break;
      default:
        break;
    }
  }

  static bool isBack(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

  // Takes button and motion events alike, since both carry `x` and `y`.
  Point placeOf(const auto& mouse) const {
    return window_.pointerView().toGame({static_cast<float>(mouse.x), static_cast<float>(mouse.y)});
  }

  // The order matters: the renderer takes the pages, the computer takes the renderer, and the app
  // refers to nearly all of them. Standing last, the app is built last and destroyed first.
  PageFiles pages_{programFolder() / "art"};
  Mixer mixer_{programFolder() / "audio"};
  Window window_{Window::Kind::onScreen};
  Renderer renderer_{pages_};
  Computer computer_{renderer_};
  FileStorage storage_{dataFolder()};
  SeededRandom random_{std::random_device()()};
  App app_{{random_, mixer_, computer_, storage_, computer_}};
};

}  // namespace
}  // namespace rumika

int main() {
  // Left to itself, the allocator learns to keep blocks as large as an atlas page, and hoards hundreds of
  // megabytes of them. Blocks above a fixed size go back to the system.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  try {
    // A temporary, so everything it owns is released before main() returns or the message below is
    // printed.
    rumika::DesktopGame().run();
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "rumika: %s\n", problem.what());
    return EXIT_FAILURE;
  }
}
