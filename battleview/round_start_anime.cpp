#include "battleview/round_start_anime.hpp"

#include "content/timelines/battleview/round_banner.hpp"

namespace rumika {

using namespace timelines;

RoundCaptionDisplay::RoundCaptionDisplay(Clip& parent) : GameClip(parent, "mj") {
  on(1, [this] { kyokudis.redraw(); });
}

RoundStartAnime::RoundStartAnime(Clip& parent) : GameClip(parent, "mojiensyutu") {
  stopOn({1});
  on(2, [this] {
    playLines("a1");
    root().soundplayerfunction(SoundCue::chime);
    // A skip before the stance passes it by: both fighters keep their pose until the hand calls for another.
    skbtn.onPress([this] { playFrom("stoppoint"); });
  });
  on(roundBannerStance, [this] { root().battleANIMEfunc(AnimStepCode::takeStance); });
  on(roundBannerRestamp, [this] {
    moji.mj.stopAt(2);
    moji.playFrom(1);
  });
  on("stoppoint", [this] { playLines("a2"); });
  on(roundBannerHandOpens, [this] { root().gamestartfunc(); });
}

void RoundStartAnime::playLines(Frame run) {
  BTmoji.Lline.playFrom(run);
  BTmoji.Rline.playFrom(run);
}

}  // namespace rumika
