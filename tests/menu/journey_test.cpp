/*
 * Plays a new game from its first battle through winnings, a capsule, a move and a purchase,
 * quits, and expects a second game started from the stored text to hold the same progress.
 */
#include "tests/battle/hands.hpp"
#include "tests/menu/menu_table.hpp"

namespace rumika::play {
namespace {

TEST(NewPlayer, KeepsEverythingEarnedOverARestart) {
  Table game;
  MenuBasicPanel& menu = game.root.OP.menubasic;
  BattleControlPanel& battle = game.screens.battleview;
  toMainPage(game);
  startFreeBattle(game, OpponentId::bokujin);
  game.tapWhenReady(battle.backbtn);
  ASSERT_EQ(game.root.ruaLV, 1);

  // The shop sells only when the purse is above the price of 2000, so exactly 2000 is not enough.
  // The limit of 50 battles ends a run that never earns it.
  for (int battles = 0; game.root.ZUKcount <= 2000; ++battles) {
    ASSERT_LT(battles, 50);
    startFreeBattle(game, OpponentId::yumcha);
    toDraw(game);
    while (!showsResult(game)) winByTsumo(game);
    leaveResult(game);
  }
  openCapsule(game);
  follow(game, menu.mainPage.gachagamen.Ebtn);
  follow(game, menu.mainPage.Cbtn);
  game.tap(menu.skillSetupPage.sb[3].ruakill[0]);
  follow(game, menu.skillSetupPage.Mbackbtn);
  follow(game, menu.mainPage.Ebtn);
  game.tap(menu.shopPage.buy1btn);
  game.platform.phone.onKeyDown(Key::back);
  ASSERT_TRUE(game.platform.phone.hasQuit);

  const Table next({.save = game.platform.storage.text});
  const ProgressRecord& kept = next.root;
  EXPECT_TRUE(kept == game.root);
  EXPECT_GE(kept.ruaLV, 2);
  EXPECT_GE(kept.wincountarray[0], 1);
  EXPECT_THAT(kept.PAIcomparray, testing::Contains(1));
  // The record counts the cards of a slot from the far end: card 0 is stored as 3, card 3 as 0.
  EXPECT_EQ(kept.RUAALLskillselected[3], 3);
  EXPECT_EQ(kept.ruamaxHP, 1100);
}

}  // namespace
}  // namespace rumika::play
