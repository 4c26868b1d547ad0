/*
 * Ties two advert services and the web strip to the game. The start functions install callbacks
 * that turn service events into flags, status text in testdis and payouts. A reward from the video
 * service goes to the last draw through adrewardfunc, while one from the banner service pays
 * capsules through Treaseregetfunc.
 */
#include "content/text/shell_texts.hpp"
#include "core/game_root.hpp"
#include "core/settings.hpp"

namespace rumika {

void GameRoot::startVideoAds() {
  videoad.initialise(settings::videoAccountKey);
  videoad.preload(AdKind::interstitial);
  videoad.onLoad = [this](VideoAds::Load result) { onVideoAdLoad(result); };
  videoad.onDisplay = [this](VideoAds::Showing event) { onVideoAdDisplay(event); };
  videoad.onReward = [this](VideoAds::Reward result) { onVideoAdReward(result); };
}

void GameRoot::startBannerAds() {
  bannerAds.initialise(settings::bannerAdUnit);
  bannerAds.load(AdKind::rewardedVideo, settings::rewardedAdUnit);
  bannerAds.showBanner();
  bannerAds.load(AdKind::interstitial, settings::interstitialAdUnit);
  bannerAds.onRewardReceived = [this] { onRewardReceived(); };
  bannerAds.onRewardVideoStarted = [] {};
  bannerAds.onRewardVideoClosed = [] {};
  bannerAds.onReceiveAd = [this](AdKind kind) { onReceiveAd(kind); };
}

void GameRoot::videoadprefunc() {
  videoad.preload(AdKind::rewardedVideo);
}

void GameRoot::videoadfunc() {
  videoad.showRewardedVideo();
}

void GameRoot::calliAd() {
  if (bannerAds.available() && bannerAds.interstitialReady()) {
    bannerAds.show(AdKind::interstitial);
    // Requests the next interstitial at once, so that a later call can find one ready here instead
    // of falling back to the video service.
    bannerAds.load(AdKind::interstitial, settings::interstitialAdUnit);
  } else {
    videoad.loadAndShowInterstitial();
    videoad.preload(AdKind::interstitial);
  }
}

void GameRoot::rewardAdfunc() {
  // Stays false until onReceiveAd reports another rewarded video, which onRewardReceived requests.
  rewardadok = false;
  bannerAds.show(AdKind::rewardedVideo);
}

// An error leaves videoadok as it was; success sets it and no fill clears it.
void GameRoot::onVideoAdLoad(VideoAds::Load result) {
  if (result == VideoAds::Load::error) {
    testdis.setText(texts::advertError);
    return;
  }
  videoadok = result == VideoAds::Load::success;
  testdis.setText(videoadok ? texts::advertLoaded : texts::advertNoFill);
}

void GameRoot::onVideoAdDisplay(VideoAds::Showing event) {
  if (event == VideoAds::Showing::shown) {
    testdis.setText(texts::advertShown);
    noteVideoOnScreen(true);
  } else if (event == VideoAds::Showing::hidden) {
    testdis.setText(texts::advertHidden);
    // Cleared before the preload, so that the load report that follows can set it again.
    videoadok = false;
    videoadprefunc();
    noteVideoOnScreen(false);
  } else if (event == VideoAds::Showing::clicked) {
    testdis.setText(texts::advertClicked);
    adrewardfunc(AdReward::clicked);
  }
}

void GameRoot::onVideoAdReward(VideoAds::Reward result) {
  if (result == VideoAds::Reward::validated) {
    testdis.setText(texts::advertRewarded);
    adrewardfunc(AdReward::validated);
  } else if (result == VideoAds::Reward::overQuota) {
    testdis.setText(texts::advertOverQuota);
  }
}

void GameRoot::onReceiveAd(AdKind kind) {
  if (kind == AdKind::rewardedVideo) rewardadok = true;
}

void GameRoot::onRewardReceived() {
  Treaseregetfunc();
  bannerAds.load(AdKind::rewardedVideo, settings::rewardedAdUnit);
}

void GameRoot::bannerviewfunc() {
  webView.setOnScreen(false);
  webView.setViewport({0, -98, 640, 100});
  webView.load(url);
  webView.onComplete = [this] { onComplete(); };
}

// Navigation is watched from the first completed load on, so that first load runs without the
// check in update.
void GameRoot::onComplete() {
  webView.onNavigation = [this](WebView::Navigation& navigation) { update(navigation); };
}

// Keeps the strip on its own page: a location that differs from url is cancelled here and handed
// to openLink, and the strip is loaded anew.
void GameRoot::update(WebView::Navigation& navigation) {
  if (navigation.location == url) return;
  navigation.cancelled = true;
  openLink(navigation.location);
  bannerviewfunc();
}

}  // namespace rumika
