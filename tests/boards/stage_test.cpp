/*
 * Drives the stage of 25 cells by finger: how a chain grows, when it is dropped or committed, and
 * how the tiles then fly and the columns refill. The stage is five cells wide, so a step of 1 goes
 * sideways and a step of 5 goes up or down. Frames that stand for a cell are its index plus one. A
 * chain lives in the root's cell states, while the grid, its guide and its cancel control only
 * show it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "content/timelines/battle_layout.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/tiles.hpp"

namespace rumika {
namespace {

using namespace play;
using testing::ElementsAre;
using testing::IsEmpty;
using CancelLook = StageGridBoard::CancelLook;

/// A pick of four that stands open, on a stage whose tiles all differ.
class Stage : public testing::Test {
 protected:
  Stage() {
    game.root.doranum[0] = parseTile("1m");
    draw(game);
  }

  /// Takes the finger from cell to cell by way of the sky, so that it enters no others.
  void hopOver(const std::vector<int>& cells) {
    for (const int cell : cells) {
      // Cancelled rather than released, because a release below the quota drops the chain.
      game.finger.cancel();
      game.press(grid.push[cell]);
    }
  }

  std::vector<int> chained() const {
    std::vector<int> cells;
    for (int cell = 0; cell < GameRoot::stageCells; ++cell) {
      // Listed by cell index, whatever order the chain took them in.
      if (game.root.stagehaistatesarray[cell] == StageCellState::picked) cells.push_back(cell);
    }
    return cells;
  }

  std::ptrdiff_t tilesOnShow(TileCode code) const {
    return std::count_if(grid.p.begin(), grid.p.end(), [&](const PaiCellDisplay& cell) {
      return cell.pai.p5.isVisible() && cell.pai.shownTile() == code;
    });
  }

  // Cells 0 to 8 hold the characters, 9 to 17 the bamboo and 18 to 24 the circles. With no tile
  // repeated, a tile code identifies its cell.
  BattleTable game = waitingToDraw({.quotas = {4, 3, 3, 3}, .stage = "123456789m123456789s1234567p"});
  StageGridBoard& grid = game.board.ps.pais;
};

TEST_F(Stage, ChainsNeighboursAcrossRowEndsButNeverDiagonals) {
  // From 4 the cells 8 and 10 are refused, while 5 is taken although it begins the next row. From
  // 5 the diagonal 11 is refused and 10, straight below, is taken.
  hopOver({4, 8, 10, 5, 11, 10});
  EXPECT_THAT(chained(), ElementsAre(4, 5, 10));
  EXPECT_EQ(game.board.normadisw.win.selectnowdis.shown(), 3);
}

TEST_F(Stage, AChainBranchesFromACellThatIsPassedAgain) {
  hopOver({7, 8, 12});
  EXPECT_THAT(chained(), ElementsAre(7, 8));
  // 12 lies below 7 but not next to 8. Passing 7 again makes it the head, and from there 12 can be
  // taken.
  hopOver({7, 12});
  EXPECT_THAT(chained(), ElementsAre(7, 8, 12));
  EXPECT_TRUE(grid.guide.head.isAt(12 + 1));
  EXPECT_TRUE(grid.guide.mark[2].isAt(12 + 1));
}

TEST_F(Stage, TheGuidePointsAtEveryCellThatTheChainMayTakeNext) {
  // Each arrow lies nearer to the cell that it leads to than to any other.
  const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const auto pointedAt = [&](int head) {
    DrawList quads;
    drawTree(grid.guide.head, quads);
    std::set<int> cells;
    for (const Quad& quad : quads) {
      const Point centre = (quad.corners[0].position + quad.corners[2].position) * 0.5F;
      int nearest = 0;
      for (int cell = 1; cell < GameRoot::stageCells; ++cell) {
        if (distance(centre, layout::stageCell(cell)) < distance(centre, layout::stageCell(nearest))) {
          nearest = cell;
        }
      }
      // Quads nearest to the head itself are not arrows to another cell.
      if (nearest != head) cells.insert(nearest);
    }
    return cells;
  };
  for (int head = 0; head < GameRoot::stageCells; ++head) {
    game.press(grid.push[head]);
    std::set<int> next;
    for (const int step : {-5, -1, 1, 5}) {
      // Only the ends of the stage limit a step, not the ends of a row: cell 4 leads to 3, 5 and
      // 9, and cell 0 to 1 and 5.
      if (head + step >= 0 && head + step < GameRoot::stageCells) next.insert(head + step);
    }
    EXPECT_EQ(pointedAt(head), next) << head;
    game.release();
    // The release drops a chain of one and binds the next start to it. The cancel control lifts
    // that, so that any cell can be the next head.
    game.tap(grid.cancelbtn);
  }
}

TEST_F(Stage, ADroppedChainBindsTheNextStartUntilTheCancelControlFreesIt) {
  drag(game, {0, 1});
  EXPECT_THAT(chained(), IsEmpty());
  EXPECT_TRUE(grid.cancelbtn.isAt(CancelLook::letGo));
  EXPECT_TRUE(grid.cancelbtn.reminder.isAt(2));
  EXPECT_TRUE(grid.cancelbtn.plaque.isAt(2));
  EXPECT_TRUE(grid.guide.padlock.isAt(1 + 1));
  EXPECT_FALSE(grid.guide.mark[0].count.isVisible());
  // The padlock sits on cell 1, where the dropped chain ended, and 24 is not its neighbour.
  hopOver({24});
  EXPECT_THAT(chained(), IsEmpty());

  game.release();
  game.tap(grid.cancelbtn);
  EXPECT_TRUE(grid.cancelbtn.isAt(CancelLook::normal));
  EXPECT_TRUE(grid.guide.padlock.isAt(StageRecord::noCell + 1));
  EXPECT_TRUE(grid.p[0].isAt("doradis"));
  hopOver({24});
  EXPECT_THAT(chained(), ElementsAre(24));
}

TEST_F(Stage, ANewChainPutsTheReminderOutButOnlyTheCancelControlResetsItself) {
  drag(game, {0, 1});
  hopOver({2});
  EXPECT_TRUE(grid.cancelbtn.reminder.isAt(1));
  EXPECT_TRUE(grid.cancelbtn.isAt(CancelLook::letGo));
}

TEST_F(Stage, AReleaseOnTheCancelControlKeepsTheChain) {
  game.press(grid.push[20]);
  game.dragTo(grid.cancelbtn);
  game.release();
  // Cells 4 and 20 lie in opposite corners. Taking both shows that the control kept the chain and
  // also freed the next cell from having to be a neighbour.
  hopOver({4});
  EXPECT_THAT(chained(), ElementsAre(4, 20));
}

TEST_F(Stage, AnEmptyOrBlockedCellDropsTheChain) {
  for (const TileCode marker : {tile::emptyCell, tile::obstacle}) {
    game.root.stagehaiarray[2] = marker;
    // The second round starts here without a tap on the cancel control, so a blocked chain must
    // not keep cell 1 from starting another.
    hopOver({1});
    ASSERT_THAT(chained(), ElementsAre(1));
    hopOver({2});
    EXPECT_THAT(chained(), IsEmpty());
    EXPECT_TRUE(grid.cancelbtn.isAt(CancelLook::blocked));
  }
}

TEST_F(Stage, CommitsAtTheQuotaAndTakesNothingMore) {
  // The fourth cell fills the quota of 4, so 4 and 9 come too late.
  drag(game, {0, 1, 2, 3, 4, 9});
  game.tap(grid.push[3]);
  EXPECT_THAT(chained(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(game.root.allmochihaiarray, countTiles("1234m"));
}

TEST_F(Stage, TilesFlyLastFirstFromTheirCellsIntoTheHand) {
  TumoMoveAnime& flight = game.board.tumomove;
  const int whooshes = game.timesHeard(SoundCue::whoosh);
  drag(game, {0, 1, 2, 3});
  game.tick(13);
  EXPECT_EQ(game.board.mochipais.mpai.mpai[0].pai.shownTile(), parseTile("4m"));
  EXPECT_EQ(flight.pai.shownTile(), parseTile("3m"));
  EXPECT_EQ(tilesOnShow(parseTile("3m")), 0);
  EXPECT_EQ(tilesOnShow(parseTile("2m")), 1);

  // One tick to start and 11 for each of the four tiles make 45. After 13 ticks the 4 has landed
  // and the 3 is in the air.
  EXPECT_EQ(13 + game.tickUntil([&] { return !flight.isPlaying(); }), 1 + 4 * 11);
  EXPECT_EQ(game.timesHeard(SoundCue::whoosh) - whooshes, 4);
  EXPECT_EQ(game.board.mochipais.mpai.mpai[0].pai.shownTile(), parseTile("1m"));
}

TEST_F(Stage, AFallingTileIsNeverSeenTwice) {
  // The first column loses its second and fourth cells, with the 2 of bamboo between them.
  const TileCode between = parseTile("2s");
  // None are left to deal, so the refill cannot bring a second 2 of bamboo and spoil the count.
  game.root.allhaiarray[between] = 0;
  game.root.selectablecount = 2;
  hopOver({15});
  game.finger.cancel();
  game.tap(grid.cancelbtn);
  hopOver({5});

  game.tickUntil([&] { return grid.fallact.isPlaying(); });
  const int ticks = game.tickUntil([&] {
    EXPECT_EQ(tilesOnShow(between), 1);
    return !grid.fallact.isPlaying();
  });
  // Two gaps in one column take two passes of 17 ticks.
  EXPECT_EQ(ticks, 2 * 17);
  for (int cell = 0; cell < GameRoot::stageCells; ++cell) {
    EXPECT_TRUE(grid.p[cell].pai.p5.isVisible()) << cell;
    EXPECT_EQ(grid.p[cell].pai.shownTile(), game.root.stagehaiarray[cell]) << cell;
  }
}

TEST_F(Stage, TilesUnderABlindCanBePicked) {
  grid.mekakushifunc(2);
  game.tick(30);
  drag(game, {10, 11, 12, 13});
  EXPECT_EQ(game.root.allmochihaiarray, countTiles("2345s"));
}

}  // namespace
}  // namespace rumika
