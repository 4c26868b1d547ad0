/*
 * Uses the player's special moves in a battle and checks what each costs, what it does and how
 * long it lasts. Most tests arm a move through `use`, which goes on to the next draw, then play
 * turns or whole hands and read the uses left from RUAskillset. Moves that need something from the
 * player before play goes on, or that are tried when they can be refused, call useSpecialMove
 * themselves.
 */
#include "tests/battle/hands.hpp"

namespace rumika::play {
namespace {

using testing::Each;
using testing::ElementsAre;
using Move = PlayerSkillKind;

void use(Table& game, Move move) {
  useSpecialMove(game, move);
  toDraw(game);
}

TEST(SpecialMoves, NeedLevelTwoAndAGaugeOfTwoThousand) {
  EXPECT_FALSE(waitingToDraw({.hand = "1m", .level = 1}).view.OUGIbtn.isOn());
  auto game = waitingToDraw({.hand = "1m", .level = 2});
  EXPECT_TRUE(game.view.OUGIbtn.isOn());
  game.root.ruaSKILLP = 1999;
  // The gauge is changed before the hand is laid again, so that the button is judged on the 1999.
  rig(game, {"1m"});
  EXPECT_FALSE(game.view.OUGIbtn.isOn());
}

TEST(SpecialMoves, DoubleAttackSpendsAUseAndItsSlotsPriceForThreeBlows) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow});
  use(game, Move::doubleAttack);
  EXPECT_EQ(game.root.RUAALLskillcount[Move::doubleAttack], 0);
  EXPECT_EQ(game.root.ruaSKILLP, 8000 - 4000);
  // The counter's frame is one more than the blows left: frame 4 for three, and frame 3 after the
  // first win.
  EXPECT_EQ(game.view.ruakill[0].skillcount.currentFrame(), 3 + 1);
  withoutDora(game);
  winByRon(game);
  EXPECT_EQ(game.root.damagecount, 2 * 2700);
  EXPECT_EQ(game.view.ruakill[0].skillcount.currentFrame(), 2 + 1);
}

TEST(SpecialMoves, TileExchangeDealsANewStageTwiceInAHand) {
  auto game = waitingToDraw();
  for (const bool granted : {true, true, false}) {
    const auto stage = game.root.stagehaiarray;
    useSpecialMove(game, Move::tileExchange);
    EXPECT_EQ(game.root.stagehaiarray != stage, granted);
    // A refused move leaves its window open, which has to be closed before play can go on.
    if (!granted) game.tap(game.view.OUGIswindow.backbtn);
    game.tick(70);
  }
  EXPECT_EQ(game.root.RUAskillset[Move::tileExchange], 0);
  endNotReady(game);
  EXPECT_EQ(game.root.ruairekaeablecount, 2);
}

TEST(SpecialMoves, RecoveryHealsEveryTurnEvenBeyondTheMaximum) {
  auto game = waitingToDraw();
  use(game, Move::recovery);
  playTurn(game, "12m", "1z");
  // The battle starts at the full 1000, so any of these values is above the maximum.
  EXPECT_THAT(game.root.ruaHP, testing::AnyOf(1100, 1200, 1300));
  EXPECT_EQ(game.root.RUAskillset[Move::recovery], 4);
}

TEST(SpecialMoves, LastDrawHintMarksCandidates) {
  auto game = waitingToDraw();
  use(game, Move::lastDrawHint);
  getReady(game);
  game.tickUntil([&] { return game.root.lasttumodis.isAt("s2"); });
  // Queued only once the last-draw display has come up, because earlier draws would have used
  // these rolls.
  game.platform.random.queueRolls(100, {1, 1});
  toLastDraw(game);
  EXPECT_FALSE(game.screens.lasttumodis.lasttumo3.pais.p[0].hintdis.isAt(1));
  EXPECT_EQ(game.root.RUAskillset[Move::lastDrawHint], 0);
}

TEST(SpecialMoves, ForcedRonWaitsForTheFullHandAndNeedsItReady) {
  // Eleven tiles and two quotas of one. After the 2p the hand is not yet full, so the opponent's
  // discard is left alone. The 3p fills it, and it then waits for 1p or 4p, numbers 21 and 24, one
  // of which replaces the 1z.
  auto game = waitingToDraw({.hand = "123456789m11s", .quotas = {1, 1}});
  use(game, Move::forcedRon);
  playTurn(game, "2p", "1z");
  pickAgainst(game, "3p", "1z");
  EXPECT_THAT(game.root.tekisutepaipai[0], testing::AnyOf(21, 24));
  finishHand(game);
  EXPECT_FALSE(game.root.tumoronflug);

  use(game, Move::forcedRon);
  rig(game, {nearlyReady});
  pickAgainst(game, "9p", "1z");
  // With the 9p the hand is full but not ready, so the discard stays the east that was scripted,
  // and the move is spent all the same.
  EXPECT_EQ(game.root.tekisutepaipai[0], tile::east);
  EXPECT_EQ(game.root.RUAskillset[Move::forcedRon], 0);
}

