/*
 * Keeps the tutorial battle on its course through one step value, tutorialstorynum, which draw
 * presses, calls, the first discard and the end of a power-up move on. That value decides which
 * tiles the stage holds, what the opponent discards and whether a press is accepted. afterPowerUp,
 * admitsDiscard and grantDiscardMove do not test for the tutorial themselves, so their callers
 * must.
 */
#include "battle/tutorial_script.hpp"

#include "battle/battle_screen.hpp"

namespace rumika::tutorial {
namespace {

using Step = TutorialStep;

/// The one of circles fits no set. The special-move lesson gives it up, from this place in the sorted hand.
constexpr TileCode oddTile = 21;
// Counted from 0. The three 1s from the lessons before sort ahead of 21 and take slots 0 to 2.
constexpr int slotToDiscard = 3;

struct Placement {
  // A lesson with fewer than four tiles leaves entries with these defaults, which write an empty
  // cell to cell 0. Such a lesson therefore cannot place a tile there.
  int cell = 0;
  TileCode code = tile::emptyCell;
};

/// A step that begins when the opponent's turn is over, with the only tiles that its stage holds.
struct Lesson {
  Step step;
  std::array<Placement, 4> tiles;
};

constexpr Lesson ponLesson{Step::callPon, {{{2, 1}, {7, 1}}}};
constexpr Lesson singleLesson{Step::pickSingle, {{{8, 1}}}};
constexpr Lesson blockLesson{Step::pickBlock, {{{8, 24}, {9, 25}, {13, 26}, {14, oddTile}}}};
constexpr Lesson specialMoveLesson{Step::specialMove, {{{14, 23}}}};
constexpr Lesson lastLesson{Step::lastPick, {{{7, 17}, {8, 18}, {9, 19}}}};

/// The white dragon is there to be called, and 11, 12 and 13 make the run that sets off the opponent's skill.
constexpr std::pair<Step, TileCode> discards[]{
    {Step::firstPick, tile::white},   {Step::pickPair, 11},
    {Step::pickSingle, 12},           {Step::pickBlock, 13},
    {Step::discardMove, tile::north}, {Step::lastPick, tile::south}};

// Goes by the step just finished. After the block, a heroine below specialMoveLevel skips to the
// last pick; otherwise the special move comes between, and its discard step reaches the last
// lesson by the default.
const Lesson& nextLesson(const GameRoot& root) {
  switch (root.tutorialstorynum) {
    case Step::watchDiscard:
      return ponLesson;
    case Step::pickPair:
      return singleLesson;
    case Step::pickSingle:
      return blockLesson;
    case Step::pickBlock:
      return root.ruaLV >= specialMoveLevel ? specialMoveLesson : lastLesson;
    default:
      return lastLesson;
  }
}

void PAIchangefunc(GameRoot& root, const Lesson& lesson) {
  root.stagehaiarray.fill(tile::emptyCell);
  for (const auto [cell, code] : lesson.tiles) root.stagehaiarray[cell] = code;
  showChangedStage(root);
}

void moveOn(GameRoot& root, Step step, Frame page) {
  root.tutorialstorynum = step;
  root.tutorialdis.stopAt(page);
}

}  // namespace

void rigQuotas(GameRoot& root) {
  // The closing 1, 4 and 3 match the number of tiles that the single, block and last lessons lay
  // out.
  if (root.inTutorial()) root.tumonorma = {2, 3, 1, 4, 3};
}

void rigDeal(GameRoot& root) {
  if (!root.inTutorial()) return;
  root.stagehaiarray.fill(tile::white);
  root.doranum[0] = tile::green;
  root.doranum[1] = oddTile;
}

void onHandStart(GameRoot& root) {
  if (root.inTutorial()) moveOn(root, Step::firstDraw, "s1");
}

void onCall(GameRoot& root) {
  if (root.atTutorialStep(Step::callPon)) moveOn(root, Step::readAboutPon, "s5");
}

TileCode takeScriptedDiscard(GameRoot& root) {
  for (const auto& [step, discard] : discards) {
    if (!root.atTutorialStep(step)) continue;
    // Left at firstPick, the step would make nextLesson fall to its default and jump to the last
    // lesson instead of the pon.
    if (step == Step::firstPick) root.tutorialstorynum = Step::watchDiscard;
    return discard;
  }
  return tile::none;
}

bool admitsDraw(GameRoot& root) {
  if (!root.inTutorial()) return true;
  switch (root.tutorialstorynum) {
    case Step::firstDraw:
      root.tutorialstorynum = Step::firstPick;
      return true;
    case Step::callPon:
      root.tutorialdis.stopAt("s4");
      return false;
    case Step::readAboutPon:
      // This press only closes the page; the next one draws.
      moveOn(root, Step::pickPair, "none");
      return false;
    case Step::specialMove:
      return false;
    case Step::discardMove:
      // The draw stays shut until SUTEPAIfunc has used up the charge that grantDiscardMove gave.
      return root.RUAskillset[PlayerSkillKind::discardMove] == 0;
    default:
      return true;
  }
}

bool admitsSpecialMove(const GameRoot& root) {
  return !root.inTutorial() || root.tutorialstorynum == Step::specialMove;
}

bool admitsDiscard(GameRoot& root, int handSlot) {
  if (handSlot == slotToDiscard) return true;
  root.tutorialdis.stopAt("s13");
  return false;
}

void afterPowerUp(GameRoot& root) {
  // Chosen before moveOn changes the step that nextLesson reads. The lesson is a constant, so the
  // reference stays valid.
  const Lesson& lesson = nextLesson(root);
  moveOn(root, lesson.step, "none");
  PAIchangefunc(root, lesson);
  root.TUMOgonexttaikifunc(TurnStepCode::skillChance);
  if (lesson.step == Step::callPon) root.tutorialdis.stopAt("s3");
}

void grantDiscardMove(GameRoot& root) {
  root.tutorialstorynum = Step::discardMove;
  ++root.RUAskillset[PlayerSkillKind::discardMove];
  root.ruaSKILLP = 0;
}

}  // namespace rumika::tutorial
