#include "tools/play/tutorial_steps.hpp"

#include "content/timelines/battle_layout.hpp"
#include "tools/play/battle_steps.hpp"

namespace rumika::play {
namespace {

/// The chain that each lesson's stage holds, from the cell where it is begun.
const std::pair<TutorialStep, std::vector<int>> lessonChains[]{
    {TutorialStep::firstPick, {11, 12}}, {TutorialStep::pickPair, {2, 7}},
    {TutorialStep::pickSingle, {8}},     {TutorialStep::pickBlock, {8, 9, 14, 13}},
    {TutorialStep::discardMove, {14}},   {TutorialStep::lastPick, {7, 8, 9}},
};

void trace(Table& game, const std::vector<Point>& path) {
  game.finger.down(path.front());
  for (const Point place : path) game.finger.moveTo(place);
  game.finger.up(path.back());
}

bool tapIfTouchable(Table& game, Clip& control) {
  if (!control.isVisible() || !game.canTouch(control)) return false;
  game.tap(control);
  return true;
}

void playLastDraw(Table& game) {
  LastTumoBoard& board = lastDrawBoard(game);
  if (!board.isPresent()) return;
  if (game.canTouch(board.AGARIENSYUTU.skbtn)) return game.tap(board.AGARIENSYUTU.skbtn);
  if (game.root.swait) return;
  for (auto& candidate : board.pais.p) {
    if (candidate.isFaceDown() && game.canTouch(candidate)) return game.tap(candidate);
  }
}

/// Drags the lesson's chain once the stage has come to rest, or frees the start that a dropped chain has
/// shut out.
void pick(Table& game) {
  const PaiStageBoard& board = game.root.paistage;
  if (board.ps.isPlaying() || board.changeactdis.isPlaying()) return;
  for (const auto& [step, cells] : lessonChains) {
    if (!game.root.atTutorialStep(step)) continue;
    if (game.root.selecnowcount == 0 && !board.ps.pais.withinReach(cells.front())) {
      return trace(game, {layout::cancelControl});
    }
    std::vector<Point> path;
    for (const int cell : cells) path.push_back(layout::stageCell(cell) + Point{0, 12});
    return trace(game, path);
  }
}

/// What a player does with no hand to copy: picks the tiles that the stage holds, takes the lit special move,
/// presses the draw button, calls, or gives up the tile of the lesson.
void actAlone(Table& game) {
  GameRoot& root = game.root;
  // The last draw uses `swait` too, but by then the hand is full.
  if (root.swait && root.tlimitcount < GameRoot::fullHand) return pick(game);
  BattleControlPanel& view = root.battleview;
  for (Clip* control : std::initializer_list<Clip*>{&view.OUGIswindow.ruakill[0], &view.OUGIbtn,
                                                    &view.tumobtn, &view.ponbtn}) {
    if (tapIfTouchable(game, *control)) return;
  }
  const bool armed = root.RUAskillset[PlayerSkillKind::discardMove] > 0;
  if (!armed || !tapIfTouchable(game, root.paistage.ppush[3])) playLastDraw(game);
}

}  // namespace

Button* nextButton(Table& game) {
  for (Button& button : game.screens.tutorialdis.NEXTbtn) {
    if (button.isVisible()) return &button;
  }
  return nullptr;
}

void copyTheHand(Table& game) {
  TutorialHintDisplay& overlay = game.screens.tutorialdis;
  const timelines::Gesture shown = overlay.guide.gesture();
  if (overlay.guide.isVisible() && shown != timelines::Gesture::none) {
    return trace(game, timelines::pathOf(shown));
  }
  if (const Button* next = nextButton(game)) return game.tap(*next);
  if (tapIfTouchable(game, overlay.endbtn)) return;
  actAlone(game);
}

void followTutorialUntil(Table& game, const std::function<bool()>& done) {
  constexpr int patience = 20000;
  game.tickUntil(
      [&] {
        if (!done()) copyTheHand(game);
        return done();
      },
      patience);
}

void finishTutorial(Table& game) {
  Clip& leaveResult = game.screens.battleview.syoubuaridis.backbtn;
  followTutorialUntil(game, [&] {
    if (game.canTouch(leaveResult)) game.tap(leaveResult);
    return !game.root.OP.menubasic.isAt(MenuPage::hidden);
  });
}

}  // namespace rumika::play
