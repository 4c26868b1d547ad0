#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/play/table.hpp"

namespace rumika::sim {

/// The figures of a run, gathered by watching the game.
class Tally {
 public:
  void observe(const Table& table);

  /// How much was done to the game, and how much of the battle that reached.
  std::string activity() const;
  /// Won, drawn and lost against each opponent, in the story and in free battles.
  std::string results() const;

  std::int64_t ticks = 0;
  std::int64_t touches = 0;
  std::int64_t events = 0;
  int restarts = 0;

 private:
  /// Counts the rises of a value.
  struct Rises {
    void see(int value) { count += value > std::exchange(last, value); }

    int count = 0;
    int last = 0;
  };

  struct Results {
    int won = 0;
    int drawn = 0;
    int lost = 0;
  };

  void countBattle(const GameRoot& root);

  Rises battles_, hands_, readyHands_, wins_, penalties_, yakuman_, calls_, kans_, riichi_, specialMoves_;
  /// By opponent.
  std::array<Results, 5> storyResults_, freeResults_;
};

}  // namespace rumika::sim
