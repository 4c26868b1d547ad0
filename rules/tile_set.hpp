#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "rules/tile.hpp"

namespace rumika {

/// Some kinds of tile, whatever their numbers.
class TileSet {
 public:
  constexpr TileSet() = default;
  constexpr TileSet(std::initializer_list<TileCode> codes) {
    for (const TileCode code : codes) bits_ |= std::uint64_t{1} << code;
  }

  /// The kinds of which `counts` has `least` or more.
  static constexpr TileSet of(const TileCounts& counts, int least = 1) {
    std::uint64_t bits = 0;
    for (TileCode code = tile::kinds; code >= 0; --code) bits = bits * 2 + (counts[code] >= least);
    return fromBits(bits);
  }

  /// The tiles with these numbers in all three suits.
  static constexpr TileSet numbered(TileSet numbers) {
    return fromBits(numbers.bits_ | numbers.bits_ << 10 | numbers.bits_ << 20);
  }

  /// The numbers, 1 to 9, that the set has of the suit whose codes follow `base`.
  constexpr TileSet numbersOfSuit(TileCode base) const { return fromBits(bits_ >> base & 0b11'1111'1110); }

  constexpr bool has(TileCode code) const { return isTile(code) && (bits_ >> code & 1) != 0; }
  constexpr bool hasAll(TileSet other) const { return other.within(*this); }
  constexpr bool hasAny(TileSet other) const { return (bits_ & other.bits_) != 0; }
  constexpr bool within(TileSet other) const { return (bits_ & ~other.bits_) == 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr int size() const { return std::popcount(bits_); }

  /// Removes the lowest kind and returns it. The set must not be empty.
  constexpr TileCode takeLowest() {
    const TileCode lowest = std::countr_zero(bits_);
    bits_ &= bits_ - 1;
    return lowest;
  }

  constexpr TileSet operator|(TileSet other) const { return fromBits(bits_ | other.bits_); }
  constexpr TileSet operator&(TileSet other) const { return fromBits(bits_ & other.bits_); }
  constexpr bool operator==(const TileSet&) const = default;

 private:
  static constexpr TileSet fromBits(std::uint64_t bits) {
    TileSet set;
    set.bits_ = bits;
    return set;
  }

  std::uint64_t bits_ = 0;
};

namespace tile {
/// A suit's tile with the number n has the code base + n.
inline constexpr TileCode suitBases[] = {0, 10, 20};

inline constexpr TileSet dragons{white, green, red};
inline constexpr TileSet winds{east, south, west, north};
inline constexpr TileSet honours = dragons | winds;
inline constexpr TileSet terminals = TileSet::numbered({1, 9});
inline constexpr TileSet orphans = terminals | honours;
inline constexpr TileSet runStarts = TileSet::numbered({1, 2, 3, 4, 5, 6, 7});
}  // namespace tile

/// Takes one each of `start` and the two tiles above it, if they are there and make a run.
constexpr bool takeRun(TileCounts& tiles, TileCode start) {
  if (tiles[start] < 1 || !tile::runStarts.has(start) || tiles[start + 1] < 1 || tiles[start + 2] < 1) {
    return false;
  }
  for (TileCode code = start; code < start + 3; ++code) --tiles[code];
  return true;
}

}  // namespace rumika
