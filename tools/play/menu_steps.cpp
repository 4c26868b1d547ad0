/*
 * Walks the menu by tapping a control and waiting until menubasic stops playing, then a few ticks
 * more. The start functions expect the main page and end with a tap whose effect they do not
 * await.
 */
#include "tools/play/menu_steps.hpp"

namespace rumika::play {
namespace {

constexpr int settlingTicks = 40;

}  // namespace

void toTitle(Table& table) {
  OpeningHolder& holder = table.root.OP;
  table.tapWhenReady(holder.Opening1.skipbtn);
  table.tickUntil([&] { return table.canTouch(holder.openingA.GSbtn); });
}

void toMainPage(Table& table) {
  toTitle(table);
  table.tap(table.root.OP.openingA.GSbtn);
  table.tickUntil([&] { return table.root.OP.menubasic.isAt(MenuPage::main); });
  table.tick(settlingTicks);
}

void follow(Table& table, Clip& control) {
  table.tapWhenReady(control);
  // Asked before the first tick, so the tap itself must have set the menu in motion.
  table.tickUntil([&] { return !table.root.OP.menubasic.isPlaying(); });
  table.tick(settlingTicks);
}

void startFreeBattle(Table& table, OpponentId opponent) {
  MenuBasicPanel& menu = table.root.OP.menubasic;
  // No page follows this press, so follow is not used and the opponent is ignored.
  if (table.root.ruaLV == 0) return table.tapWhenReady(menu.mainPage.Abtn);
  follow(table, menu.mainPage.Abtn);
  FreeBattlePage& page = menu.freeBattlePage;
  // Windows count from 0: opponent number 3 is window 2.
  table.tap(opponent == OpponentId::bokujin ? page.tutorialbtn : page.jswindow[numberOf(opponent) - 1]);
  table.tap(page.Storybtn);
}

void startEpisode(Table& table, int chapter, int episode) {
  MenuBasicPanel& menu = table.root.OP.menubasic;
  follow(table, menu.mainPage.Bbtn);
  follow(table, menu.chapterSelectPage.buttonOf(chapter));
  table.tap(menu.chapterPage.story[episode - 1]);
}

void startMovie(Table& table) {
  MenuBasicPanel& menu = table.root.OP.menubasic;
  follow(table, menu.mainPage.Bbtn);
  table.tap(menu.chapterSelectPage.s5btn);
}

}  // namespace rumika::play
