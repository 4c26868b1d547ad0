/*
 * Replaces the platform's services with plain structs whose public fields hold both the record and
 * the answers. Calls such as `share` append to a list in the order they come, or overwrite a
 * single value as `keepAwake` does; queries such as `language` and `interstitialReady` return
 * fields that can be set beforehand. Nothing here empties the lists, so they grow for as long as
 * their `Platform` is used.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/headless/scripted_random.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/device.hpp"
#include "platform/services/services.hpp"
#include "platform/services/store.hpp"

/// A back end that only remembers what it was asked. Its services report when their handlers are called.
namespace rumika::headless {

// Sounds and voices pile up in their lists, while a new music cue replaces the last. Cue 0 on the
// music channel looks the same as silence.
struct Speaker final : Audio {
  void mixWithOtherApps() override {}
  void play(AudioChannel channel, int cue) override {
    if (channel == AudioChannel::music) music = cue;
    if (channel == AudioChannel::sound) sounds.push_back(cue);
    if (channel == AudioChannel::voice) voices.push_back(cue);
  }
  void stopMusic() override { music = 0; }

  std::vector<int> sounds;
  std::vector<int> voices;
  int music = 0;  ///< The cue that is playing, or 0.
};

struct Phone final : Device, ShareSheet {
  void keepAwake() override { awake = true; }
  void quit() override { hasQuit = true; }
  std::string language() override { return languageCode; }
  void openLink(std::string_view address) override { links.emplace_back(address); }
  Bitmap capture(const DrawList& /*picture*/) override {
    // The bitmap has the size of the game area but no pixels, so its dimensions must not be used
    // to index them.
    return {static_cast<int>(gameArea.width), static_cast<int>(gameArea.height), {}};
  }
  void share(std::string_view text, const Bitmap& /*image*/) override { shares.emplace_back(text); }

  std::string languageCode = "ja";
  bool awake = false;
  bool hasQuit = false;
  std::vector<std::string> links;
  std::vector<std::string> shares;
};

struct MemoryStorage final : Storage {
  std::string read() override { return text; }
  void write(std::string_view newText) override {
    // A full store drops the write silently and keeps the earlier text, which `read` goes on
    // returning.
    if (!full) text = newText;
  }
  void setAside(std::string_view damaged) override { keptAside.emplace_back(damaged); }

  std::string text;
  bool full = false;  ///< Writes fail.
  std::vector<std::string> keptAside;
};

// Showing needs no preload first: each request is recorded at once, whatever `preloads` holds.
struct VideoService final : VideoAds {
  void initialise(std::string_view /*accountKey*/) override {}
  void preload(AdKind kind) override { preloads.push_back(kind); }
  void showRewardedVideo() override { shown.push_back(AdKind::rewardedVideo); }
  void loadAndShowInterstitial() override { shown.push_back(AdKind::interstitial); }

  std::vector<AdKind> preloads;
  std::vector<AdKind> shown;
};

// `load` does not make an interstitial ready, nor does `show` use one up; `hasInterstitial`
// changes only when it is set directly.
struct BannerService final : BannerAds {
  bool available() override { return supported; }
  void initialise(std::string_view /*adUnit*/) override {}
  void showBanner() override { shown.push_back(AdKind::banner); }
  void load(AdKind kind, std::string_view /*adUnit*/) override { loads.push_back(kind); }
  bool interstitialReady() override { return hasInterstitial; }
  void show(AdKind kind) override { shown.push_back(kind); }

  bool supported = true;
  bool hasInterstitial = false;
  std::vector<AdKind> loads;
  std::vector<AdKind> shown;
};

struct WebStrip final : WebView {
  void setViewport(Rect /*viewport*/) override {}
  void setOnScreen(bool on) override { onScreen = on; }
  void load(std::string_view address) override { loads.emplace_back(address); }

  bool onScreen = false;
  std::vector<std::string> loads;
};

struct Platform {
  // `phone` goes in twice because it is both the Device and the ShareSheet, so links and shares
  // end up in the same object.
  Services services() { return {random, speaker, phone, storage, phone, videoAds, bannerAds, webView}; }

  ScriptedRandom random;
  Speaker speaker;
  Phone phone;
  MemoryStorage storage;
  VideoService videoAds;
  BannerService bannerAds;
  WebStrip webView;
};

}  // namespace rumika::headless
