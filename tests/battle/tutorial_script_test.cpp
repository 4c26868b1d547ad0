#include <gmock/gmock.h>

#include "tools/play/battle_steps.hpp"
#include "tools/play/tiles.hpp"

namespace rumika::play {
namespace {

using Step = TutorialStep;

/// Waits for a hint, and puts it away so that the script is tested whatever its pages cover.
void read(Table& game, const char* page) {
  SCOPED_TRACE(page);
  ASSERT_NO_THROW(game.tickUntil([&] { return game.root.tutorialdis.isAt(page); }));
  game.root.tutorialdis.stopAt(1);
}

/// Waits for the script to reach `step`, and draws unless AUTO has done so.
void drawAt(BattleTable& game, Step step) {
  game.tickUntil([&] { return game.root.tutorialstorynum == step && !game.board.changeactdis.isPlaying(); });
  if (step == Step::lastPick) read(game, "s8");
  if (!game.root.swait) draw(game);
}

void playToTheBlock(BattleTable& game, bool automatic) {
  read(game, "s1");
  draw(game);
  read(game, "s2");
  drag(game, {12, 13});

  read(game, "s3");
  EXPECT_FALSE(game.view.OUGIbtn.isOn());
  if (automatic) game.tapWhenReady(game.view.AUTObtn);
  game.tapWhenReady(game.view.tumobtn);
  read(game, "s4");
  game.tap(game.view.ponbtn);
  read(game, "s5");
  game.tap(game.view.tumobtn);
  EXPECT_FALSE(game.root.swait);

  drawAt(game, Step::pickPair);
  read(game, "s6");
  drag(game, {2, 7});
  drawAt(game, Step::pickSingle);
  read(game, "s7");
  drag(game, {8});
  drawAt(game, Step::pickBlock);
  drag(game, {8, 9, 14, 13});
}

/// The caption of the AUTO button, or 0 while it is off.
int autoShown(BattleTable& game) {
  return game.view.AUTObtn.isOn() ? game.view.AUTObtn.bname.currentFrame() : 0;
}

void takeSpecialMoveLesson(BattleTable& game) {
  read(game, "s10");
  EXPECT_EQ(game.root.TEKIskill[EnemySkillKind::halveDamage], 2);
  game.tapWhenReady(game.view.tumobtn);
  EXPECT_FALSE(game.root.swait);
  const int autoBefore = autoShown(game);
  EXPECT_NE(autoBefore, 0);
  game.tap(game.view.OUGIbtn);
  read(game, "s11");
  game.tapWhenReady(game.view.OUGIswindow.ruakill[0]);

  // The lesson's banner leaves the turn closed, and its discard opens it again.
  read(game, "s12");
  game.tick(30);
  EXPECT_FALSE(game.view.tumobtn.isOn());
  EXPECT_TRUE(game.view.nextnormadis.isAt(1));
  EXPECT_EQ(autoShown(game), autoBefore);
  game.tap(game.board.ppush[0]);
  read(game, "s13");
  EXPECT_FALSE(game.view.tumobtn.isOn());
  game.tap(game.board.ppush[3]);
  EXPECT_EQ(game.root.allmochihaiarray[21], 0);
  EXPECT_TRUE(game.view.tumobtn.isOn());
  EXPECT_FALSE(game.view.nextnormadis.isAt(1));
  EXPECT_EQ(game.root.selectablecount, 1);
  drawAt(game, Step::discardMove);
  drag(game, {14});
}

TEST(TutorialScript, LeadsToAWinWithTheSpecialMoveLessonFromLevelTwo) {
  for (const auto& [level, automatic] : {std::pair{0, false}, {1, true}, {2, false}, {2, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << level << ", AUTO " << automatic);
    auto game = waitingToDraw({.opponent = OpponentId::bokujin, .level = level});
    playToTheBlock(game, automatic);
    if (level >= 2) takeSpecialMoveLesson(game);
    drawAt(game, Step::lastPick);
    drag(game, {7, 8, 9});

    toLastDraw(game);
    EXPECT_EQ(game.root.allmochihaiarray, countTiles(level >= 2 ? "555z111m3456p789s" : "555z111m1456p789s"));
    EXPECT_EQ(game.root.tumochancecount, 8);
    playOnUntil(game, [&] { return game.root.tutorialdis.isAt("s9"); });
    read(game, "s9");
    finishHand(game);
    // The opponent's skill halves the win of the longer lesson, which therefore starts over.
    EXPECT_EQ(showsResult(game), level < 2);
    if (level >= 2) read(game, "s1");
  }
}

TEST(TutorialScript, ReachesNeitherTheMenuNorTheNextBattleOnceLeft) {
  auto game = waitingToDraw({.opponent = OpponentId::bokujin});
  read(game, "s1");
  pick(game);
  game.tickUntil([&] { return game.root.tutorialdis.isAt("s3"); });
  game.root.gamechudanfunc();
  EXPECT_TRUE(game.root.tutorialdis.isAt(1));

  startFreeBattle(game, OpponentId::yumcha);
  toDraw(game);
  rig(game, {"55m", "5m"});
  game.tap(game.view.ponbtn);
  EXPECT_TRUE(game.root.tutorialdis.isAt(1));
  draw(game);
}

}  // namespace
}  // namespace rumika::play
