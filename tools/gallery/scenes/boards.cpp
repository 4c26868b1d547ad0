/*
 * Pictures the tile boards: chains on the stage, the hand with its melds, riichi, ron and the last
 * draw. Scenes deal chosen tiles, then play with presses, drags and the battle steps, and write
 * straight into game.root for states that play would be slow to reach. Such values go in before
 * the step or wait that is to show them.
 */
#include "tools/gallery/gallery.hpp"
#include "tools/play/battle_steps.hpp"

namespace rumika {
namespace {

using namespace play;

// Twelve tiles: three runs, a pair of 1z and a lone 2m. Picking 3m makes 13 that wait for 1m or
// 4m.
constexpr std::string_view readyHand = "123m456p789s11z2m";

// Draws a chain and leaves the finger down, so a caller that wants it let go must release. With
// {6, 11, 12} the press is on 6 and the hold ends on 12. The list must not be empty, as its first
// cell is read at once.
void chain(BattleTable& game, std::initializer_list<int> cells) {
  game.press(game.board.ps.pais.push[*cells.begin()]);
  for (const int cell : cells) {
    game.dragTo(game.board.ps.pais.push[cell]);
    game.tick(12);
  }
}

void layMelds(BattleTable& game, const std::array<MeldKind, meldSlotCount>& kinds) {
  GameRoot& root = game.root;
  root.furostarray = kinds;
  // All three arrays get the same tiles, so a slot finds its tile whichever kind it holds: slot 1
  // is 25 as a pon or a kan.
  root.ponasitapai = root.kannasitapai = root.chieasitapai = {tile::red, 25, 13, 7};
  root.doranum[0] = 25;
  root.furocount = meldSlotCount;
  // Called after the fields are set, as it is what puts them on display.
  root.mtihaidisplayfunc();
  game.tick(30);
}

}  // namespace

GALLERY_SCENE(boardsChain) {
  auto game = waitingToDraw({.hand = "345m19p", .discard = "3z", .quotas = {4, 2, 2}});
  // Takes its number from the stage itself, so at least one tile lying there matches it.
  game.root.doranum[0] = game.root.stagehaiarray[3];
  game.tick(40);
  gallery.shoot("boards-resting", game);
  draw(game);
  // Five tiles dealt and quotas of 4 + 2 + 2 make a hand of 13. Three cells are one short of the
  // first quota, so letting go drops the chain, while the drag of four below takes flight.
  chain(game, {6, 11, 12});
  gallery.shoot("boards-chain", game, 2);
  game.release();
  game.tick(20);
  gallery.shoot("boards-dropped", game);
  game.tap(game.board.normadisw.reachbtn);
  game.tick(20);
  gallery.shoot("boards-aside", game);
  game.tap(game.board.normadisw.reachbtn);
  game.tick(20);
  drag(game, {12, 17, 18, 13});
  gallery.strip("boards-flight", game, 9, 3);
  game.tickUntil([&] { return game.board.ps.pais.fallact.isPlaying(); });
  gallery.strip("boards-refill", game, 9, 4);
}

/// From a row's end the chain may go on at the start of the next row.
GALLERY_SCENE(boardsChainWrap) {
  auto game = waitingToDraw({.quotas = {4, 2, 2}});
  draw(game);
  chain(game, {3, 4});
  gallery.shoot("boards-chain-wrap", game, 2);
}

GALLERY_SCENE(boardsNextHand) {
  auto game = waitingToDraw({.hand = "147m147p147s123z"});
  // Enough HP to outlast the unready hand that follows; otherwise no next hand would come.
  game.root.ruaHP = game.root.ruamaxHP = 90000;
  pick(game, "4z");
  game.tickUntil([&] { return game.board.ps.isAt("none"); });
  for (int shot = 0; shot < 2; ++shot, game.tick(2)) gallery.addCell(game);
  game.tickUntil([&] { return game.root.tlimitcount == 0; });
  gallery.strip("boards-next-hand", game, 7, 6);
}

GALLERY_SCENE(boardsSkills) {
  auto game = waitingToDraw({.hand = "345m19p", .quotas = {4, 2, 2}});
  useSpecialMove(game, PlayerSkillKind::tileExchange);
  game.tickUntil([&] { return game.board.changeactdis.isPlaying(); });
  gallery.strip("boards-exchange", game, 9, 7);
  toDraw(game);
  game.board.ps.pais.mekakushifunc(2);
  draw(game);
  chain(game, {6, 11, 12});
  gallery.shoot("boards-blind", game);
}

GALLERY_SCENE(boardsMelds) {
  auto game = waitingToDraw({.hand = "1z"});
  layMelds(game, {MeldKind::pon, MeldKind::closedKan, MeldKind::chi, MeldKind::openKan});
  gallery.shoot("boards-melds", game);
  // Four kans are the widest row, 16 tiles against 14 above. Every field is set anew, so the same
  // table can serve.
  layMelds(game, {MeldKind::closedKan, MeldKind::openKan, MeldKind::closedKan, MeldKind::openKan});
  gallery.shoot("boards-four-kans", game);
}

GALLERY_SCENE(boardsRiichi) {
  auto game = waitingToDraw({.hand = readyHand});
  draw(game);
  game.tick(20);
  gallery.shoot("boards-riichi-offer", game);
  game.tap(game.board.normadisw.reachbtn);
  gallery.strip("boards-riichi", game, 9, 9);
}

GALLERY_SCENE(boardsRon) {
  auto game = waitingToDraw({.hand = readyHand});
  // The 4m completes 234m at once, which gives the ron.
  pickAgainst(game, "3m", "4m");
  game.tickUntil([&] { return game.screens.ronactdis.isPlaying(); });
  gallery.strip("boards-ron-run", game, 9, 3);
  game.tick(30);
  gallery.shoot("boards-ron", game);
}

GALLERY_SCENE(boardsTsumo) {
  auto game = waitingToDraw({.hand = readyHand});
  LastTumoScene& scene = game.screens.lasttumodis;
  game.root.RUAskillset[PlayerSkillKind::lastDrawHint] = 1;
  // The 7z does not complete the hand, so play goes on to the last draw.
  pickAgainst(game, "3m", "7z");
  game.tickUntil([&] { return scene.isAt("s2"); });
  gallery.strip("boards-last-draw-intro", game, 12, 18);
  turnCandidate(game, Luck::miss);
  game.tick(20);
  gallery.shoot("boards-last-draw", game);
  turnCandidate(game, Luck::hit);
  game.root.haiteiflug = true;
  game.tick(30);
  gallery.shoot("boards-last-draw-hit", game);
  game.tick(120);
  gallery.shoot("boards-tsumo", game);
}

GALLERY_SCENE(boardsFailure) {
  auto game = waitingToDraw({.hand = readyHand});
  const LastTumoBoard& board = lastDrawBoard(game);
  pickAgainst(game, "3m", "7z");
  toLastDraw(game);
  // Both are set before the miss is turned, as the video offer follows from it.
  game.root.videoadok = true;
  game.root.tumochancecount = 1;
  turnCandidate(game, Luck::miss);
  game.tick(70);
  gallery.shoot("boards-video-offer", game);
  game.tap(board.dougadis.nobtn);
  game.tick(100);
  gallery.shoot("boards-last-draw-failed", game);
}

}  // namespace rumika
