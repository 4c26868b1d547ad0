/*
 * Opens the windows of a running battle by touch and checks what they show and accept: the advice
 * scroll, the choosers for runs and kans, and the special move window. The scroll and the choosers
 * are the same clip, `textpannel`, on different frames. Tests rig the hand or the fields on `root`
 * before opening a window, then read its pieces or tap them and look at the effect on `root`.
 */
#include <gmock/gmock.h>

#include "content/text/tips.hpp"
#include "content/timelines/battle_layout.hpp"
#include "content/timelines/battleview/advice_window.hpp"
#include "platform/display/text.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/tiles.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Tips, AreTwoLinesThatFitTheScroll) {
  for (const auto tips : texts::advicearray) {
    for (const std::string_view tip : tips) {
      // One line break means exactly two lines.
      EXPECT_EQ(std::count(tip.begin(), tip.end(), '\n'), 1) << tip;
      // The width is measured for text of size 1 and scaled to the tip's size, and 24 units of the
      // scroll are kept free.
      EXPECT_LE(textWidth(tip) * layout::tipTextSize, layout::tip.width - 24) << tip;
    }
  }
}

TEST(Tips, ComeFromTheOpponentsOwnSetAndGoWithTheDraw) {
  const std::pair<OpponentId, std::string_view> lastTips[]{{OpponentId::yumcha, texts::beginnerTips.back()},
                                                           {OpponentId::saru, texts::adeptTips.back()},
                                                           {OpponentId::ramow, texts::masterTips.back()}};
  for (const auto& [opponent, last] : lastTips) {
    auto game = waitingToDraw({.opponent = opponent});
    const TextField& tip = game.view.textpannel.adtext.naiyou;
    // A value just below 1 picks the last entry of a set: with 20 tips, 0.999 * 20 = 19.98 gives
    // index 19. It must be queued before the ticks in which the tip is chosen.
    game.platform.random.queue(0.999);
    game.tick(200);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.text(), last);
    draw(game);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_TRUE(game.view.textpannel.isAt(1));
  }
}

TEST(Tips, AreNotGivenInTheTutorial) {
  auto game = waitingToDraw({.opponent = OpponentId::bokujin, .level = 0});
  game.tick(200);
  EXPECT_TRUE(game.view.textpannel.isAt(timelines::adviceTipHeldBack));
  DrawList shown;
  // Being on the right frame is not enough, so the window is also drawn on its own and must yield
  // no quads.
  drawTree(game.view.textpannel, shown);
  EXPECT_THAT(shown, IsEmpty()) << "a piece of the tip's scroll shows";
}

/// Nothing for a choice that a finger cannot take.
std::vector<TileCode> offeredRun(Table& game, CallAdviceWindow::Run& run) {
  if (!game.canTouch(run)) return {};
  return {run.pai[0].shownTile(), run.pai[1].shownTile(), run.pai[2].shownTile()};
}

TEST(Choosers, OfferOnlyTheRunsThatTheHandHolds) {
  auto game = waitingToDraw({.hand = "346m", .discard = "5m"});
  CallAdviceWindow& chooser = game.view.textpannel;
  game.tap(game.view.chiebtn);
  // With the discarded 5m, the 3 and 4 make 345 and the 4 and 6 make 456. The third run, 567,
  // would need a 7 that the hand lacks.
  EXPECT_THAT(offeredRun(game, chooser.paia), ElementsAre(3, 4, 5));
  EXPECT_THAT(offeredRun(game, chooser.paib), ElementsAre(4, 5, 6));
  EXPECT_THAT(offeredRun(game, chooser.paic), IsEmpty());
  game.tap(chooser.cancelbtn2);

  rig(game, {"467m", "5m"});
  game.tap(game.view.chiebtn);
  EXPECT_THAT(offeredRun(game, chooser.paia), IsEmpty());
  EXPECT_THAT(offeredRun(game, chooser.paic), ElementsAre(5, 6, 7));
  game.tap(chooser.paic);
  // The 6 and 7 leave the hand to join the called 5, so the 4 is all that remains.
  EXPECT_EQ(game.root.jsmochihaiarray, countTiles("4m"));
}

TEST(Choosers, MakeTheKanThatWasTouched) {
  auto game = waitingToDraw({.hand = "2222m1111z"});
  CallAdviceWindow& chooser = game.view.textpannel;
  game.tap(game.view.kannbtn);
  // The hand has two quads, so the third place is empty and must not react.
  EXPECT_FALSE(game.canTouch(chooser.pai[2]));
  EXPECT_EQ(chooser.pai[1].shownTile(), tile::east);
  game.tap(chooser.pai[1]);
  EXPECT_EQ(game.root.kannasitapai[0], tile::east);
}

