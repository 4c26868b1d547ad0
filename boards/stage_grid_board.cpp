/*
 * Turns touches on the cells into a chain kept in the root. Entering a cell moves the chain's head
 * and may join its tile; the tile that fills the quota commits the chain, while a release or an
 * empty cell drops it. After each touch that is acted on, showChain redraws the guide and the
 * reminder.
 */
#include "boards/stage_grid_board.hpp"

#include <cstdlib>

namespace rumika {

StageGridBoard::StageGridBoard(Clip& parent) : GameClip(parent, "pais") {
  on(1, [this] {
    for (int cell = 0; cell < push.size(); ++cell) {
      push[cell].onEnter([this, cell] { numtouchfunc(cell); });
      push[cell].onRelease([this] { numoutfunc(); });
    }
    cancelbtn.onRelease([this] { freeStart(); });
  });
}

void StageGridBoard::normaldropfuncfunc(int cell) {
  p[cell].playFrom("ndrop");
  // The cell above may have to wait a pass for its own tile, and must not show this one meanwhile.
  if (cell >= StageRecord::stageSide) normalnothingfuncfunc(cell - StageRecord::stageSide);
}

void StageGridBoard::doraactionfunc(int cell) {
  if (!p[cell].pai.isAt("nothing")) p[cell].playFrom("doradis");
}

void StageGridBoard::mekakushifunc(int row) {
  if (row > 0) return Ecover[row].playFrom(2);
  for (Clip& blind : Ecover) blind.stopAt(1);
}

void StageGridBoard::showChain() {
  const GameRoot& game = root();
  // No tile is chained, yet lastpush still ties the next start to the old head, until freeStart
  // clears it.
  const bool startBound = game.swait && game.selecnowcount == 0 && game.lastpush != StageRecord::noCell;
  cancelbtn.reminder.stopAt(startBound ? 2 : 1);
  guide.follow();
}

int StageGridBoard::liftChainedTile(TileCode code) {
  for (int cell = 0; cell < p.size(); ++cell) {
    const bool chained = root().stagehaistatesarray[cell] == StageCellState::picked;
    // Skipping emptied cells lets two chained tiles of the same code lift from two different
    // cells.
    if (!chained || root().stagehaiarray[cell] != code || p[cell].pai.isAt("nothing")) continue;
    normalnothingfuncfunc(cell);
    return cell;
  }
  // With no match, the flight still gets a starting place, the middle cell.
  return p.size() / 2;
}

// Neighbours are told by their numbers alone, so a chain may run from the end of a row into the next.
bool StageGridBoard::withinReach(int cell) const {
  const int head = root().lastpush;
  // From head 7, the reach is cells 2, 6, 7, 8 and 12.
  const int distance = std::abs(cell - head);
  return head == StageRecord::noCell || distance <= 1 || distance == StageRecord::stageSide;
}

void StageGridBoard::numtouchfunc(int cell) {
  GameRoot& game = root();
  // Here swait must be true for touches to count, the reverse of LastPickBoard.
  if (!game.swait || !withinReach(cell)) return;
  // The head also moves onto a cell already picked, so a drag can go back along its chain.
  game.lastpush = cell;
  if (game.stagehaiarray[cell] >= tile::emptyCell) {
    dropChain(CancelLook::blocked);
  } else if (game.stagehaistatesarray[cell] == StageCellState::normal &&
             game.selecnowcount <= game.selectablecount) {
    join(cell);
  }
  showChain();
}

void StageGridBoard::numoutfunc() {
  if (root().swait) dropChain(CancelLook::letGo);
  showChain();
}

void StageGridBoard::freeStart() {
  cancelbtn.stopAt(CancelLook::normal);
  root().lastpush = StageRecord::noCell;
  root().doraacthanteifunc();
  showChain();
}

void StageGridBoard::join(int cell) {
  GameRoot& game = root();
  game.stagehaistatesarray[cell] = StageCellState::picked;
  // Filled from index 1, which TumoMoveAnime relies on when it counts down.
  game.selecthaiarray[++game.selecnowcount] = game.stagehaiarray[cell];
  p[cell].playFrom("select");
  game.lastselectcountdisfunc();
  game.soundplayerfunction(SoundCue::clack);
  // With a quota of 3, the first two tiles only mark the guide and the third commits.
  if (game.selecnowcount < game.selectablecount) return guide.markJoined(cell);
  game.haipaihanasifunc(ChainEnd::commit);
}

void StageGridBoard::dropChain(CancelLook look) {
  root().haipaihanasifunc(ChainEnd::drop);
  cancelbtn.stopAt(look);
}

}  // namespace rumika
