#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The frames of the advice window's tip that its behaviour acts on: the scroll has unrolled, the words are in
// place, and it closes again.
inline constexpr int adviceTipWritten = 50;
inline constexpr int adviceTipShown = 57;
inline constexpr int adviceTipClosed = 62;
/// Against the training dummy the run rests here, before the scroll appears: the tutorial shows no tip.
inline constexpr int adviceTipHeldBack = 5;

/// The choices of a chooser all lie in its middle, to be set this far apart once their number is known.
inline constexpr float choicePitch = 204;

/// For the `CallAdviceWindow`, placed at (0, 0).
Timeline adviceWindow();

}  // namespace rumika::timelines
