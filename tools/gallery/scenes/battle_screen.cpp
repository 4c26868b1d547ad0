/*
 * Pictures the battle screen at rest, through a turn, with its choosers open, during cut-ins and
 * as damage lands. Each scene takes fresh tables from waitingToDraw and drives them with the
 * battle steps. It then shoots a still, strips a run of frames, or gathers cells that one
 * writeSheet puts out together. Within a scene the steps build on one another, so their order
 * matters.
 */
#include "tools/gallery/gallery.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/crowded_screen.hpp"

namespace rumika::play {
namespace {

constexpr std::array opponents{OpponentId::bokujin, OpponentId::yumcha, OpponentId::saru, OpponentId::syumai,
                               OpponentId::ramow};
constexpr int settleTicks = 90;

/// Plays a turn whose discard is the third of its kind, as far as the cut-in that this brings.
void provokeSkill(BattleTable& game) {
  // The two 5m laid down here and the 5m thrown below make the three that bring the cut-in.
  rig(game, {.hand = "2389m", .discard = "55m"});
  pick(game);
  opponentDiscards(game, "5m");
  game.tickUntil([&] { return game.view.skillANIME.jinbutucutin.isPlaying(); });
}

}  // namespace

GALLERY_SCENE(battles) {
  for (const OpponentId opponent : opponents) {
    auto game = waitingToDraw({.opponent = opponent});
    // The bokujin table is pictured as dealt; the others first play a pick through to the next
    // draw.
    if (opponent != OpponentId::bokujin) {
      pick(game);
      toDraw(game);
    }
    game.tick(settleTicks);
    gallery.shoot("battle-opponent-" + std::to_string(numberOf(opponent)), game);
  }
}

GALLERY_SCENE(battleTurn) {
  auto game = waitingToDraw({.hand = "2389m", .discard = "1z9s"});
  draw(game);
  game.tick(30);
  gallery.shoot("battle-pick", game);
  pick(game);
  opponentDiscards(game, "7p");
  gallery.strip("battle-discard", game, 9, 3);
  toDraw(game);
  gallery.strip("battle-wait", game, 9, 7);
}

GALLERY_SCENE(battleBusy) {
  auto game = waitingToDraw({.opponent = OpponentId::syumai});
  crowdScreen(game);
  gallery.shoot("battle-busy", game, 2);

  RoundInfoPanel& info = game.view.windows.naiyou;
  // Naming const Clip* lets pointers to different clip types share one list; bare braces would
  // need them all alike.
  for (const Clip* lamp :
       std::initializer_list<const Clip*>{&game.view.tekiskill[0], &game.view.tekiskill[1],
                                          &game.view.tekiskill[2], &info.stbtn1, &info.stbtn2}) {
    game.press(*lamp);
    game.tick(20);
    // Taken before the release, so the cell shows what holding the lamp down brings up.
    gallery.addCell(game);
    game.release();
  }
  gallery.writeSheet("battle-help");
}

GALLERY_SCENE(battleChoosers) {
  // Both choosers need more than one choice: the 3m fits 12, 24 and 45 in m, and 2222p and 1111z
  // are two kans.
  auto game = waitingToDraw({.hand = "1245m2222p1111z", .discard = "3m"});
  game.tap(game.view.chiebtn);
  game.tick(20);
  gallery.shoot("battle-chi-chooser", game);
  // The chi is cancelled rather than taken, which leaves the hand whole for the kan chooser.
  game.tap(game.view.textpannel.cancelbtn2);
  game.tap(game.view.kannbtn);
  game.tick(20);
  gallery.shoot("battle-kan-chooser", game);
}

GALLERY_SCENE(battleSpecialMoves) {
  auto game = waitingToDraw({.hand = "2389m"});
  game.root.ruaSKILLP = 6400;
  game.root.RUAALLskillcount = {{4, 2, 13, 1, 1, 0, 3, 1, 2, 120}};
  for (int choice = 0; choice < 4; ++choice) {
    // Set while the window is shut, so each opening starts from the new choice.
    game.root.RUAALLskillselected.fill(choice);
    game.tap(game.view.OUGIbtn);
    game.tick(settleTicks);
    gallery.addCell(game);
    game.tap(game.view.OUGIswindow.backbtn);
  }
  gallery.writeSheet("battle-special-moves");
  useSpecialMove(game, PlayerSkillKind::doubleAttack);
  gallery.strip("battle-activation", game, 12, 4);
}

GALLERY_SCENE(battleCutins) {
  // Leaves out bokujin by position, so bokujin has to stay first in the array.
  for (const OpponentId opponent : std::span(opponents).subspan(1)) {
    auto game = waitingToDraw({.opponent = opponent});
    provokeSkill(game);
    game.tick(65);
    gallery.addCell(game);
  }
  gallery.writeSheet("battle-cutins");

  auto game = waitingToDraw();
  provokeSkill(game);
  gallery.strip("battle-cutin", game, 16, 7);
}

GALLERY_SCENE(battleDamage) {
  // With the 4z this is 13 tiles without a pair or a run, so the hand ends unready and the player
  // takes the damage.
  auto game = waitingToDraw({.hand = "147m258p369s123z", .opponent = OpponentId::saru});
  pick(game, "4z");
  game.tickUntil([&] { return game.view.SDensyutu.ruadamagedis.isPlaying(); });
  gallery.strip("battle-damage-taken", game, 9, 10);

  finishHand(game);
  // Rigged only once the first hand is over. The 3p makes 123456789m 11s 23p, ready for 1p or 4p.
  rig(game, {.hand = "123456789m11s2p"});
  pick(game, "3p");
  playOnUntil(game, [&] { return game.view.SDensyutu.tekidamagedis.isPlaying(); });
  gallery.strip("battle-damage-dealt", game, 9, 10);
}

/// A pon that fills the hand without making it ready. The pick pop-up stays up, empty, as no pick is left,
/// and shows the next hand's first pick over its round banner.
GALLERY_SCENE(battleCallNotReady) {
  // Twelve tiles and the called 7z make 13, so the hand is full without a pick.
  auto game = waitingToDraw({.hand = "147m258p369s1z77z", .discard = "7z", .opponent = OpponentId::saru});
  game.tap(game.view.ponbtn);
  game.tickUntil([&] { return game.view.SDensyutu.ruadamagedis.isPlaying(); });
  gallery.strip("battle-call-not-ready", game, 9, 10);
}

}  // namespace rumika::play
