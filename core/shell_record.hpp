#pragma once

#include <string>

#include "core/cues.hpp"
#include "platform/services/device.hpp"
#include "platform/services/services.hpp"
#include "platform/services/store.hpp"

namespace rumika {

/// The device and its services, and what the game remembers of them.
struct ShellRecord {
  explicit ShellRecord(const Services& services);

  Device& appn;
  std::string lang;
  bool japanmode = false;
  Store myShareObj;

  VideoAds& videoad;
  bool videoadok = false;  ///< The video service has something loaded.
  BannerAds& bannerAds;
  bool rewardadok = false;  ///< The banner service has a rewarded video loaded.
  WebView& webView;
  std::string url;       ///< The page of the web strip.
  double ictimer = 200;  ///< Ticks until the banner timer's next step.

  ShareSheet& nativeShare;
  Bitmap slotlogo;  ///< The newest screen capture.

  Audio& audio;
  CuePlayer<SoundCue> soundplayer{audio, AudioChannel::sound};
  CuePlayer<BgmCue> bgmplayer{audio, AudioChannel::music};
  CuePlayer<VoiceCue> voiceplayer{audio, AudioChannel::voice};
  bool soundonoffflug = true;
  bool bgmonoffflug = true;
  bool voiceonoffflug = true;
  BgmCue nowbgmnum = BgmCue::none;  ///< The music last asked for, heard or not.
};

}  // namespace rumika
