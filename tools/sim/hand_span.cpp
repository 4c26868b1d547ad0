/*
 * Measures how large a hand must grow before all its tiles fit into sets and a pair. Each suit is
 * solved by recursion with a table of known results, honours by arithmetic, and handSpan adds them
 * up.
 */
#include "tools/sim/hand_span.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/tile_set.hpp"

namespace rumika::sim {
namespace {

constexpr int numbers = 9;
constexpr int mostCopies = 4;
using Suit = std::array<int, numbers>;

/// The fewest sets that include some tiles, without a pair and with one.
struct Cover {
  std::uint8_t sets = 0;
  std::uint8_t setsBesidePair = 0;
};

// Stops at 0, so a set may include tiles that the hand does not hold yet.
Suit without(Suit suit, int number, int copies) {
  suit[number] = std::max(suit[number] - copies, 0);
  return suit;
}

Cover coverOf(const Suit& suit);

/// The lowest tile must lie in the pair, a triplet or the run that reaches furthest up from it.
Cover findCover(const Suit& suit) {
  const int lowest = static_cast<int>(std::find_if(suit.begin(), suit.end(), std::identity()) - suit.begin());
  Suit afterRun = suit;
  // With the lowest tile at index 7 the run is 6, 7, 8, as none can start higher.
  const int start = std::min(lowest, numbers - 3);
  for (int number = start; number < start + 3; ++number) afterRun = without(afterRun, number, 1);

  const Cover run = coverOf(afterRun);
  const Cover triplet = coverOf(without(suit, lowest, 3));
  const int pair = coverOf(without(suit, lowest, 2)).sets;
  return {static_cast<std::uint8_t>(std::min(run.sets, triplet.sets) + 1),
          static_cast<std::uint8_t>(std::min({run.setsBesidePair + 1, triplet.setsBesidePair + 1, pair}))};
}

Cover coverOf(const Suit& suit) {
  constexpr std::size_t suits = 1'953'125;  // Five to the ninth.
  static std::vector<Cover> known(suits);
  std::size_t key = 0;
  for (const int copies : suit) key = key * (mostCopies + 1) + std::min(copies, mostCopies);
  // A count of 0 marks an unknown entry, since any tile needs at least one set.
  if (key != 0 && known[key].sets == 0) known[key] = findCover(suit);
  return known[key];
}

}  // namespace

int handSpan(const TileCounts& concealed, int melds) {
  int sets = melds;
  int savedByPair = 0;
  for (const TileCode base : tile::suitBases) {
    Suit suit;
    std::copy_n(&concealed[base + 1], numbers, suit.begin());
    const Cover cover = coverOf(suit);
    sets += cover.sets;
    // Only one suit can hold the pair, so the savings are not added up.
    savedByPair = std::max(savedByPair, cover.sets - cover.setsBesidePair);
  }
  for (TileSet honours = tile::honours; !honours.empty();) {
    const int copies = concealed[honours.takeLowest()];
    sets += (copies + 2) / 3;
    if (copies % 3 != 0) savedByPair = std::max(savedByPair, 1);
  }
  // Five sets of which the pair replaces one give 3 * 4 + 2 = 14; without a saving they give 15.
  const int span = savedByPair > 0 ? 3 * (sets - savedByPair) + 2 : 3 * sets;

  int kinds = 0;
  bool pairsOnly = melds == 0;
  for (const int copies : concealed) {
    kinds += copies > 0;
    pairsOnly &= copies <= 2;
  }
  // Seven different pairs give 14 here, however many sets they would need.
  return pairsOnly ? std::min(span, 2 * kinds) : span;
}

}  // namespace rumika::sim
