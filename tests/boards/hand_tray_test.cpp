/*
 * Deals a hand onto a whole battle table and reads back what the hand row and the melds beside it
 * show. Two helpers turn those displays into a short string and a list of tile codes, so that one
 * comparison covers a whole row or meld. Each test overwrites values on the root after the deal,
 * then redraws the row or plays on through the controls.
 */
#include <gmock/gmock.h>

#include "tools/play/battle_steps.hpp"
#include "tools/play/tiles.hpp"

namespace rumika {
namespace {

using namespace play;
using testing::ElementsAre;
using testing::IsEmpty;

/// A letter for each slot: `t` a tile, `D` a glowing one, `-` face down; hidden slots are left out.
std::string rowOf(const BattleTable& game) {
  std::string row;
  for (const HandSlot& slot : game.board.mochipais.mpai.mpai) {
    if (slot.pai.isVisible()) row += !slot.pai.p5.isVisible() ? '-' : slot.isAt("doradis") ? 'D' : 't';
  }
  return row;
}

std::vector<TileCode> meldOf(const BattleTable& game, int slot, bool onlyGlowing = false) {
  std::vector<TileCode> tiles;
  for (const auto& view : game.board.kanpaidis.kann[slot].pais.kannpai) {
    // A view that is not visible adds nothing, so a kan of four can yield two codes. Frame 1 of
    // doradis is the unlit one.
    if (view.isVisible() && !(onlyGlowing && view.doradis.isAt(1))) tiles.push_back(view.shownTile());
  }
  return tiles;
}

TEST(HandTray, AKanLeavesTheRowAndLightsTheNextDora) {
  auto game = waitingToDraw({.hand = "2222m19p"});
  // Before the kan only entry 0 counts, and 34 matches nothing held. The kan brings in entry 1, so
  // the 9 of circles (29) lights up, while the 1 of circles (21), listed from entry 2 on, must
  // stay dark.
  game.root.doranum = {34, 29, 21, 21, 21, 21, 21, 21};
  game.root.mtihaidisplayfunc();
  EXPECT_EQ(rowOf(game), "tttttt-------");

  game.root.kanablejudge(CallCheck::firstKanChosen);
  EXPECT_EQ(rowOf(game), "tD--------");
  EXPECT_THAT(meldOf(game, 0), ElementsAre(2, 2));
}

TEST(HandTray, UraDoraGlowOnlyOnceAClosedRiichiHandHasHit) {
  auto game = waitingToDraw({.hand = "1m3p"});
  // The 3 of circles (23) stands in entry 4, the first ura dora. The 1 of characters fills entries
  // 5 to 7, which must not count because no kan was made.
  game.root.doranum = {34, 34, 34, 34, 23, 1, 1, 1};
  for (const bool hit : {false, true}) {
    for (const bool riichi : {false, true}) {
      game.root.ATARItumoflag = hit;
      game.root.reachkaketa = riichi;
      game.root.mtihaidisplayfunc();
      EXPECT_EQ(rowOf(game).substr(0, 2), hit && riichi ? "tD" : "tt");
    }
  }
}

TEST(Melds, AChiShowsItsCalledTileInTheMiddleAndGlowsTileByTile) {
  for (const auto& [held, shown] : {std::pair{"89m", "879m"}, {"68m", "678m"}, {"56m", "576m"}}) {
    auto game = waitingToDraw({.hand = held, .discard = "7m"});
    game.root.doranum[0] = parseTile(held);
    game.tapWhenReady(game.view.chiebtn);
    EXPECT_EQ(meldOf(game, 0), parseTiles(shown));
    EXPECT_THAT(meldOf(game, 0, true), ElementsAre(parseTile(held)));
    EXPECT_THAT(meldOf(game, 1), IsEmpty());
  }
}

TEST(Melds, APonThatBecomesAKanKeepsItsSlotAndItsGlow) {
  auto game = waitingToDraw({.hand = "555p", .discard = "5p"});
  game.root.doranum[0] = 25;
  game.tapWhenReady(game.view.ponbtn);
  EXPECT_THAT(meldOf(game, 0), ElementsAre(25, 25, 25));
  game.tapWhenReady(game.view.minkannbtn);
  game.tick(5);
  EXPECT_THAT(meldOf(game, 0, true), ElementsAre(25, 25));
  // The meld takes three places of the thirteen, leaving ten, and the added fourth tile takes
  // none.
  EXPECT_EQ(rowOf(game), "----------");
}

TEST(Melds, TheBattleBoardsPanelStandsOnTheClosedKansAndNeverShowsUraDora) {
  auto game = waitingToDraw({.hand = "1111m2222s999p", .discard = "9p"});
  const FuroPanel& panel = game.board.kanpaidis;
  // Entry 1 (12) lights the 2 of bamboo once a kan is made. Entry 4 (1) would light the first kan
  // if ura dora counted here, and the declared riichi must not bring that about.
  game.root.doranum = {34, 12, 34, 34, 1, 12, 34, 34};
  game.root.reachkaketa = true;

  game.tap(game.view.kannbtn);
  game.tapWhenReady(game.view.textpannel.pai[0]);
  EXPECT_TRUE(panel.isAt(2));
  EXPECT_THAT(meldOf(game, 0, true), IsEmpty());

  game.tapWhenReady(game.view.minkannbtn);
  EXPECT_TRUE(panel.isAt(2));
  game.tapWhenReady(game.view.kannbtn);
  game.tapWhenReady(game.view.textpannel.pai[0]);
  EXPECT_TRUE(panel.isAt(4));
  EXPECT_THAT(meldOf(game, 2, true), ElementsAre(12, 12));
  EXPECT_EQ(rowOf(game), "----");
}

TEST(HandTray, TheDiscardMoveTakesTheTileOnWhichTheFingerLifts) {
  auto game = waitingToDraw({.hand = "12345m"});
  game.root.RUAskillset[PlayerSkillKind::discardMove] = 2;
  game.press(game.board.ppush[1]);
  game.dragTo(game.board.ppush[4]);
  game.release();
  // The press began on the 2, yet it is the 5 under the lifted finger that leaves the hand.
  EXPECT_EQ(game.root.allmochihaiarray, countTiles("1234m"));
}

}  // namespace
}  // namespace rumika
