/*
 * Swaps the music for a fanfare at the impact and waits at ronWaiting. The skip button, armed from
 * ronSkippable on, jumps to "stoppoint", which reports the win.
 */
#include "boards/ron_cutin_anime.hpp"

#include "content/timelines/boards/win_cutins.hpp"

namespace rumika {

using namespace timelines;

RonCutinAnime::RonCutinAnime(Clip& parent) : GameClip(parent, "ronactdis") {
  stopOn({1, ronWaiting});
  on(ronImpact, [this] {
    root().bgmplayerfunction(BgmCue::silence);
    root().soundplayerfunction(SoundCue::fanfare);
  });
  on(ronSkippable, [this] { skipbtn.onPress([this] { stopAt("stoppoint"); }); });
  on("stoppoint", [this] { root().AGARItumofunc(WinBy::ron); });
}

}  // namespace rumika
