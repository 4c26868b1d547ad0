/*
 * Ties the title's sounds and buttons to frames of its timeline. It rests on frame 1 until played
 * from outside; the start button works from the waiting frame on and plays the leaving part, whose
 * last frame opens the main menu.
 */
#include "menu/title_scene.hpp"

#include "content/timelines/menu/title.hpp"
#include "menu/opening_holder.hpp"

namespace rumika {

using namespace timelines;

TitleScene::TitleScene(Clip& parent) : GameClip(parent, "openingA") {
  stopOn({1, titleWaiting, lastFrame()});
  // The intro leads here, and the story movie.
  on(1, [this] { expect({2}); });
  for (int stamp = 0; stamp < titleStamps; ++stamp) {
    soundOn(titleFirstStamp + titleStampInterval * stamp, SoundCue::stamp);
  }
  soundOn(titleChime, SoundCue::chime);
  on(titleWaiting, [this] {
    root().OP.menubasic.expect({MenuPage::main});
    GSbtn.onPress(clicking([this] { GSbtnclick(); }));
    sharebtn.arm();
  });
  on(lastFrame(), [this] { root().OP.menubasic.stopAt(MenuPage::main); });
}

void TitleScene::GSbtnclick() {
  playFrom(titleLeaving);
}

}  // namespace rumika
