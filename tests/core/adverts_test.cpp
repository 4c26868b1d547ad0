/*
 * Feeds reports to the video service by hand and checks what they pay in last-draw chances, and
 * that the hand can still end. Most tests use up the only chance with a video ready, accept the
 * offer, and then let report play a string of events. The load report must come before the miss,
 * because the offer depends on it. The last test turns to an interstitial, where the same reports
 * pay nothing.
 */
#include <algorithm>
#include <set>

#include "tests/battle/hands.hpp"

namespace rumika::play {
namespace {

using Showing = VideoAds::Showing;
using testing::ElementsAre;
using testing::IsEmpty;

/// Has the video service report these events, a few ticks apart: Reward, Click, Hidden and No fill.
void report(Table& game, std::string_view events) {
  const VideoAds& service = game.platform.videoAds;
  service.onDisplay(Showing::shown);
  for (const char event : events) {
    game.tick(10);
    if (event == 'R') service.onReward(VideoAds::Reward::validated);
    if (event == 'C') service.onDisplay(Showing::clicked);
    if (event == 'H') service.onDisplay(Showing::hidden);
    if (event == 'N') service.onLoad(VideoAds::Load::noFill);
  }
}

/// The video's close with any of the other events, in any order; and some reports that come twice.
std::set<std::string> everyOrder() {
  std::set<std::string> orders{"RRH", "RHR", "CCH", "CRCHR", "HH"};
  // The letters must start in sorted order, or next_permutation would stop before it had been
  // through all 24 orders.
  std::string events = "CHNR";
  do {
    // Each order is cut at every place from H onwards, so the close is always in it: CHNR gives
    // CH, CHN and CHNR. The set drops those that come up twice.
    for (std::size_t last = events.find('H'); last < events.size(); ++last) {
      orders.insert(events.substr(0, last + 1));
    }
  } while (std::next_permutation(events.begin(), events.end()));
  return orders;
}

void missTheOnlyChance(Table& game) {
  getReady(game);
  // Set after getReady and before toLastDraw, so that the last draw begins with one chance and the
  // miss leaves none.
  game.root.tumochancecount = game.root.ketteitumochancecount = 1;
  toLastDraw(game);
  turnCandidate(game, Luck::miss);
}

void acceptVideo(Table& game) {
  game.platform.videoAds.onLoad(VideoAds::Load::success);
  missTheOnlyChance(game);
  game.tapWhenReady(game.screens.lasttumodis.lasttumo3.dougadis.yesbtn);
}

TEST(Adverts, EventsInEveryOrderPayEachRewardOnceAndLetTheHandEnd) {
  for (const std::string& order : everyOrder()) {
    SCOPED_TRACE(order);
    auto game = waitingToDraw();
    acceptVideo(game);
    report(game, order);
    const auto came = [&](char event) { return order.find(event) != std::string::npos; };
    // Repeats add nothing: RRH pays 2 and CRCHR pays 6. A reward reported after the close still
    // counts, so HR pays 2 as well.
    EXPECT_EQ(game.root.tumochancecount, (came('R') ? 2 : 0) + (came('C') ? 4 : 0));
    finishHand(game);
    // Only a paid chance can still win the hand and cost the opponent HP.
    EXPECT_EQ(game.root.tekiHP < game.root.tekimaxHP, came('R') || came('C'));
  }
}

TEST(Adverts, AClickReportedAfterTheNextTapPaysNothing) {
  auto game = waitingToDraw();
  acceptVideo(game);
  report(game, "RH");
  turnCandidate(game, Luck::miss);
  game.platform.videoAds.onDisplay(Showing::clicked);
  // The reward brings 2 chances and the miss spends one. Had the late click paid its 4, there
  // would be 5.
  EXPECT_EQ(game.root.tumochancecount, 1);
}

TEST(Adverts, AfterNoFillTheLastDrawEndsWithoutAnOffer) {
  auto game = waitingToDraw();
  game.platform.videoAds.onLoad(VideoAds::Load::success);
  // The later report wins, and takes back the video that was ready.
  game.platform.videoAds.onLoad(VideoAds::Load::noFill);
  missTheOnlyChance(game);
  EXPECT_TRUE(game.screens.lasttumodis.lasttumo3.dougadis.isAt(1));
  finishHand(game);
  EXPECT_THAT(game.platform.videoAds.shown, IsEmpty());
}

TEST(Adverts, WithoutTheBannerServiceABattleIsLeftPastAnInterstitialThatPaysNothing) {
  Table game({.save = saveWith("ruaLV = 2"), .bannerService = false});
  // The banner service claims to have an interstitial although it is not running; the video
  // service must be asked all the same.
  game.platform.bannerAds.hasInterstitial = true;
  MainPage& page = game.root.OP.menubasic.mainPage;
  toMainPage(game);
  startFreeBattle(game, OpponentId::yumcha);
  toDraw(game);
  game.tap(game.screens.battleview.backbtn);
  EXPECT_THAT(game.platform.videoAds.shown, ElementsAre(AdKind::interstitial));
  EXPECT_THAT(game.platform.bannerAds.shown, IsEmpty());

  const int chances = game.root.tumochancecount;
  // In a rewarded video the click and the reward would pay 6 chances.
  report(game, "CRHN");
  EXPECT_EQ(game.root.tumochancecount, chances);
  EXPECT_EQ(game.root.gachakazoerufunc(), 0);
  EXPECT_FALSE(game.canTouch(page.Fbtn));
  // A second battle must still be able to start after all these reports.
  startFreeBattle(game, OpponentId::yumcha);
  toDraw(game);
}

}  // namespace
}  // namespace rumika::play
