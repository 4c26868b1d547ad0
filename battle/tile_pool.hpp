#pragma once

#include "platform/random.hpp"
#include "rules/tile.hpp"

namespace rumika {

inline constexpr int copiesOfEachKind = 4;

/// Rolls kinds from 1 to `highest` until one comes up of which `pool` holds a copy. Gives `tile::none`,
/// without a roll, when it holds none of them.
TileCode chooseFromPool(const TileCounts& pool, TileCode highest, Random& random);

/// Chooses in the same way, and takes the copy out of the pool.
TileCode takeFromPool(TileCounts& pool, TileCode highest, Random& random);

}  // namespace rumika
