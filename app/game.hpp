#pragma once

#include <memory>

#include "core/game_root.hpp"
#include "platform/display/display.hpp"

namespace rumika {

struct Screens;

/// The whole game, started. A back end gives its `display` ticks and touches, and draws what comes out.
class Game {
 public:
  explicit Game(const Services& services);
  ~Game();

  /// Declared first, because the root builds them while it is being built itself.
  std::unique_ptr<Screens> screens;
  GameRoot root;
  Display display{root};
};

}  // namespace rumika
