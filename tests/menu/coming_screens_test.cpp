/*
 * Walks two games from screen to screen and checks that the display names texture pages before
 * they are needed. For each step the test notes the pages drawn and those announced as coming,
 * makes the change, and expects the new screen to draw no other page. The first game goes from the
 * title to a free battle, the second from the main page to a movie.
 */
#include <gmock/gmock.h>

#include <set>

#include "tools/play/story_steps.hpp"

namespace rumika {
namespace {

std::set<int> drawnPages(Table& table) {
  DrawList list;
  table.game.display.draw(list);
  std::set<int> pages;
  for (const Quad& quad : list) pages.insert(quad.page);
  return pages;
}

/// The pages that the next screen draws, and that were neither drawn nor named as coming on the one before.
std::vector<int> unforeseen(Table& table, const std::function<void()>& change) {
  const std::vector<int>& coming = table.game.display.comingPages();
  // Copied before the change runs, because afterwards the display may already announce what
  // follows the new screen.
  std::set<int> foreseen(coming.begin(), coming.end());
  foreseen.merge(drawnPages(table));
  change();
  std::vector<int> missed;
  for (const int page : drawnPages(table)) {
    if (!foreseen.contains(page)) missed.push_back(page);
  }
  return missed;
}

TEST(ComingScreens, EachScreenOnTheWayToABattleAndTheMovieIsForeseenByTheOneBefore) {
  Table table(play::storyCleared());
  MenuBasicPanel& menu = table.root.OP.menubasic;
  play::toTitle(table);
  EXPECT_THAT(unforeseen(table, [&] { play::follow(table, table.root.OP.openingA.GSbtn); }),
              testing::IsEmpty())
      << "the main menu";
  EXPECT_THAT(unforeseen(table, [&] { play::follow(table, menu.mainPage.Abtn); }), testing::IsEmpty())
      << "the free-battle page";
  table.tap(menu.freeBattlePage.jswindow[0]);
  EXPECT_THAT(unforeseen(table,
                         [&] {
                           table.tap(menu.freeBattlePage.Storybtn);
                           // Just the screen after these 60 ticks is compared, so a page that is
                           // drawn for a moment in between goes unnoticed.
                           table.tick(60);
                         }),
              testing::IsEmpty())
      << "the battle's opening";

  Table story(play::storyCleared());
  play::toMainPage(story);
  MenuBasicPanel& storyMenu = story.root.OP.menubasic;
  EXPECT_THAT(unforeseen(story, [&] { play::follow(story, storyMenu.mainPage.Bbtn); }), testing::IsEmpty())
      << "the chapter page";
  EXPECT_THAT(unforeseen(story,
                         [&] {
                           story.tap(storyMenu.chapterSelectPage.s5btn);
                           story.tick(60);
                         }),
              testing::IsEmpty())
      << "the movie";
}

}  // namespace
}  // namespace rumika
