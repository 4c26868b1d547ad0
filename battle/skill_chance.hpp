#pragma once

#include <algorithm>
#include <array>

#include "rules/tile.hpp"

namespace rumika {

/// The chance in per cent that the opponent uses a skill after these discards, the newest first. It grows
/// the nearer they come to a set.
constexpr int skillChanceScore(TileCode a, TileCode b, TileCode c) {
  if (a == tile::none) return 0;
  const int pair = a == b && a == c ? 100 : a == b || a == c ? 40 : 0;

  std::array sorted{a, b, c};
  std::sort(sorted.begin(), sorted.end());
  const bool run =
      isSuited(a) && isSuited(b) && isSuited(c) && sorted[1] == sorted[0] + 1 && sorted[2] == sorted[0] + 2;

  const bool near = b == a - 2 || c == a - 1 ||
                    (isSuited(a) && (b == a - 1 || b == a + 1 || b == a + 2 || c == a + 1 || c == a + 2));
  return pair + (run ? 100 : 0) + (near ? 20 : 0);
}

}  // namespace rumika
