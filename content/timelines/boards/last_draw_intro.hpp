#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `LastTumoIntroAnime`. It ends on shut doors.
Timeline lastDrawIntro();

/// The same doors, opening on what lies beneath.
Timeline lastDrawDoorsOpening();

/// Fills the game area with the night in which the last draw is made. Returns its group.
Layer& addLastDrawNight(Timeline& timeline);

}  // namespace rumika::timelines
