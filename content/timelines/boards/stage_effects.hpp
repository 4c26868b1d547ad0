#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The first and last frames of one tile's flight.
inline constexpr int flightStart = 3;
inline constexpr int flightEnd = 14;

/// For a `TumoMoveAnime`, which moves its tile to the `flightPlace` of each frame.
Timeline tileFlight();
Point flightPlace(int cell, int handSlot, int frame);

/// For a `ChangeActAnime`.
Timeline tileChange();

// The frames of the riichi declaration that its behaviour acts on.
inline constexpr int riichiStickLands = 8;
inline constexpr int riichiShout = 35;
/// It hands back to the battle as it fades away.
inline constexpr int riichiHandsBack = 80;

/// For a `ReachDeclareAnime`.
Timeline riichiDeclaration();

}  // namespace rumika::timelines
