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

/// What the hand shows between the pages, to a player who closes each lesson.
GALLERY_SCENE(tutorialHand) {
  auto game = waitingToDraw({.opponent = OpponentId::bokujin, .level = 0});
  const TutorialGuide& guide = game.screens.tutorialdis.guide;
  std::set<timelines::Gesture> seen{timelines::Gesture::none};
  followTutorialUntil(game, [&] {
    while (const Button* next = nextButton(game)) game.tap(*next);
    if (seen.insert(guide.gesture()).second) {
      game.tick(64);
      gallery.addCell(game);
    }
    return guide.gesture() == timelines::Gesture::lastPick;
  });
  game.tap(game.board.ps.pais.push[20]);
  game.tick(40);
  gallery.addCell(game);
  gallery.writeSheet("tutorial-hand");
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
