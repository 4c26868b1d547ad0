#pragma once

#include <functional>
#include <string_view>

#include "platform/display/geometry.hpp"

// These services report between ticks, never from inside the call that asked.

namespace rumika {

enum class AdKind { banner, interstitial, rewardedVideo };

/// The video advertising service.
class VideoAds {
 public:
  enum class Load { success, noFill, error };
  enum class Showing { shown, hidden, clicked, videoBegan, videoEnded };
  enum class Reward { validated, overQuota, rejected };

  virtual ~VideoAds() = default;

  virtual void initialise(std::string_view accountKey) = 0;
  virtual void preload(AdKind kind) = 0;
  /// May show nothing and report nothing when no video has been loaded.
  virtual void showRewardedVideo() = 0;
  virtual void loadAndShowInterstitial() = 0;

  std::function<void(Load)> onLoad;
  std::function<void(Showing)> onDisplay;
  std::function<void(Reward)> onReward;
};

/// The banner advertising service, which some devices lack.
class BannerAds {
 public:
  virtual ~BannerAds() = default;

  virtual bool available() = 0;
  virtual void initialise(std::string_view adUnit) = 0;
  /// Centred at the bottom edge of the screen.
  virtual void showBanner() = 0;
  virtual void load(AdKind kind, std::string_view adUnit) = 0;
  virtual bool interstitialReady() = 0;
  virtual void show(AdKind kind) = 0;

  std::function<void(AdKind)> onReceiveAd;
  std::function<void()> onRewardVideoStarted;
  std::function<void()> onRewardReceived;
  std::function<void()> onRewardVideoClosed;
};

/// The strip that shows the banner page.
class WebView {
 public:
  struct Navigation {
    /// Outside input: whatever the page links to.
    std::string_view location;
    bool cancelled = false;
  };

  virtual ~WebView() = default;

  virtual void setViewport(Rect viewport) = 0;
  virtual void setOnScreen(bool onScreen) = 0;
  virtual void load(std::string_view address) = 0;

  std::function<void()> onComplete;
  std::function<void(Navigation&)> onNavigation;
};

}  // namespace rumika
