/*
 * Picks a random kind among those that still have copies in the pool.
 */
#include "battle/tile_pool.hpp"

#include <algorithm>

namespace rumika {

TileCode chooseFromPool(const TileCounts& pool, TileCode highest, Random& random) {
  const auto kinds = pool.begin() + 1;
  // Without this test an exhausted range would keep the loop below rolling for ever.
  if (std::none_of(kinds, kinds + highest, [](int copies) { return copies > 0; })) return tile::none;
  while (true) {
    const TileCode kind = random.roll(highest);
    if (pool[kind] > 0) return kind;
  }
}

TileCode takeFromPool(TileCounts& pool, TileCode highest, Random& random) {
  const TileCode kind = chooseFromPool(pool, highest, random);
  if (isTile(kind)) --pool[kind];
  return kind;
}

}  // namespace rumika
