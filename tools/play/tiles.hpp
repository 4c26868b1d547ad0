#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/tile.hpp"

namespace rumika {

/// Reads tiles written like "55m19p123s7z", in the order written: m characters, s bamboo, p circles, and z
/// the honours (1-4 East, South, West, North; 5-7 white, green, red). Spaces are ignored.
inline std::vector<TileCode> parseTiles(std::string_view text) {
  constexpr TileCode honours[] = {tile::east,  tile::south, tile::west, tile::north,
                                  tile::white, tile::green, tile::red};
  const auto refuse = [text] { throw std::invalid_argument("not tiles: " + std::string(text)); };

  std::vector<TileCode> tiles;
  std::vector<int> numbers;
  for (const char letter : text) {
    if (letter >= '1' && letter <= '9') {
      numbers.push_back(letter - '0');
    } else if (letter != ' ') {
      const auto suit = std::string_view("mspz").find(letter);
      for (const int number : numbers) {
        if (suit == std::string_view::npos || (letter == 'z' && number > 7)) refuse();
        tiles.push_back(letter == 'z' ? honours[number - 1] : static_cast<int>(suit) * 10 + number);
      }
      if (numbers.empty()) refuse();
      numbers.clear();
    }
  }
  if (!numbers.empty()) refuse();
  return tiles;
}

/// One tile, such as "5m".
inline TileCode parseTile(std::string_view text) {
  return parseTiles(text).at(0);
}

inline TileCounts countTiles(std::string_view text) {
  TileCounts counts{};
  for (const TileCode code : parseTiles(text)) ++counts[code];
  return counts;
}

}  // namespace rumika
