/*
 * Checks the battle's buttons by their touch areas and by what they do on press, drag, release and
 * cancel. The areas come from the finger's survey of what can be touched at that moment, so a test
 * first brings the table into a state where the controls it needs are lit. Geometry is tested for
 * the buttons and for the windows that open over them, and the remaining tests follow single
 * touches through to the game's state.
 */
#include <gmock/gmock.h>

#include "tools/play/battle_steps.hpp"

namespace rumika::play {
namespace {

/// Lights pon, chi with a choice of runs, and both kans.
const BattleSetup everyCall{.hand = "1233345m9999p", .discard = "3m"};

// Areas that merely share an edge do not overlap, and the small margin absorbs rounding.
bool overlap(const Rect& one, const Rect& other) {
  const Rect shared = one.intersection(other);
  return shared.width > 0.01F && shared.height > 0.01F;
}

// Finds the area by the clip's address. A control that cannot be touched right now has none, and
// the exception then fails the test under the control's own path.
Rect areaOf(Table& game, const Clip& control) {
  for (const auto& [owner, area] : game.finger.survey()) {
    if (owner == &control) return area;
  }
  throw std::runtime_error(control.path() + " has no touch area");
}

TEST(BattleControls, AreLargeEnoughAndClearOfEverythingElse) {
  // The 3m completes a pon or an open kan with the three in the hand, and a run with 12, 24 or 45.
  // The four 9p allow the closed kan, so all call buttons are lit together.
  auto game = waitingToDraw(everyCall);
  BattleControlPanel& view = game.view;
  // All three skills are set so that each board has a touch area to measure.
  for (const EnemySkillKind kind :
       {EnemySkillKind::harderQuotas, EnemySkillKind::blind, EnemySkillKind::halveDamage}) {
    game.root.TEKIskill[kind] = 2;
  }
  game.root.skillboarddisplayfunc();
  game.tick(20);

  for (const Clip* control : std::initializer_list<const Clip*>{
           &view.tumobtn, &view.AUTObtn, &view.OUGIbtn, &view.ponbtn, &view.chiebtn, &view.kannbtn,
           &view.minkannbtn, &view.backbtn, &view.tekiskill[0], &view.tekiskill[1], &view.tekiskill[2],
           &view.windows.naiyou.stbtn1, &view.windows.naiyou.stbtn2}) {
    const Rect own = areaOf(game, *control);
    // The bounds lie a tenth below 72 by 48, so that rounding does not fail a button of exactly
    // that size.
    EXPECT_TRUE(own.width > 71.9F && own.height > 47.9F) << control->path();
    for (const auto& [owner, area] : game.finger.survey()) {
      EXPECT_TRUE(owner == control || !overlap(own, area)) << control->path() << " and " << owner->path();
    }
  }
}

// These close their window on the press, so the finger is lifted from whatever lay beneath.
TEST(BattleControls, ThatCloseAWindowLieOverNothingThatActsOnARelease) {
  auto game = waitingToDraw(everyCall);
  BattleControlPanel& view = game.view;
  // Measured before any window opens, while the draw button, the back button and the hand's slots
  // can be touched.
  std::vector<Rect> beneath{areaOf(game, view.tumobtn), areaOf(game, view.backbtn)};
  for (const Clip& slot : game.board.ppush) beneath.push_back(areaOf(game, slot));

  CallAdviceWindow& chooser = view.textpannel;
  // Each opener comes with the controls that close its window. The last of them must be the one
  // that backs out, because the loop taps it and then expects the opener to be usable again.
  const std::pair<Button*, std::vector<Clip*>> windows[]{
      {&view.chiebtn, {&chooser.paia, &chooser.paib, &chooser.paic, &chooser.cancelbtn2}},
      {&view.kannbtn, {&chooser.pai[0], &chooser.cancelbtn}},
      {&view.OUGIbtn, {&view.OUGIswindow.backbtn}}};
  for (const auto& [opener, closers] : windows) {
    game.tap(*opener);
    // Gives the window time to open before its areas are read.
    game.tick(30);
    for (const Clip* closer : closers) {
      for (const Rect& area : beneath) EXPECT_FALSE(overlap(areaOf(game, *closer), area)) << closer->path();
    }
    game.tap(*closers.back());
    EXPECT_TRUE(game.canTouch(*opener)) << opener->path();
  }
}

TEST(BattleControls, DrawAndLeaveWaitForTheRelease) {
  auto game = waitingToDraw();
  for (Button* button : {&game.view.tumobtn, &game.view.backbtn}) {
    game.press(*button);
    // Lifts the finger away from the button, so the press must come to nothing: no draw is made,
    // and the battle is not left.
    game.finger.up({480, 600});
    EXPECT_TRUE(game.canTouch(*button));
  }
  EXPECT_FALSE(game.root.swait);
}

TEST(BattleControls, AutoSwitchChangesItsLookAndTakesNoDraw) {
  auto game = waitingToDraw({.hand = "19m"});
  for (const bool on : {true, false}) {
    game.tap(game.view.AUTObtn);
    EXPECT_EQ(game.root.TUMOAUTOflag, on);
    EXPECT_TRUE(game.view.AUTObtn.bname.isAt(on ? ButtonCaption::autoOn : ButtonCaption::autoOff));
    EXPECT_TRUE(game.view.AUTObtn.bcolor.bb.isAt(on ? ButtonColour::normal : ButtonColour::autoOff));
    // Switching AUTO on while a draw already waits must not take that draw.
    EXPECT_FALSE(game.root.swait);
  }
}

TEST(BattleControls, EachEnemySkillExplainsItselfWhileTouched) {
  auto game = waitingToDraw();
  // Two of the three skills are active, so the boards fill from the front: `halveDamage` takes the
  // second board, and the third cannot be touched.
  game.root.TEKIskill[EnemySkillKind::harderQuotas] = 1;
  game.root.TEKIskill[EnemySkillKind::halveDamage] = 3;
  game.root.skillboarddisplayfunc();
  auto& boards = game.view.tekiskill;
  EXPECT_FALSE(game.canTouch(boards[2]));

  game.press(boards[0]);
  EXPECT_TRUE(boards[0].explain.bb.isVisible());
  // The finger stays down throughout, so the explanation must follow it from board to board.
  game.dragTo(boards[1]);
  EXPECT_FALSE(boards[0].explain.bb.isVisible());
  EXPECT_TRUE(boards[1].explain.bb.isVisible());
  // The picture goes by the kind of skill, one above its number, and not by the board it stands
  // on.
  EXPECT_EQ(boards[1].explain.bb.naiyou.currentFrame(), numberOf(EnemySkillKind::halveDamage) + 1);
  // A touch that is cancelled must hide the explanation just as a release would.
  game.finger.cancel();
  EXPECT_FALSE(boards[1].explain.bb.isVisible());
}

}  // namespace
}  // namespace rumika::play
