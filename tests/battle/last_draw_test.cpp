/*
 * Checks the last draw, where a ready hand turns candidates until it hits or runs out of chances,
 * and the video that is offered for more of them. The chances and rolls are set by hand, so each
 * outcome is fixed. The tests of the video play the service's part themselves, calling its
 * callbacks in chosen orders with ticks between, because the order and the delay decide what is
 * paid.
 */
#include "tests/battle/hands.hpp"

namespace rumika::play {
namespace {

using Showing = VideoAds::Showing;

void toLastDrawWith(Table& game, int chances) {
  getReady(game);
  // Both counts are replaced after the hand is ready and before the last draw begins, so the draw
  // works with the chosen number.
  game.root.tumochancecount = game.root.ketteitumochancecount = chances;
  toLastDraw(game);
}

void acceptVideo(Table& game) {
  // The video is loaded first, and the single chance is then missed, which brings up the offer.
  game.platform.videoAds.onLoad(VideoAds::Load::success);
  toLastDrawWith(game, 1);
  turnCandidate(game, Luck::miss);
  game.tapWhenReady(lastDrawBoard(game).dougadis.yesbtn);
  EXPECT_THAT(game.platform.videoAds.shown, testing::ElementsAre(AdKind::rewardedVideo));
}

bool hasFailed(Table& game) {
  return !lastDrawBoard(game).damedis.isAt(1);
}

TEST(LastDraw, GrantsChancesByTheWaitsAndTheirCopiesOnTheStage) {
  struct Case {
    std::string_view hand, stage;
    bool riichi;
    int roll, chances, winners;
  };
  // The hand with 2p and 3p waits on 1p and 4p. A roll of 50 gives it 3 chances and 49 gives 5;
  // with riichi, 50 gives only 1. Copies of the waits on the stage add more. The last hand waits
  // only on a fifth 1m, so it gets one chance and no winners.
  const Case cases[]{
      {"123456789m11s23p", "", false, 50, 3, 2},       {"123456789m11s23p", "", false, 49, 5, 2},
      {"123456789m11s23p", "", true, 50, 1, 2},        {"123456789m11s23p", "114p", true, 49, 6, 2},
      {"123456789m11s23p", "11144p", false, 49, 8, 2}, {"1111m234567p789s", "", false, 49, 1, 0}};
  auto game = waitingToDraw();
  GameRoot& root = game.root;
  for (const Case& grant : cases) {
    SCOPED_TRACE(grant.chances);
    // Fills the stage with east, which none of the hands wait on, so only the copies laid next can
    // count.
    root.stagehaiarray.fill(tile::east);
    layStage(game, grant.stage);
    root.allmochihaiarray = countTiles(grant.hand);
    root.reachkaketa = grant.riichi;
    root.agaripai_judgefunc();
    game.platform.random.queueRolls(100, {grant.roll, grant.roll});
    root.lastTUMOsetfunc();

    EXPECT_EQ(root.tumochancecount, grant.chances);
    EXPECT_EQ(std::count(root.TOUHItumo6paiarray.begin(), root.TOUHItumo6paiarray.end(), 1), grant.winners);
    // A candidate is marked as a winner just when its tile is among the waits. Without winners
    // there is nothing to compare.
    for (int place = 0; place < GameRoot::candidateCount && grant.winners > 0; ++place) {
      EXPECT_EQ(root.TOUHItumo6paiarray[place], root.agaripai_kouhoaiarray[root.tumo6paiarray[place]]);
    }
  }
}

TEST(LastDraw, RollsForIppatsuOnTheFirstChanceAndForTheLastTileOnTheLast) {
  struct Case {
    int granted, misses, roll;
    bool ippatsu, lastTile;
  };
  // On the first chance 24 passes and 25 fails; on the last, 29 passes and 30 fails. A middle
  // chance gets neither, even with a roll of 1, and a single chance, both first and last, counts
  // as the first.
  for (const Case& win : {Case{3, 0, 24, true, false},
                          {3, 0, 25, false, false},
                          {3, 1, 1, false, false},
                          {4, 3, 29, false, true},
                          {4, 3, 30, false, false},
                          {1, 0, 1, true, false}}) {
    auto game = waitingToDraw();
    game.root.reachkaketa = true;
    toLastDrawWith(game, win.granted);
    for (int miss = 0; miss < win.misses; ++miss) turnCandidate(game, Luck::miss);
    game.platform.random.queueRolls(100, {win.roll, win.roll});
    turnCandidate(game, Luck::hit);
    EXPECT_EQ(game.root.ippatuflug, win.ippatsu) << win.roll;
    EXPECT_EQ(game.root.haiteiflug, win.lastTile) << win.roll;
  }
}

TEST(VideoOffer, PaysBothRewardsUntilTheNextTapAndIsMadeOnce) {
  auto game = waitingToDraw();
  acceptVideo(game);
  const VideoAds& service = game.platform.videoAds;
  service.onDisplay(Showing::shown);
  game.tick(600);
  service.onDisplay(Showing::hidden);
  game.tick(59);
  // The reward comes 59 ticks after the closing, one before the offer would be given up, and the
  // click much later still. Together they bring the count from 0 to 6.
  service.onReward(VideoAds::Reward::validated);
  game.tick(600);
  service.onDisplay(Showing::clicked);
  EXPECT_EQ(game.root.tumochancecount, 6);
  EXPECT_FALSE(hasFailed(game));

  game.root.TOUHItumo6paiarray = {};
  auto& candidates = lastDrawBoard(game).pais.p;
  // One of these two may be the candidate turned earlier, so the other is taken if 7 is already
  // face up.
  game.tap(candidates[candidates[7].isFaceDown() ? 7 : 6]);
  // The tap has ended the time for rewards, so this click adds nothing. The tapped candidate is
  // not yet taken off the count.
  service.onDisplay(Showing::clicked);
  EXPECT_EQ(game.root.tumochancecount, 6);

  service.onLoad(VideoAds::Load::success);
  // These five and the tapped one use up all 6 chances. A new video is loaded, but the hand fails
  // without a second offer.
  for (int miss = 0; miss < 5; ++miss) turnCandidate(game, Luck::miss);
  EXPECT_TRUE(hasFailed(game));
}

TEST(VideoOffer, IsGivenUpASecondAfterAVideoClosesOrFailsToShow) {
  for (const bool shown : {true, false}) {
    auto game = waitingToDraw();
    acceptVideo(game);
    if (shown) {
      game.platform.videoAds.onDisplay(Showing::shown);
      game.tick(600);
      game.platform.videoAds.onDisplay(Showing::hidden);
    }
    EXPECT_EQ(game.tickUntil([&] { return hasFailed(game); }), 60);
    // A reward after the second has passed pays nothing, so the hand ends without a win and the
    // opponent keeps all its points.
    game.platform.videoAds.onReward(VideoAds::Reward::validated);
    EXPECT_EQ(game.root.tumochancecount, 0);
    finishHand(game);
    EXPECT_EQ(game.root.tekiHP, game.root.tekimaxHP);
  }
}

TEST(VideoOffer, IsGivenUpAfterAMinuteWhenTheClosingIsNeverReported) {
  auto game = waitingToDraw();
  acceptVideo(game);
  // The closing is reported before the showing, so it does not count as one, and only the limit of
  // 3600 ticks ends the wait.
  game.platform.videoAds.onDisplay(Showing::hidden);
  game.platform.videoAds.onDisplay(Showing::shown);
  EXPECT_EQ(game.tickUntil([&] { return hasFailed(game); }), 3600);
}

TEST(LastDraw, FailsWhenNoCandidateIsLeftFaceDown) {
  auto game = waitingToDraw();
  game.platform.videoAds.onLoad(VideoAds::Load::success);
  toLastDrawWith(game, 9);
  game.root.TOUHItumo6paiarray = {};
  // Eight misses turn over all the candidates, so the ninth chance has nothing to be spent on.
  for (int miss = 0; miss < 8; ++miss) turnCandidate(game, Luck::miss);
  EXPECT_TRUE(hasFailed(game));
}

}  // namespace
}  // namespace rumika::play
