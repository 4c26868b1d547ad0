#pragma once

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
  firstChapter = 9,
  lastChapter = 12,
  tileCollection = 13,
};

inline constexpr int chapterCount = 4;
inline constexpr int episodesPerChapter = 4;

constexpr MenuPage pageOfChapter(int chapter) {
  return static_cast<MenuPage>(static_cast<int>(MenuPage::firstChapter) + chapter - 1);
}

}  // namespace rumika

namespace rumika::timelines {

Timeline mainPage();
Timeline freeBattlePage();
Timeline chapterSelectPage();
Timeline chapterPage();

}  // namespace rumika::timelines
