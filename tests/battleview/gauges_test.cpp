/*
 * Sets hit points and skill points directly and checks how the gauges follow them. The real value
 * and the displayed count are separate fields, and a tick moves the count towards the value, so
 * the tests compare positions, pictures and numbers after a known number of ticks.
 */
#include <gmock/gmock.h>

#include "tools/play/battle_steps.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;

TEST(Gauges, CountHitPointsByThousandsHundredsAndTens) {
  auto game = waitingToDraw();
  const StatusGaugePanel& gauges = game.view.windows;
  game.root.tekiHPdis = 1500;
  game.root.tekiHP = 350;
  std::vector<int> read;
  for (int tick = 0; tick < 8; ++tick) {
    game.tick();
    read.push_back(gauges.tekiHPcountdis.shown());
  }
  // The gap of 1150 allows a step of 1000, the remaining 150 one of 100, and the last 50 goes by
  // tens. The count then rests on the real value.
  EXPECT_THAT(read, ElementsAre(500, 400, 390, 380, 370, 360, 350, 350));

  game.root.ruaHPdis = 0;
  // A larger step is taken only while the gap exceeds it, so a gap of 1000 goes by hundreds. Nine
  // of these leave 100, which takes ten steps of 10: 19 ticks.
  EXPECT_EQ(game.tickUntil([&] { return game.root.ruaHPdis == 1000; }), 19);
}

TEST(Gauges, PlaceTheLifeBarByTheCountAndReddenItByTheRealValue) {
  auto game = waitingToDraw();
  const Clip& bar = game.view.windows.lifegage1.lbow;
  game.root.ruaHP = 140;
  game.tick();
  // After one tick the count has come down from 1000 to 900, and the bar moves 41 for each 100
  // points missing. Its colour has already changed, as that goes by the real 140.
  EXPECT_EQ(bar.x(), -41);
  EXPECT_EQ(bar.currentFrame(), 2);
  game.root.ruaHP = 150;
  game.tick(30);
  // 850 points are missing by now, which gives 348.5 and is cut to 348. At 150 of 1000 the bar is
  // no longer red.
  EXPECT_EQ(bar.x(), -348);
  EXPECT_EQ(bar.currentFrame(), 1);
}

TEST(Gauges, BearNoMaximumAndAFinishingBlow) {
  Table game;
  const StatusGaugePanel& gauges = game.screens.battleview.windows;
  // No battle has begun, so the bar is drawn before any maximum has been set.
  game.tick();
  EXPECT_EQ(gauges.lifegage2.lbow.x(), 0);
  game.root.tekimaxHP = 1000;
  game.root.tekiHP = -1230;
  game.tick(30);
  EXPECT_EQ(gauges.tekiHPcountdis.shown(), 0);
}

TEST(Gauges, NameEachOpponent) {
  for (const auto& [opponent, picture] : {std::pair{OpponentId::bokujin, 2}, {OpponentId::ramow, 6}}) {
    auto game = waitingToDraw({.opponent = opponent});
    EXPECT_EQ(game.view.windows.jwindow2.nplate.currentFrame(), picture);
    EXPECT_EQ(game.view.windows.jwindow2.gageicon.currentFrame(), picture);
  }
}

TEST(Gauges, CountSkillPointsUpAndDropThemAtOnce) {
  auto game = waitingToDraw();
  GameRoot& root = game.root;
  const StatusGaugePanel& gauges = game.view.windows;
  root.ruaSKILLdis = root.tekiSKILLdis = 3900;
  root.ruaSKILLP = root.tekiSKILLP = 4300;
  game.tick();
  EXPECT_EQ(gauges.skilllamp1.currentFrame(), 2);
  EXPECT_EQ(gauges.skilllamp2.currentFrame(), 3);
  // The first tick has already counted to 3925, and the other 375 points take 15 ticks of 25.
  EXPECT_EQ(game.tickUntil([&] { return root.ruaSKILLdis == 4300; }), 15);

  root.ruaSKILLP = root.tekiSKILLP = 2500;
  // A fall is not counted down, so one tick is enough to place both gauges.
  game.tick();
  EXPECT_EQ(gauges.wgage1.x(), -250);
  EXPECT_EQ(gauges.wgage2.x(), 885);

  root.ruaSKILLP = maxSkillPoints;
  // The 600 points above the maximum must not push the gauge past its full position.
  root.tekiSKILLP = maxSkillPoints + 600;
  game.tick(200);
  EXPECT_EQ(gauges.wgage1.x(), 50);
  EXPECT_EQ(gauges.wgage2.x(), 585);
  EXPECT_EQ(gauges.wgage2.currentFrame(), 5);
}

}  // namespace
}  // namespace rumika::play
