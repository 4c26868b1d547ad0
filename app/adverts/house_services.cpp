/*
 * Plays the overlay's own clips as adverts and answers the game through the callbacks it has
 * attached. Nothing is answered inside the game's call: each answer is queued in Reports, which
 * App::tick() empties before the game's own tick. So a handler here may open or load another
 * advert without running into a half-finished step.
 */
#include "app/adverts/house_services.hpp"

#include "core/settings.hpp"

namespace rumika {
namespace {

using Event = FullScreenAdvert::Event;

// Even 0 waits for the next delivery. Reports moves its count on before it runs what is due, so a
// report posted from a handler falls to the following tick.
constexpr unsigned atOnce = 0;
// Half a second, at 60 ticks a second.
constexpr unsigned loadingTicks = 30;

}  // namespace

void HouseVideoAds::preload(AdKind /*kind*/) {
  reports_.post(loadingTicks, onLoad, Load::success);
}

void HouseVideoAds::showRewardedVideo() {
  open(overlay_.video);
  // Queued after the `shown` that open() posts. Both fall due together and keep that order.
  reports_.post(atOnce, onDisplay, Showing::videoBegan);
}

void HouseVideoAds::open(FullScreenAdvert& advert) {
  reports_.post(atOnce, onDisplay, Showing::shown);
  advert.open([this](Event event) {
    switch (event) {
      case Event::clicked:
        return reports_.post(atOnce, onDisplay, Showing::clicked);
      case Event::watched:
        // The game hears that the video has ended before it hears of the reward.
        reports_.post(atOnce, onDisplay, Showing::videoEnded);
        return reports_.post(atOnce, onReward, Reward::validated);
      case Event::closed:
        return reports_.post(atOnce, onDisplay, Showing::hidden);
    }
  });
}

void HouseBannerAds::load(AdKind kind, std::string_view /*adUnit*/) {
  // Queued ahead of the report below and due on the same tick, so a handler that asks
  // interstitialReady() already gets true.
  if (kind == AdKind::interstitial) reports_.later(loadingTicks, [this] { interstitialReady_ = true; });
  reports_.post(loadingTicks, onReceiveAd, kind);
}

void HouseBannerAds::show(AdKind kind) {
  switch (kind) {
    case AdKind::banner:
      return showBanner();
    case AdKind::interstitial:
      // Showing uses it up. It is true again only 30 ticks after another load.
      interstitialReady_ = false;
      return overlay_.interstitial.open([](Event /*event*/) {});
    case AdKind::rewardedVideo:
      return showVideo();
  }
}

// Like any service, it offers a next video only when the game loads one, which it does after a reward.
void HouseBannerAds::showVideo() {
  reports_.post(atOnce, onRewardVideoStarted);
  // Clicks are passed over here. A video closed before "watched" reports the closing and no
  // reward.
  overlay_.video.open([this](Event event) {
    if (event == Event::watched) {
      reports_.post(atOnce, onRewardReceived);
    } else if (event == Event::closed) {
      reports_.post(atOnce, onRewardVideoClosed);
    }
  });
}

HouseWebView::HouseWebView(Overlay& overlay, Reports& reports) : overlay_(overlay), reports_(reports) {
  // The page opens at the next delivery, not inside the release handler.
  overlay.strip.onRelease([this] { reports_.later(atOnce, [this] { navigate(); }); });
}

void HouseWebView::load(std::string_view /*address*/) {
  reports_.post(loadingTicks, onComplete);
}

void HouseWebView::navigate() {
  Navigation navigation{settings::makerPage};
  // Called directly, so it needs the test for an attached handler that Reports::post() makes for
  // the others.
  if (onNavigation) onNavigation(navigation);
}

}  // namespace rumika
