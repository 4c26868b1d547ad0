#pragma once

#include "app/adverts/reports.hpp"
#include "app/overlay.hpp"
#include "platform/services/adverts.hpp"

// The advertising services and the web strip, with adverts for the town's own shops and no network. They take
// a moment to load and report between ticks, as real ones do.

namespace rumika {

class HouseVideoAds final : public VideoAds {
 public:
  HouseVideoAds(Overlay& overlay, Reports& reports) : overlay_(overlay), reports_(reports) {}

  void initialise(std::string_view /*accountKey*/) override {}
  void preload(AdKind kind) override;
  /// Shows one even if none was preloaded, since the game offers it once any advert has loaded.
  void showRewardedVideo() override;
  void loadAndShowInterstitial() override { open(overlay_.interstitial); }

 private:
  void open(FullScreenAdvert& advert);

  Overlay& overlay_;
  Reports& reports_;
};

class HouseBannerAds final : public BannerAds {
 public:
  HouseBannerAds(Overlay& overlay, Reports& reports) : overlay_(overlay), reports_(reports) {}

  bool available() override { return true; }
  void initialise(std::string_view /*adUnit*/) override {}
  void showBanner() override { overlay_.banner.stopAt("shown"); }
  void load(AdKind kind, std::string_view adUnit) override;
  bool interstitialReady() override { return interstitialReady_; }
  void show(AdKind kind) override;

 private:
  void showVideo();

  Overlay& overlay_;
  Reports& reports_;
  bool interstitialReady_ = false;
};

class HouseWebView final : public WebView {
 public:
  HouseWebView(Overlay& overlay, Reports& reports);

  /// The house page is drawn for the one viewport that the game asks for.
  void setViewport(Rect /*viewport*/) override {}
  void setOnScreen(bool onScreen) override { overlay_.strip.stopAt(onScreen ? "shown" : "hidden"); }
  void load(std::string_view address) override;

 private:
  void navigate();

  Overlay& overlay_;
  Reports& reports_;
};

}  // namespace rumika
