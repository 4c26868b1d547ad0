#include "tools/play/tutorial_steps.hpp"

#include "tools/play/battle_steps.hpp"

namespace rumika::play {
namespace {

void trace(Table& game, const std::vector<Point>& path) {
  game.finger.down(path.front());
  for (const Point place : path) game.finger.moveTo(place);
  game.finger.up(path.back());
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

}  // namespace

Button* nextButton(Table& game) {
  for (Button& button : game.screens.tutorialdis.NEXTbtn) {
    if (button.isVisible()) return &button;
  }
  return nullptr;
}

void copyTheHand(Table& game) {
  const TutorialGuide& guide = game.screens.tutorialdis.guide;
  if (!guide.isVisible()) return game.tap(*nextButton(game));
  if (guide.gesture() != timelines::Gesture::none) return trace(game, timelines::pathOf(guide.gesture()));
  playLastDraw(game);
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