OugiSelectWindow& openSpecialMoves(BattleTable& game) {
  game.tap(game.view.OUGIbtn);
  // The window needs time to open before its pieces can be touched.
  game.tick(30);
  return game.view.OUGIswindow;
}

TEST(SpecialMoveWindow, RefusesWhatIsTooDearUnownedOrUsedUp) {
  struct Case {
    int points;
    int owned;
    int exchanges;
    std::array<bool, 4> usable;
  };
  // 7900 points are too few for the first slot and 8000 are enough. The last slot also needs an
  // exchange left: with 0 it is refused however many points there are. With none owned, every slot
  // is refused.
  const Case cases[]{{2000, 1, 2, {false, false, false, true}},
                     {7900, 1, 1, {false, true, true, true}},
                     {8000, 1, 0, {true, true, true, false}},
                     {8000, 0, 2, {false, false, false, false}}};
  auto game = waitingToDraw({.hand = "19m"});
  game.root.RUAALLskillselected = {0, 3, 0, 1};
  for (const Case& given : cases) {
    game.root.ruaSKILLP = given.points;
    game.root.RUAALLskillcount.fill(given.owned);
    game.root.ruairekaeablecount = given.exchanges;
    OugiSelectWindow& window = openSpecialMoves(game);
    // Frames count from 1, so 0 exchanges left is frame 1.
    EXPECT_EQ(window.attdis.kaecount.currentFrame(), given.exchanges + 1);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(window.ruakill[slot].isUsable(), given.usable[slot]) << given.points << " slot " << slot;
      if (given.usable[slot]) continue;
      // One game serves all the cases and keeps its earlier sounds, so only the increase counts.
      const int refusals = game.timesHeard(SoundCue::refuse);
      game.tap(window.ruakill[slot]);
      EXPECT_EQ(game.timesHeard(SoundCue::refuse), refusals + 1);
    }
    game.tap(window.backbtn);
    // Neither a refused tap nor closing the window costs any points.
    EXPECT_EQ(game.root.ruaSKILLP, given.points);
  }
}

TEST(SpecialMoveWindow, ShowsEachSlotsMovePriceAndStock) {
  auto game = waitingToDraw({.hand = "19m"});
  game.root.RUAALLskillselected = {1, 1, 0, 3};
  game.root.RUAALLskillcount[PlayerSkillKind::fullGuard] = 12;
  game.root.RUAALLskillcount[PlayerSkillKind::recovery] = std::numeric_limits<int>::max();
  OugiSelectWindow& window = openSpecialMoves(game);
  EXPECT_EQ(window.ruakill[1].skillname.currentFrame(), numberOf(PlayerSkillKind::fullGuard) + 1);
  EXPECT_EQ(window.ruakill[1].skillcount.currentFrame(), 3 + 1);
  EXPECT_EQ(window.skilllamp[1].currentFrame(), 4);
  EXPECT_EQ(window.skillcount[1].currentFrame(), 12 + 1);
  // The display stops at 99, so even the largest stock lands on frame 100.
  EXPECT_EQ(window.skillcount[2].currentFrame(), 99 + 1);
  EXPECT_FALSE(window.attdis.kaecount.isVisible());
}

TEST(SpecialMoveWindow, OffersTheTutorialOneFreeMoveAndNoWayBack) {
  auto game = waitingToDraw({.opponent = OpponentId::bokujin});
  game.root.tutorialstorynum = TutorialStep::specialMove;
  rig(game, {.hand = "19m"});
  game.root.tutorialdis.stopAt("none");
  OugiSelectWindow& window = openSpecialMoves(game);
  // Cleared again now that the window is open, so that the page found at the end was turned by the
  // move.
  game.root.tutorialdis.stopAt("none");
  EXPECT_FALSE(game.canTouch(window.backbtn));
  EXPECT_FALSE(game.canTouch(window.ruakill[1]));
  game.tap(window.ruakill[0]);
  EXPECT_EQ(game.root.RUAskillset[PlayerSkillKind::discardMove], 1);
  // The page is looked at only after the move's own animation has ended.
  game.tickUntil([&] { return !game.view.ougihatudoudis.isPlaying(); });
  EXPECT_FALSE(game.root.tutorialdis.isAt("none"));
}

}  // namespace
}  // namespace rumika::play
