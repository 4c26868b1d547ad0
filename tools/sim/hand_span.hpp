#pragma once

#include "rules/tile.hpp"

namespace rumika::sim {

inline constexpr int winningSpan = 14;

/// The fewest tiles, in whole sets and at most one pair or else in different pairs, that include all of
/// `concealed` beside that many melds. A hand never discards, so it can become ready only while its span is
/// at most `winningSpan`; the lower it is, the more room is left.
int handSpan(const TileCounts& concealed, int melds);

}  // namespace rumika::sim
