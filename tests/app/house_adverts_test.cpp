/*
 * Drives the whole app by touches and ticks to check the built-in adverts: the interstitial, the
 * two kinds of rewarded video, the web strip and the share notice. Each test opens an advert
 * through the root, lets it run, and then looks at the events, the rewards and the links that
 * reached the phone. The fixture first ticks through the loading, so each test begins with a game
 * that can be touched.
 */
#include <gmock/gmock.h>

#include "core/settings.hpp"
#include "tools/play/app_table.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Showing = VideoAds::Showing;

constexpr Point makerButton{86, 611};
constexpr Point closeControl{912, 48};
constexpr Point videoLink{350, 522};
constexpr Point webStrip{320, -50};
constexpr int loading = 40;
constexpr int wholeVideo = 310;

struct HouseAdverts : testing::Test, AppTable {
  HouseAdverts() { tick(loading); }

  bool covered() { return app.overlay().coversGame(); }
  unsigned gameTicks() { return app.game().display.now(); }
};

// The press opens the advert, so its release must not reach the button below, whether it comes at
// once or 100 ticks later. The two rounds tick 60 and 160 times, and the game's clock counts none
// of them.
TEST_F(HouseAdverts, InterstitialPausesTheGameAndOutlastsThePressThatOpenedIt) {
  int releases = 0;
  root.qvpush.onPress([this] { root.calliAd(); });
  root.qvpush.onRelease([&] { ++releases; });
  const unsigned pausedAt = gameTicks();

  for (const int heldFor : {0, 100}) {
    app.touchDown(makerButton);
    tick(heldFor);
    app.touchUp(makerButton);
    tap(heldFor == 0 ? makerButton : Point{-50, 0});  // A double tap; a tap beside the screen.
    tick(60);
    EXPECT_TRUE(covered());
    tap(makerButton);
    EXPECT_FALSE(covered());
  }
  EXPECT_EQ(releases, 0);
  EXPECT_EQ(gameTicks(), pausedAt);
  // One tick after the closing counts as exactly one, so the game does not catch up on the pause.
  tick();
  EXPECT_EQ(gameTicks(), pausedAt + 1);
}

TEST_F(HouseAdverts, VideoReportsBetweenTicksAndCountsOneClick) {
  std::vector<Showing> events;
  int rewards = 0;
  root.videoad.onDisplay = [&](Showing event) { events.push_back(event); };
  root.videoad.onReward = [&](VideoAds::Reward reward) { rewards += reward == VideoAds::Reward::validated; };

  root.videoadfunc();
  // Nothing is reported from inside the call itself; the first events come with the ticks.
  EXPECT_THAT(events, IsEmpty());
  tick(60);
  // Both taps on the link open it, but only the first is reported as a click. The third falls on a
  // button of the covered game and opens nothing, hence two links in the end.
  for (const Point place : {videoLink, videoLink, makerButton}) tap(place);
  tick(wholeVideo * 3);
  tap(closeControl);
  tick();

  EXPECT_THAT(events, ElementsAre(Showing::shown, Showing::videoBegan, Showing::clicked, Showing::videoEnded,
                                  Showing::hidden));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(platform.phone.links.size(), 2U);
}

TEST_F(HouseAdverts, CapsuleVideoPaysOnlyWhenWatchedAndOnlyThenIsOfferedAgain) {
  int rewards = 0;
  // The game's own callback is copied into the lambda before it is replaced; a reference to it
  // would make the lambda call itself without end.
  root.bannerAds.onRewardReceived = [&, pay = root.bannerAds.onRewardReceived] {
    ++rewards;
    pay();
  };
  constexpr int beforeTheLink = 60;
  // The first round watches all 310 ticks, 60 before the link and 250 after it, and is paid. The
  // second closes at 200 and is not, so the offer is gone.
  for (const auto& [watchedFor, earned] : {std::pair{wholeVideo, 1}, {200, 0}}) {
    ASSERT_TRUE(root.rewardadok);
    rewards = 0;
    root.rewardAdfunc();
    tick(beforeTheLink);
    tap(videoLink);  // A click pays nothing of itself.
    tick(watchedFor - beforeTheLink);
    tap(closeControl);
    tick(wholeVideo);
    EXPECT_EQ(rewards, earned);
    EXPECT_EQ(root.rewardadok, earned == 1);
  }
  EXPECT_EQ(root.gachakazoerufunc(), 2);
  EXPECT_EQ(platform.phone.links.size(), 2U);
}

TEST_F(HouseAdverts, StripOpensItsLinkInTheBrowserAndLeavesTheScreen) {
  root.webView.setOnScreen(true);
  // The first tap takes the strip away, so the second finds nothing to open.
  for (int taps = 0; taps < 2; ++taps) {
    tap(webStrip);
    tick();
  }
  EXPECT_THAT(platform.phone.links, ElementsAre(settings::makerPage));
}

TEST_F(HouseAdverts, ShareNoticeShowsBrieflyWhileTheGameGoesOn) {
  platform.phone.onSavedInstead(true);
  tick(60);
  EXPECT_TRUE(app.overlay().noticeText.isVisible());
  tap(makerButton);
  EXPECT_THAT(platform.phone.links, ElementsAre(settings::makerPage));
  // The notice is still up after 60 ticks and must be gone about 240 later, without being touched.
  tick(240);
  EXPECT_FALSE(app.overlay().noticeText.isVisible());
}

}  // namespace
}  // namespace rumika
