/*
 * Binds the device services, builds the screens and starts the game when the root reaches frame 1.
 * From there startupfunc starts the adverts and the web strip, reads the language and loads the
 * stored progress.
 */
#include "content/timelines/root.hpp"
#include "core/game_root.hpp"
#include "core/settings.hpp"

namespace rumika {

ShellRecord::ShellRecord(const Services& services)
    : appn(services.device),
      myShareObj(services.storage),
      videoad(services.videoAds),
      bannerAds(services.bannerAds),
      webView(services.webView),
      nativeShare(services.shareSheet),
      audio(services.audio) {}

// RootElements is the last base, so buildElements receives a root whose records are built but
// whose own members, qvpush and testdis, are not.
GameRoot::GameRoot(const Services& services, const std::function<RootElements(Clip&)>& buildElements)
    : Clip(timelines::root()),
      RulesEngine(services.random),
      ShellRecord(services),
      RootElements(buildElements(*this)) {
  on(1, [this] { startupfunc(); });
}

// The records have given every field its start value by now, so the stored progress replaces those.
void GameRoot::startupfunc() {
  appn.keepAwake();
  audio.mixWithOtherApps();
  appn.onKeyDown = [this](Key key) { onKeyDown(key); };

  startVideoAds();
  // Set first, because bannerviewfunc loads whatever url holds.
  url = settings::bannerPage;
  bannerviewfunc();
  if (bannerAds.available()) startBannerAds();

  lang = appn.language();
  japanmode = lang == "ja";
  qvpush.onPress([this] { qvlinkfunc(); });

  loadfunc();
  myShareObj.set("savedflag", std::array{1});
  myShareObj.flush();
}

}  // namespace rumika
