#include "boards/ron_cutin_anime.hpp"

namespace rumika {

RonCutinAnime::RonCutinAnime(Clip& parent) : GameClip(parent, "ronactdis") {
  stopOn({1, 40});
  on(7, [this] {
    root().bgmplayerfunction(BgmCue::silence);
    root().soundplayerfunction(SoundCue::fanfare);
  });
  on(20, [this] { skipbtn.onPress([this] { stopAt("stoppoint"); }); });
  on("stoppoint", [this] { root().AGARItumofunc(WinBy::ron); });
}

}  // namespace rumika
