/*
 * Fixes the frame numbers of the main menu and declares the builders of its pages. The enum's
 * values are used directly as frames, so changing one moves the page.
 */
#pragma once

#include <array>

#include "content/text/story/script.hpp"
#include "platform/display/timeline.hpp"

namespace rumika {

/// The frames of the main menu.
enum class MenuPage {
  hidden = 1,
  main = 2,
  freeBattle = 3,
  chapterSelect = 4,
  skillSetup = 5,
  yakuHistory = 6,
  settings = 7,
  shop = 8,
  // Chapters fill the run of frames up to lastChapter and share one page clip, so the run has to
  // stay unbroken.
  firstChapter = 9,
  lastChapter = 12,
  tileCollection = 13,
};

using texts::chapterCount;
using texts::episodesPerChapter;

/// The yaku, by number, that each cell of the history counts.
inline constexpr std::array<int, 36> yakuOfHistoryCell{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 25,
                                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                       24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

// Chapters count from 1: chapter 3 gives 9 + 3 - 1 = 11. The range is not checked, so pass 1 to 4.
constexpr MenuPage pageOfChapter(int chapter) {
  return static_cast<MenuPage>(static_cast<int>(MenuPage::firstChapter) + chapter - 1);
}

}  // namespace rumika

namespace rumika::timelines {

Timeline mainPage();
Timeline freeBattlePage();
Timeline chapterSelectPage();
Timeline chapterPage();
Timeline skillSetupPage();
Timeline yakuHistoryPage();
Timeline tileCollectionPage();
Timeline settingsPage();
Timeline shopPage();

}  // namespace rumika::timelines
