// The calls that the page makes on the game; platform/web/site/main.js starts it. Places are in pixels of the
// canvas.

#include <emscripten.h>

#include "app/app.hpp"
#include "platform/random.hpp"
#include "platform/web/browser.hpp"

namespace rumika {
namespace {

struct WebGame {
  explicit WebGame(std::uint32_t seed) : random(seed) {}

  SeededRandom random;
  Browser browser;
  App app{{random, browser, browser, browser, browser}};
  View view;
};

std::optional<WebGame> game;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void start(std::uint32_t seed) {
  game.emplace(seed);
}

EMSCRIPTEN_KEEPALIVE bool openCanvas() {
  return game->browser.openCanvas();
}

EMSCRIPTEN_KEEPALIVE void closeCanvas() {
  game->browser.closeCanvas();
}

/// The canvas's size, and the part of it that is clear of notches.
EMSCRIPTEN_KEEPALIVE void fit(int width, int height, float x, float y, float usableWidth,
                              float usableHeight) {
  game->view = View::fitted(width, height, {x, y, usableWidth, usableHeight});
}

EMSCRIPTEN_KEEPALIVE bool advanceTo(double seconds) {
  return game->app.advanceTo(seconds);
}

EMSCRIPTEN_KEEPALIVE bool draw() {
  return game->browser.draw(game->app.picture(), game->view, game->app.comingPages());
}

EMSCRIPTEN_KEEPALIVE void touchDown(float x, float y) {
  game->app.touchDown(game->view.toGame({x, y}));
}

EMSCRIPTEN_KEEPALIVE void touchMove(float x, float y) {
  game->app.touchMove(game->view.toGame({x, y}));
}

EMSCRIPTEN_KEEPALIVE void touchUp(float x, float y) {
  game->app.touchUp(game->view.toGame({x, y}));
}

EMSCRIPTEN_KEEPALIVE void touchCancel() {
  game->app.touchCancel();
}

EMSCRIPTEN_KEEPALIVE void keyDown(bool isBack) {
  game->browser.onKeyDown(isBack ? Key::back : Key::other);
}

EMSCRIPTEN_KEEPALIVE void reportSavedInstead(bool saved) {
  game->browser.onSavedInstead(saved);
}
}

}  // namespace rumika
