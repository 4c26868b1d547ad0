#pragma once

#include "tools/sim/errand.hpp"
#include "tools/sim/hand_routine.hpp"

namespace rumika::sim {

/// Plays sensibly, and never uses the leave button. It decides from the screen alone, so it can take over
/// whatever a monkey has left behind.
class Player {
 public:
  Player(Handset& phone, std::uint64_t seed, Style style) : phone_(phone), random_(seed), style_(style) {}

  /// Makes one gesture, if the screen asks for any, and lets a moment pass. True when the game has moved on;
  /// throws a `Failure` when it has not for too long.
  bool step(Errand errand);

  /// Plays on to the end of whatever is running.
  void reachMainPage();

 private:
  void act(Errand errand);
  bool readStory();
  bool readTutorial();
  bool moveBattleOn();
  bool turnCandidate();

  Handset& phone_;
  SeededRandom random_;
  Style style_;
  StallWatch stallWatch_;
};

}  // namespace rumika::sim
