#pragma once

#include "rules/tile_set.hpp"

namespace rumika {

/// Four of a kind are not two pairs.
bool isSevenPairs(const TileCounts& tiles);

bool isThirteenOrphans(const TileCounts& tiles);

/// Each tile that can be the pair while all the other tiles make runs and triplets.
TileSet possiblePairs(const TileCounts& tiles);

/// Whether the concealed tiles win in any shape beside that many melds, with none missing or left over.
bool isWinningShape(const TileCounts& concealed, int melds);

}  // namespace rumika
