#include <set>

#include "tools/gallery/gallery.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/tutorial_steps.hpp"

namespace rumika::play {
namespace {

constexpr int settleTicks = 100;

void shootPage(Gallery& gallery, Table& game) {
  game.tick(settleTicks);
  const int frame = game.root.tutorialdis.currentFrame();
  gallery.shoot((frame < 10 ? "tutorial-0" : "tutorial-") + std::to_string(frame), game);
}

}  // namespace

GALLERY_SCENE(tutorialPages) {
  auto game = waitingToDraw({.opponent = OpponentId::bokujin, .level = 2});
  Clip& overlay = game.root.tutorialdis;
  std::set<int> seen{1};
  followTutorialUntil(game, [&] {
    while (seen.insert(overlay.currentFrame()).second) {
      shootPage(gallery, game);
      // The two pages that answer a mistake.
      if (overlay.isAt(17)) game.tap(game.view.tumobtn);
      if (overlay.isAt(52)) game.tap(game.board.ppush[0]);
    }
    return overlay.isAt(37);
  });
}

/// What a player who closes each lesson's pages meets at each step: no hand, only the stage and what is lit.
GALLERY_SCENE(tutorialAlone) {
  auto game = waitingToDraw({.opponent = OpponentId::bokujin, .level = 0});
  const Clip& overlay = game.root.tutorialdis;
  std::set<TutorialStep> seen;
  followTutorialUntil(game, [&] {
    const bool stageAtRest = !game.board.ps.isPlaying() && !game.board.changeactdis.isPlaying();
    const bool awaited = game.root.swait ? stageAtRest : game.view.tumobtn.isOn();
    if (overlay.isAt(1) && awaited && seen.insert(game.root.tutorialstorynum).second) {
      game.tick(64);
      gallery.addCell(game);
    }
    return game.root.atTutorialStep(TutorialStep::lastPick) && game.root.swait && stageAtRest;
  });
  gallery.writeSheet("tutorial-alone");
}

/// The pages that stay up for a player who goes on before reading them: one picked before the stage came to
/// rest, and the win's page after OK.
GALLERY_SCENE(tutorialReadLate) {
  auto game = waitingToDraw({.opponent = OpponentId::bokujin, .level = 0});
  game.tap(game.view.tumobtn);
  drag(game, {12, 13});
  game.tickUntil([&] { return game.root.tutorialdis.isAt("s2"); });
  game.tick(30);
  gallery.shoot("tutorial-late-pick", game);
  followTutorialUntil(game, [&] { return game.root.tutorialdis.isAt("s9"); });
  game.tick(settleTicks);
  game.tap(game.screens.shutterensyutu.okbtn);
  game.tick(60);
  gallery.shoot("tutorial-late-blow", game);
  game.tickUntil([&] { return showsResult(game); });
  gallery.shoot("tutorial-late-result", game);
}

GALLERY_SCENE(tutorialDiscardHint) {
  auto game = waitingToDraw({.hand = "2355m479p1z", .discard = "5m"});
  useSpecialMove(game, PlayerSkillKind::discardMove);
  toDraw(game);
  shootPage(gallery, game);
}

}  // namespace rumika::play
