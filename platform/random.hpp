#pragma once

#include <cstdint>

namespace rumika {

/// The game's one source of chance.
class Random {
 public:
  virtual ~Random() = default;

  /// A number in [0, 1).
  virtual double next() = 0;

  /// ceil(random × sides): 1 to `sides`, and 1 when the source gives exactly 0. No sides give 0.
  int roll(int sides);

  /// An index into `count` things.
  int index(int count) { return roll(count) - 1; }

  /// floor(random × count): 0 to `count` − 1. It parts from `index` only where random × count is whole, as
  /// 0.5 of 2 gives 1 here and 0 there.
  int below(int count) { return static_cast<int>(next() * count); }

  /// A fresh roll of 1 to 100 is below `threshold`, which happens (threshold - 1) times in 100.
  bool percentBelow(double threshold) { return roll(100) < threshold; }

  bool oneIn(int chances) { return roll(chances) == 1; }
};

/// SplitMix64: a seed gives the same numbers on every back end.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  double next() override;

 private:
  std::uint64_t state_;
};

}  // namespace rumika
