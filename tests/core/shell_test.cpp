/*
 * Raises events on the headless platform services as the real ones would, and checks how the root
 * answers: in its ready flag and status text, in its choice of service for an interstitial, and in
 * which addresses reach the phone's browser.
 */
#include <gmock/gmock.h>

#include "tools/play/table.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(VideoService, ItsReportsSetTheReadyFlagAndTheStatusText) {
  Table game;
  const headless::VideoService& service = game.platform.videoAds;
  const auto state = [&] { return std::pair{game.root.videoadok, game.root.testdis.text()}; };

  service.onLoad(VideoAds::Load::success);
  EXPECT_THAT(state(), testing::Pair(true, "広告取得成功"));
  // An error changes the text but leaves the flag up, unlike a close or a lack of fill, which both
  // lower it.
  service.onLoad(VideoAds::Load::error);
  EXPECT_THAT(state(), testing::Pair(true, "エラー"));
  service.onDisplay(VideoAds::Showing::hidden);
  EXPECT_THAT(state(), testing::Pair(false, "動画終了"));
  EXPECT_THAT(service.preloads, ElementsAre(AdKind::interstitial, AdKind::rewardedVideo));

  service.onLoad(VideoAds::Load::success);
  service.onLoad(VideoAds::Load::noFill);
  EXPECT_THAT(state(), testing::Pair(false, "広告切れ"));
}

TEST(Interstitial, ComesFromTheBannerServiceWhenThatHasOneReady) {
  Table game;
  game.root.calliAd();
  game.platform.bannerAds.hasInterstitial = true;
  game.root.calliAd();

  // The first call finds no interstitial at the banner service and falls back to the video
  // service. The banner in the other list was shown at startup.
  EXPECT_THAT(game.platform.videoAds.shown, ElementsAre(AdKind::interstitial));
  EXPECT_THAT(game.platform.bannerAds.shown, ElementsAre(AdKind::banner, AdKind::interstitial));
}

TEST(WebStrip, HandsOnlyWebAddressesToTheBrowser) {
  Table game;
  headless::WebStrip& strip = game.platform.webView;
  strip.onComplete();
  const auto cancels = [&](std::string_view location) {
    WebView::Navigation navigation{location};
    // Raised again for each address, so that the result shows the strip being taken down by this
    // navigation and not by an earlier one.
    strip.onScreen = true;
    strip.onNavigation(navigation);
    return navigation.cancelled && !strip.onScreen;
  };

  // The strip's own page has to load inside it, so it is let through.
  EXPECT_FALSE(cancels(game.root.url));
  for (const char* hostile :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://a.example/ b", ""}) {
    EXPECT_TRUE(cancels(hostile));
  }
  // The refused addresses are cancelled too, so only the empty list of links tells them from one
  // that is passed on. An http address is refused as well if it has a space in it.
  EXPECT_THAT(game.platform.phone.links, IsEmpty());

  EXPECT_TRUE(cancels("https://tea.example/menu"));
  EXPECT_THAT(game.platform.phone.links, ElementsAre("https://tea.example/menu"));
}

}  // namespace
}  // namespace rumika
