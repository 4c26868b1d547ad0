#pragma once

#include <array>

#include "platform/random.hpp"

namespace rumika {

/// Passes when a fresh roll of a die with `sides` is below `threshold`.
struct ChanceTest {
  int sides = 0;
  int threshold = 0;
};

/// Passes (threshold - 1) times in 100.
constexpr ChanceTest percent(int threshold) {
  return {100, threshold};
}

constexpr ChanceTest oneIn(int chances) {
  return {chances, 2};
}

/// Ends a table: it passes without a roll.
inline constexpr ChanceTest otherwise{};

template <typename Outcome>
struct Chance {
  ChanceTest test;
  Outcome outcome;
};

/// Tests that are taken in order until one passes.
template <typename Outcome>
using ChanceTable = std::array<Chance<Outcome>, 5>;

template <typename Outcome>
Outcome rollOn(const ChanceTable<Outcome>& table, Random& random) {
  for (const auto& [test, outcome] : table) {
    if (test.sides == otherwise.sides || random.roll(test.sides) < test.threshold) return outcome;
  }
  return table.back().outcome;
}

}  // namespace rumika
