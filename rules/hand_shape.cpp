#include "rules/hand_shape.hpp"

#include <numeric>

#include "rules/tile_set.hpp"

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

bool suitIsSetsAndPair(const TileCounts& tiles, TileCode base) {
  for (int pair = 1; pair <= 9; ++pair) {
    if (tiles[base + pair] >= 2 && suitIsSets(tiles, base, pair)) return true;
  }
  return false;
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
  return std::accumulate(tiles.begin(), tiles.end(), 0) == 14;
}

bool isSetsAndPair(const TileCounts& tiles, int sets) {
  // No set spans two suits or two honours, so each of these groups must hold a multiple of three tiles,
  // except the one with the pair.
  int total = 0;
  int pairs = 0;
  const auto fits = [&](int size) {
    total += size;
    pairs += size % 3 == 2;
    return size % 3 != 1 && pairs <= 1;
  };
  for (const TileCode base : tile::suitBases) {
    const int size = std::accumulate(&tiles[base + 1], &tiles[base + 10], 0);
    if (!fits(size)) return false;
    if (!(size % 3 == 0 ? suitIsSets(tiles, base, 0) : suitIsSetsAndPair(tiles, base))) return false;
  }
  for (const TileCode honour : honourCodes) {
    if (!fits(tiles[honour])) return false;
  }
  return total == 3 * sets + 2;
}

bool isWinningShape(const TileCounts& concealed, int melds) {
  return isSetsAndPair(concealed, 4 - melds) || isSevenPairs(concealed) || isThirteenOrphans(concealed);
}

}  // namespace rumika
