#pragma once

#include <deque>
#include <initializer_list>

#include "platform/random.hpp"

namespace rumika {

/// Gives the numbers that a test has lined up, and seeded ones when they run out.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}

  void queue(double number) { script_.push_back(number); }

  /// Makes the next rolls of a die with `sides` come out as `results`.
  void queueRolls(int sides, std::initializer_list<int> results) {
    for (const int result : results) queue((result - 0.5) / sides);
  }

  bool exhausted() const { return script_.empty(); }

  double next() override {
    if (script_.empty()) return fallback_.next();
    const double number = script_.front();
    script_.pop_front();
    return number;
  }

 private:
  std::deque<double> script_;
  SeededRandom fallback_;
};

}  // namespace rumika
