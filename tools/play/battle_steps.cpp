/*
 * Plays battle hands on a Table through touches, and writes the root's fields directly where a
 * hand is to be arranged rather than played. The touching steps wait through tickUntil for the
 * state they need, act, and mostly wait again for a sign that the act took effect. A hand runs
 * from toDraw over pick and opponentDiscards to playOnUntil, which carries it to its end. rig
 * replaces the hand that is waiting, and BattleTable's constructor chains the menu steps, toDraw
 * and rig.
 */
#include "tools/play/battle_steps.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "tools/play/tiles.hpp"

namespace rumika::play {
namespace {

StageGridBoard& stageGrid(Table& game) {
  return game.screens.paistage.ps.pais;
}

// The button alone is not enough: it counts as lit only while both presentations are back at 1, so
// a draw is not tried under a banner.
bool drawIsLit(Table& game) {
  const BattleControlPanel& view = game.screens.battleview;
  return view.tumobtn.isOn() && view.mojiensyutu.isAt(1) && view.ougihatudoudis.isAt(1);
}

bool takesCandidate(Table& game) {
  return lastDrawBoard(game).isPresent() && !game.root.swait;
}

/// The first face-down candidate with this luck, or with the other when there is none.
int candidateWith(Table& game, Luck luck) {
  int found = -1;
  // Runs downwards, so that a lower match replaces a higher one, while a candidate of the other
  // luck is kept only if nothing was found yet. With hits at 1 and 3 and a miss at 4, asking for a
  // hit gives 4, then 3, then 1.
  for (int place = GameRoot::candidateCount - 1; place >= 0; --place) {
    const bool asWanted = game.root.TOUHItumo6paiarray[place] == (luck == Luck::hit);
    if (lastDrawBoard(game).pais.p[place].isFaceDown() && (asWanted || found < 0)) found = place;
  }
  if (found < 0) throw std::runtime_error("no candidate is face down");
  return found;
}

// Threes first, then the remainder as a last quota: 7 tiles give 3, 3, 1, and 0 tiles give an
// empty list.
std::vector<int> quotasFor(int tiles) {
  std::vector<int> sizes(tiles / 3, 3);
  if (tiles % 3 > 0) sizes.push_back(tiles % 3);
  return sizes;
}

}  // namespace

void toDraw(Table& game) {
  game.tickUntil([&] { return drawIsLit(game); });
}

void draw(Table& game) {
  game.tapWhenReady(game.screens.battleview.tumobtn);
  // The press itself has to set swait, as no tick passes before this check; the opening motion is
  // waited for afterwards.
  if (!game.root.swait) throw std::runtime_error("the draw has opened no pick");
  game.tickUntil([&] { return !game.screens.paistage.ps.isPlaying(); });
}

void drag(Table& game, const std::vector<int>& cells) {
  // Only the first cell is waited for. A later cell that is out of reach makes dragTo throw in the
  // middle of the drag, and an empty list has no front to begin with.
  game.tickUntil([&] { return game.canTouch(stageGrid(game).push[cells.front()]); });
  game.press(stageGrid(game).push[cells.front()]);
  for (std::size_t link = 1; link < cells.size(); ++link) game.dragTo(stageGrid(game).push[cells[link]]);
  game.release();
}

void layStage(Table& game, std::string_view tiles) {
  int cell = 0;
  for (const TileCode code : parseTiles(tiles)) {
    // The checked access throws when more tiles are given than the stage has cells.
    game.root.stagehaiarray.at(cell) = code;
    game.root.stagepaiwritefunc(cell++);
  }
}

void pick(Table& game, std::string_view tiles) {
  layStage(game, tiles);
  if (!game.root.swait) draw(game);
  game.tickUntil([&] { return !game.screens.paistage.ps.isPlaying(); });
  std::vector<int> cells(game.root.selectablecount);
  std::iota(cells.begin(), cells.end(), 0);
  drag(game, cells);
}

void opponentDiscards(Table& game, std::string_view discard) {
  GameRoot& root = game.root;
  // Counted before the wait, since a longer list is the only sign that the opponent has discarded.
  const std::size_t discards = root.tekisutepaipai.size();
  game.tickUntil([&] { return root.fallloopjudgefunc(); });
  // Takes the whole pool away and leaves all counts at zero, so that the four copies set next are
  // all that can be drawn from it.
  const TileCounts pool = std::exchange(root.allhaiarray, {});
  root.allhaiarray[parseTile(discard)] = 4;
  game.tickUntil([&] { return root.tekisutepaipai.size() > discards; });
  // Puts the saved counts back whole, so what was taken from the narrow pool meanwhile does not
  // show in them.
  root.allhaiarray = pool;
  // A ready hand has had its candidates dealt meanwhile, from that narrow pool.
  if (root.tempaiflag) root.lastTUMOsetfunc();
}

void pickAgainst(Table& game, std::string_view tiles, std::string_view discard) {
  pick(game, tiles);
  opponentDiscards(game, discard);
}

void useSpecialMove(Table& game, PlayerSkillKind kind) {
  GameRoot& root = game.root;
  BattleControlPanel& view = game.screens.battleview;
  for (int slot = 0; slot < view.OUGIswindow.ruakill.size(); ++slot) {
    for (int choice = 0; choice < std::ssize(skillSlots[slot].candidates); ++choice) {
      if (skillSlots[slot].candidates[choice].kind != kind) continue;
      // Selection, use and gauge are written before kanablejudge runs, and that before the wait
      // for the button, so the judgement sees the move as available.
      root.RUAALLskillselected[slot] = choice;
      ++root.RUAALLskillcount[kind];
      root.ruaSKILLP = maxSkillPoints;
      root.kanablejudge(CallCheck::kansOnly);
      game.tapWhenReady(view.OUGIbtn);
      game.tickUntil([&] { return !view.OUGIswindow.isPlaying(); });
      game.tap(view.OUGIswindow.ruakill[slot]);
      return;
    }
  }
}

LastTumoBoard& lastDrawBoard(Table& game) {
  return game.screens.lasttumodis.lasttumo3;
}

void toLastDraw(Table& game) {
  game.tickUntil([&] { return takesCandidate(game) && game.canTouch(lastDrawBoard(game).pais.p[0]); });
}

void turnCandidate(Table& game, Luck luck) {
  game.tickUntil([&] { return takesCandidate(game); });
  // Remembered before the tap: a miss shows as a lower count, a hit as agattaflug, and either ends
  // the wait.
  const int chances = game.root.tumochancecount;
  game.tapWhenReady(lastDrawBoard(game).pais.p[candidateWith(game, luck)]);
  game.tickUntil([&] { return game.root.agattaflug || game.root.tumochancecount < chances; });
}

void playOnUntil(Table& game, const std::function<bool()>& done, Luck luck) {
  LastTumoBoard& board = lastDrawBoard(game);
  const std::initializer_list<Clip*> waysOn{&game.screens.ronactdis.skipbtn, &board.AGARIENSYUTU.skbtn,
                                            &board.dougadis.nobtn, &board.damedis.returnbtn,
                                            &game.screens.shutterensyutu.okbtn};
  game.tickUntil([&] {
    // Asked before anything is tapped, because done may wait for one of these very controls:
    // toWinPresentation stops at the OK button that the loop below would press.
    if (done()) return true;
    if (takesCandidate(game)) {
      Clip& candidate = board.pais.p[candidateWith(game, luck)];
      if (game.canTouch(candidate)) game.tap(candidate);
    }
    for (Clip* control : waysOn) {
      if (game.canTouch(*control)) game.tap(*control);
    }
    // Asked again so that a tap which fulfils it ends the wait without a further tick.
    return done();
  });
}

void toWinPresentation(Table& game) {
  playOnUntil(game, [&] { return game.canTouch(game.screens.shutterensyutu.okbtn); });
}

void finishHand(Table& game, Luck luck) {
  // tlimitcount is the number of tiles in the hand, so zero tells the first draw of a new hand
  // from a later draw of this one.
  const auto nextHandWaits = [&] { return game.root.tlimitcount == 0 && drawIsLit(game); };
  playOnUntil(
      game, [&] { return nextHandWaits() || showsResult(game); }, luck);
}

bool showsResult(Table& game) {
  const Clip& board = game.screens.battleview.syoubuaridis;
  // A board still at 1 has not begun, and one that is playing has not finished; neither counts as
  // shown.
  return !board.isAt(1) && !board.isPlaying();
}

void leaveResult(Table& game) {
  BattleResultBoard& board = game.screens.battleview.syoubuaridis;
  if (!board.rwdis.isAt(1)) game.tapWhenReady(board.rwdis.nobtn);
  follow(game, board.backbtn);
}

std::vector<int> quotas(const Table& game) {
  const std::vector<int>& queue = game.root.tumonorma;
  // Stops at the first filler that rig or the game has put behind the real quotas; without one the
  // whole queue is returned.
  return {queue.begin(), std::find(queue.begin(), queue.end(), GameRoot::noQuota)};
}

void rig(Table& game, const Rig& hand) {
  GameRoot& root = game.root;
  root.allmochihaiarray = countTiles(hand.hand);
  // Set before the default quotas are worked out, as they cover what the hand still lacks: a hand
  // of 6 leaves 7 tiles, hence 3, 3, 1.
  root.tlimitcount = static_cast<int>(parseTiles(hand.hand).size());
  root.mochihaiseirtifunc();
  root.mtihaidisplayfunc();

  root.tumonorma = hand.quotas.empty() ? quotasFor(GameRoot::fullHand - root.tlimitcount) : hand.quotas;
  // One entry longer than a full hand, so that even quotas of one tile each leave a filler at the
  // end.
  root.tumonorma.resize(GameRoot::fullHand + 1, GameRoot::noQuota);

  root.tekisutepaipai = parseTiles(hand.discard);
  root.tekisutepaipai.resize(GameRoot::fullHand, tile::none);
  root.battleview.sutepais.stopAt("none");
  root.battleview.sutepais.stopAt("normal");

  layStage(game, hand.stage);
  // Comes last, so that the wait for the draw is entered with hand, quotas, discards and stage
  // already in place.
  root.TUMOgonexttaikifunc(TurnStepCode::waitForDraw);
}

BattleTable::BattleTable(const BattleSetup& setup)
    : Table({.seed = setup.seed,
             .save = saveWith(atProgress(setup.level, 12)),
             .language = std::string(setup.language)}) {
  toMainPage(*this);
  startFreeBattle(*this, setup.opponent);
  toDraw(*this);
  // A setup with at most a stage bypasses rig, whose defaults would clear the hand and the
  // discards and replace the dealt quotas with threes.
  if (setup.hand.empty() && setup.discard.empty() && setup.quotas.empty()) {
    layStage(*this, setup.stage);
  } else {
    // Filled by position, so the order must stay that of Rig's members; two swapped string views
    // would still compile.
    rig(*this, {setup.hand, setup.discard, setup.quotas, setup.stage});
  }
}

}  // namespace rumika::play
