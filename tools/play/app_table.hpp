#pragma once

#include "app/app.hpp"
#include "platform/headless/headless.hpp"

namespace rumika {

/// The whole app, with its house adverts, on the headless back end.
struct AppTable {
  void tick(int ticks = 1) {
    for (; ticks > 0; --ticks) app.tick();
  }

  void tap(Point place) {
    app.touchDown(place);
    app.touchUp(place);
  }

  headless::Platform platform{ScriptedRandom(1)};
  App app{{platform.random, platform.speaker, platform.phone, platform.storage, platform.phone}};
  GameRoot& root = app.game().root;
};

}  // namespace rumika
