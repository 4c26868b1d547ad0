#pragma once

#include <array>

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The frames that a button stands on.
struct PageRun {
  int first;
  int last;
};

inline constexpr std::array<PageRun, 10> nextButtonRuns{
    {{2, 6}, {8, 11}, {14, 17}, {20, 21}, {23, 23}, {25, 25}, {27, 32}, {34, 37}, {39, 46}, {49, 51}}};
inline constexpr std::array<PageRun, 6> backButtonRuns{
    {{3, 6}, {9, 11}, {15, 17}, {28, 32}, {40, 47}, {50, 52}}};

/// The pages that follow each lesson's last, the last of them the farewell's. No lesson fills them and no one
/// sees them: the overlay closes as it reaches one.
inline constexpr std::array closingPages{7, 12, 18, 22, 24, 26, 33, 38};
/// The page that fills the heroine's skill gauge.
inline constexpr int giftPage = 46;

/// The page that answers a draw made in place of the pon. It is closed by `endbtn`.
inline constexpr int reminderPage = 19;

/// For the `TutorialHintDisplay`.
Timeline tutorialOverlay();

}  // namespace rumika::timelines
