/*
 * Lists the drags once, on the first call of chainsOf, by growing every drag one cell at a time.
 */
#include "tools/sim/chains.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "core/battle_records.hpp"

namespace rumika::sim {
namespace {

constexpr int longestChain = 4;

// Rows and columns are compared, so the end of one row does not touch the start of the next.
bool touch(int a, int b) {
  constexpr int side = StageRecord::stageSide;
  return std::abs(a / side - b / side) + std::abs(a % side - b % side) == 1;
}

std::vector<Chain> lengthened(const std::vector<Chain>& chains) {
  std::vector<Chain> longer;
  for (const Chain& chain : chains) {
    for (int cell = 0; cell < StageRecord::stageCells; ++cell) {
      const bool taken = std::find(chain.begin(), chain.end(), cell) != chain.end();
      if (chain.empty() || (!taken && touch(chain.back(), cell))) longer.emplace_back(chain).push_back(cell);
    }
  }
  return longer;
}

std::array<std::vector<Chain>, longestChain + 1> listChains() {
  std::array<std::vector<Chain>, longestChain + 1> byLength;
  std::set<std::set<int>> seen;
  std::vector<Chain> drags(1);
  for (int length = 1; length <= longestChain; ++length) {
    drags = lengthened(drags);
    for (const Chain& drag : drags) {
      // The first order found stands for its set, but drags keeps every order, since only some can
      // be lengthened into a given larger set.
      if (seen.emplace(drag.begin(), drag.end()).second) byLength[length].push_back(drag);
    }
  }
  return byLength;
}

}  // namespace

// A length above 4 throws std::out_of_range.
const std::vector<Chain>& chainsOf(int length) {
  static const auto byLength = listChains();
  return byLength.at(length);
}

}  // namespace rumika::sim
