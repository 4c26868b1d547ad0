#include "rules/hand_shape.hpp"

#include <numeric>

namespace rumika {
namespace {

constexpr TileCode honourCodes[] = {tile::white, tile::green, tile::red,  tile::east,
                                    tile::south, tile::west,  tile::north};

/// Whether a suit is all sets once a pair of the number `pair` is set aside (0 for no pair). Three equal
/// runs are the same tiles as three triplets, so of each number only what triplets leave over starts runs.
bool suitIsSets(const TileCounts& tiles, TileCode base, int pair) {
  int runsFromOneBelow = 0;
  int runsFromTwoBelow = 0;
  for (int number = 1; number <= 9; ++number) {
    const int left = tiles[base + number] - (number == pair ? 2 : 0) - runsFromOneBelow - runsFromTwoBelow;
    if (left < 0) return false;
    runsFromTwoBelow = runsFromOneBelow;
    runsFromOneBelow = left % 3;
  }
  return runsFromOneBelow == 0 && runsFromTwoBelow == 0;
}

TileSet pairsOfSuit(const TileCounts& tiles, TileCode base) {
  TileSet pairs;
  for (int number = 1; number <= 9; ++number) {
    if (tiles[base + number] >= 2 && suitIsSets(tiles, base, number)) pairs = pairs | TileSet{base + number};
  }
  return pairs;
}

}  // namespace

bool isSevenPairs(const TileCounts& tiles) {
  int pairs = 0;
  for (const int count : tiles) {
    if (count == 2) {
      ++pairs;
    } else if (count != 0) {
      return false;
    }
  }
  return pairs == 7;
}

bool isThirteenOrphans(const TileCounts& tiles) {
  for (TileCode code = 1; code <= tile::kinds; ++code) {
    if ((tiles[code] > 0) != tile::orphans.has(code)) return false;
  }
  return true;
}

TileSet possiblePairs(const TileCounts& tiles) {
  // No set spans two suits or two honours, so each of these groups must hold a multiple of three tiles,
  // except the one with the pair.
  int spare = 0;
  TileSet pairs;
  for (const TileCode honour : honourCodes) {
    const int over = tiles[honour] % 3;
    if (over == 1) return {};
    if (over == 2) pairs = {honour};
    spare += over;
  }
  for (const TileCode base : tile::suitBases) {
    const int over = std::accumulate(&tiles[base + 1], &tiles[base + 10], 0) % 3;
    if (over == 1 || (over == 0 && !suitIsSets(tiles, base, 0))) return {};
    if (over == 2) pairs = pairsOfSuit(tiles, base);
    spare += over;
  }
  return spare == 2 ? pairs : TileSet{};
}

bool isWinningShape(const TileCounts& concealed, int melds) {
  const bool shaped =
      !possiblePairs(concealed).empty() || isSevenPairs(concealed) || isThirteenOrphans(concealed);
  return shaped && std::accumulate(concealed.begin(), concealed.end(), 0) == 14 - 3 * melds;
}

}  // namespace rumika
