/*
 * Plays single turns of a battle on a rigged table and checks the game's state after them.
 * `waitingToDraw` sets up hand, quotas and stage, then a pick takes tiles and the game runs on to
 * the next draw or to the end of the hand. Tiles are compared by code, so expected values are
 * either parsed from tile notation or written as numbers.
 */
#include <numeric>

#include "tests/battle/hands.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Reads one column downwards from cell `top`. The stage is five cells wide, so stepping by 5 stays
// in the column: from cell 15 it reads cells 15 and 20.
std::vector<TileCode> column(const Table& game, int top) {
  std::vector<TileCode> tiles;
  for (int cell = top; cell < GameRoot::stageCells; cell += 5) tiles.push_back(game.root.stagehaiarray[cell]);
  return tiles;
}

TEST(Turn, SortsThePickIntoTheHandAndPaysBothGauges) {
  auto game = waitingToDraw({.hand = "7z1m1s5z", .quotas = {4, 1, 4}, .opponent = OpponentId::ramow});
  playTurn(game, "1z5m1m6z", "9p");

  // The three dragons have the codes 10, 20 and 30 but sort behind the winds, so 31 comes before
  // 10 here.
  const std::vector<TileCode> shown(game.root.mochihaiarray.begin(), game.root.mochihaiarray.begin() + 9);
  EXPECT_THAT(shown, ElementsAre(1, 1, 5, 11, 31, 10, 20, 30, tile::emptySlot));
  EXPECT_THAT(quotas(game), ElementsAre(1, 4));
  EXPECT_EQ(game.root.ruaSKILLP, 2000 + 1500);
  EXPECT_EQ(game.root.tekiSKILLP, 2000 + 600);
}

TEST(Turn, RefillsEachColumnFromTheTopAndKeepsItsOrder) {
  auto game = waitingToDraw({.quotas = {4, 4, 4, 1}, .stage = "12345m 67899m 12345p 67899p 12345s"});
  const int pool = std::accumulate(game.root.allhaiarray.begin() + 1, game.root.allhaiarray.end(), 0);
  EXPECT_EQ(pool, 103);
  draw(game);
  drag(game, {5, 10, 15, 16});
  toDraw(game);

  // The drag takes 6m, 1p and 6p from the first column and 7p from the second. What is left in
  // each column sinks: 1m and 1s end in cells 15 and 20, while 2m, 7m and 2p each drop one row
  // onto 2s.
  EXPECT_EQ(game.root.allmochihaiarray, countTiles("6m167p"));
  EXPECT_THAT(column(game, 15), ElementsAreArray(parseTiles("1m1s")));
  EXPECT_THAT(column(game, 6), ElementsAreArray(parseTiles("27m2p2s")));
  EXPECT_EQ(game.timesHeard(SoundCue::refill), 3);
  EXPECT_EQ(std::accumulate(game.root.allhaiarray.begin() + 1, game.root.allhaiarray.end(), 0), pool - 5);
}

TEST(Turn, TakesNothingFromAChainThatIsLetGoOfEarly) {
  auto game = waitingToDraw({.quotas = {3, 4, 4, 2}, .stage = "12345m"});
  draw(game);
  // Two tiles fall short of the quota of 3, so letting go must leave the hand empty and both tiles
  // on the stage. The next chain of three is then taken whole.
  drag(game, {0, 1});
  EXPECT_EQ(game.root.tlimitcount, 0);
  drag(game, {2, 3, 4});
  EXPECT_EQ(game.root.allmochihaiarray, countTiles("345m"));
}

TEST(Turn, AutoDrawsAtOnceUnlessACallIsOnOffer) {
  auto game = waitingToDraw({.hand = "55m", .quotas = {1, 1, 3, 3, 3}});
  game.tap(game.view.AUTObtn);
  EXPECT_FALSE(game.root.swait);
  // The 5m matches the pair in the hand. AUTO holds back, because drawing would pass up the pon.
  playTurn(game, "1z", "5m");
  EXPECT_TRUE(game.view.ponbtn.isOn());

  pickAgainst(game, "2z", "9s");
  game.tickUntil([&] { return game.root.swait; });
  EXPECT_EQ(game.root.selectablecount, 3);
}

TEST(Turn, CostsAHundredForEachStepOfTheShantenEstimate) {
  auto game = waitingToDraw({.hand = "123456789m11s2p"});
  pick(game, "9p");
  finishHand(game);
  // The estimate puts this hand of three runs, a pair and two loose tiles at two steps, so 200 of
  // the 1000 points go.
  EXPECT_EQ(game.root.ruaHP, 1000 - 2 * 100);
  EXPECT_EQ(game.root.tekiHP, game.root.tekimaxHP);
}

TEST(EmptyPool, HandsOutNoTileAndTheHandStillEnds) {
  auto game = waitingToDraw({.hand = "123456789m11s", .quotas = {1, 1}});
  game.root.allhaiarray = countTiles("4z");
  pick(game, "2p");
  toDraw(game);
  EXPECT_EQ(game.root.stagehaiarray[0], tile::emptyCell);
  EXPECT_EQ(game.root.tekisutepaipai[0], tile::none);

  // Copied while cell 0 is empty, so the comparison lets the exchange change that one cell and no
  // other.
  auto stage = game.root.stagehaiarray;
  useSpecialMove(game, PlayerSkillKind::tileExchange);
  stage[0] = tile::north;
  EXPECT_EQ(game.root.stagehaiarray, stage);

  toDraw(game);
  pick(game, "3p");
  toLastDraw(game);
  EXPECT_THAT(game.root.tumo6paiarray, testing::Each(testing::AnyOf(21, 24, tile::emptyCell)));
  finishHand(game);
  EXPECT_LT(game.root.tekiHP, game.root.tekimaxHP);
}

TEST(ForcedRon, DiscardsNoFifthCopyOfAWaitThatTheHandHoldsFourOf) {
  auto game = waitingToDraw({.hand = "111m234p567p789s", .quotas = {1}});
  useSpecialMove(game, PlayerSkillKind::forcedRon);
  // The 1m makes four of a kind, and the hand waits on 1m alone. With no fifth copy to discard,
  // the opponent's rigged 7z must stand, and the skill is still used up.
  pickAgainst(game, "1m", "7z");
  EXPECT_EQ(game.root.tekisutepaipai[0], tile::red);
  EXPECT_EQ(game.root.RUAskillset[PlayerSkillKind::forcedRon], 0);
}

TEST(Dora, IsIndicatedByTheTileBeforeItInItsCycle) {
  // Suits, winds and dragons wrap round separately: 1m is indicated by 9m, 1z by 4z and 5z by 7z.
  const std::vector<TileCode> dora = parseTiles("15m1s19p12567z");
  std::vector<TileCode> indicators;
  for (const TileCode code : dora) indicators.push_back(GameRoot::doradisfunc(code));
  EXPECT_EQ(indicators, parseTiles("94m9s98p41756z"));
}

}  // namespace
}  // namespace rumika::play
