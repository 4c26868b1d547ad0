#pragma once

#include "rules/tile.hpp"

namespace rumika {

/// Four of a kind are not two pairs.
bool isSevenPairs(const TileCounts& tiles);

bool isThirteenOrphans(const TileCounts& tiles);

/// Whether the tiles are exactly `sets` runs or triplets and one pair.
bool isSetsAndPair(const TileCounts& tiles, int sets);

/// Whether the concealed tiles win in any shape beside that many melds.
bool isWinningShape(const TileCounts& concealed, int melds);

}  // namespace rumika
