#pragma once

#include <array>

namespace rumika {

/// 1-9 characters, 11-19 bamboo, 21-29 circles, 10, 20 and 30 the dragons, 31-34 the winds; or a marker.
/// Codes are indexes, picture numbers and neighbours by arithmetic, so they are plain ints.
using TileCode = int;

namespace tile {
inline constexpr TileCode white = 10;
inline constexpr TileCode green = 20;
inline constexpr TileCode red = 30;
inline constexpr TileCode east = 31;
inline constexpr TileCode south = 32;
inline constexpr TileCode west = 33;
inline constexpr TileCode north = 34;

/// The real tiles are the codes 1 to `kinds`.
inline constexpr int kinds = 34;

inline constexpr TileCode emptySlot = 35;
inline constexpr TileCode emptyCell = 36;
inline constexpr TileCode obstacle = 37;
inline constexpr TileCode called = 98;
inline constexpr TileCode none = 99;
}  // namespace tile

/// A number for each tile code; entry 0 stands for no tile.
using TileCounts = std::array<int, tile::kinds + 1>;

constexpr bool isTile(TileCode code) {
  return code >= 1 && code <= tile::kinds;
}

/// A numbered tile, which can be part of a run.
constexpr bool isSuited(TileCode code) {
  return isTile(code) && code < tile::red && code % 10 != 0;
}

}  // namespace rumika
