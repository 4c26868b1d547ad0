#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The frames of the last draw's intro that its behaviour acts on.
/// The title lands, the music starts and the intro may be skipped.
inline constexpr int lastDrawTitleLands = 30;
inline constexpr int lastDrawDoorsShut = 117;

/// For a `LastTumoIntroAnime`. It ends on shut doors.
Timeline lastDrawIntro();
/// The whirl beneath the title sets its ring of tiles spinning on this frame of its own.
inline constexpr int whirlRingSpins = 10;

/// The same doors, opening on what lies beneath.
Timeline lastDrawDoorsOpening();

/// Fills the game area with the night in which the last draw is made. Returns its group.
Layer& addLastDrawNight(Timeline& timeline);

}  // namespace rumika::timelines
