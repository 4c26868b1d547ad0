#include "battleview/round_start_anime.hpp"

namespace rumika {
namespace {

constexpr int stanceFrame = 31;

}  // namespace

RoundCaptionDisplay::RoundCaptionDisplay(Clip& parent) : GameClip(parent, "mj") {
  on(1, [this] { kyokudis.redraw(); });
}

RoundStartAnime::RoundStartAnime(Clip& parent) : GameClip(parent, "mojiensyutu") {
  stopOn({1});
  on(2, [this] {
    playLines("a1");
    root().soundplayerfunction(SoundCue::chime);
    skbtn.onPress([this] { skip(); });
  });
  on(stanceFrame, [this] { root().battleANIMEfunc(AnimStepCode::takeStance); });
  on(60, [this] {
    moji.mj.stopAt(2);
    moji.playFrom(1);
  });
  on(101, [this] { playLines("a2"); });
  on(115, [this] { root().gamestartfunc(); });
}

void RoundStartAnime::playLines(Frame run) {
  BTmoji.Lline.playFrom(run);
  BTmoji.Rline.playFrom(run);
}

/// However early the skip, the fighters take their stance on the way.
void RoundStartAnime::skip() {
  if (currentFrame() < stanceFrame) playFrom(stanceFrame);
  playFrom("stoppoint");
}

}  // namespace rumika