TEST(SpecialMoves, SealOfThreeEndsTheSkillsAndBarsTwoLotteries) {
  auto game = waitingToDraw({.discard = "555m", .quotas = {1, 1, 1, 4, 4, 2}});
  game.root.TEKIskill[EnemySkillKind::blind] = 5;
  // The blind was written straight into the field, so its icon and its cover have to be put up by
  // hand for the seal to take down.
  game.root.skillboarddisplayfunc();
  game.board.ps.pais.mekakushifunc(2);
  use(game, Move::seal);
  EXPECT_THAT(game.root.TEKIskill, Each(0));
  EXPECT_TRUE(game.board.ps.pais.Ecover[2].isAt(1));
  EXPECT_TRUE(game.view.tekiskill[0].isShown());  // Until the next turn's tick.
  // With three 5m lying there, each further 5m would fire the lottery. The seal holds back two of
  // them and the third brings a cut-in.
  for (const int cutIns : {0, 0, 1}) {
    playTurn(game, "1z", "5m");
    EXPECT_EQ(game.timesHeard(SoundCue::cutIn), cutIns);
  }
}

TEST(SpecialMoves, QuotaOneActsAtOnceAndOnTheNextTwoHands) {
  auto game = waitingToDraw({.hand = "1234567m123p", .quotas = {3}});
  use(game, Move::quotaOne);
  EXPECT_THAT(quotas(game), ElementsAre(1, 1, 1));
  EXPECT_EQ(game.root.selectablecount, 1);
  // Enough hit points to live through the blows for three hands that are not ready.
  game.root.ruaHP = 9000;
  for (const bool allOnes : {true, true, false}) {
    endNotReady(game);
    // The first quota stays 2 even under the move, and eleven ones bring the hand to 13.
    EXPECT_EQ(quotas(game) == std::vector({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), allOnes);
  }
}

TEST(SpecialMoves, DiscardMoveTakesTheTileThatTheRowShows) {
  auto game = waitingToDraw({.hand = "1111m59p", .quotas = {4, 3}});
  use(game, Move::discardMove);
  EXPECT_TRUE(game.root.tutorialdis.isAt("SUTE"));
  game.tap(game.view.kannbtn);
  game.tapWhenReady(game.view.textpannel.pai[0]);

  // After the kan only 5p and 9p are left in the row, so a touch on the third place takes nothing
  // and the move stays armed.
  game.tap(game.board.ppush[2]);
  EXPECT_EQ(game.root.RUAskillset[Move::discardMove], 1);
  game.tap(game.board.ppush[1]);
  // The move was spent on the 9p, so this touch must not take the 5p as well.
  game.tap(game.board.ppush[0]);
  EXPECT_EQ(game.root.allmochihaiarray, countTiles("1111m5p"));
  // The kan and the discard each add a quota of one. The kan counts as three tiles, which with the
  // 5p makes 4, and 1 + 1 + 4 + 3 fills the hand to 13.
  EXPECT_THAT(quotas(game), ElementsAre(1, 1, 4, 3));
  EXPECT_TRUE(game.root.tutorialdis.isAt("none"));
}

TEST(SpecialMoves, YakumanStageDealsOneSuitAndWhiteDragonsInTheNextHand) {
  auto game = waitingToDraw();
  use(game, Move::yakumanStage);
  // The move waits through the rest of this hand and is used up by the deal of the next.
  endNotReady(game);
  EXPECT_THAT(game.root.stagehaiarray, Each(testing::Le(tile::white)));
  EXPECT_EQ(game.root.RUAskillset[Move::yakumanStage], 0);
}

TEST(SpecialMoves, FullGuardStopsTheBlowForAHandThatIsNotReady) {
  auto game = waitingToDraw({.hand = nearlyReady});
  use(game, Move::fullGuard);
  pick(game, "9p");
  // Waited for before the hand is finished, since the guard may no longer be on show by then.
  game.tickUntil([&] { return game.view.SDensyutu.SDrua.isAt("guard"); });
  finishHand(game);
  EXPECT_EQ(game.root.ruaHP, 1000);
  EXPECT_EQ(game.root.RUAskillset[Move::fullGuard], 2);
}

}  // namespace
}  // namespace rumika::play
