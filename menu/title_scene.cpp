#include "menu/title_scene.hpp"

#include "content/timelines/menu/title.hpp"
#include "menu/opening_holder.hpp"

namespace rumika {

using namespace timelines;

TitleScene::TitleScene(Clip& parent) : GameClip(parent, "openingA") {
  stopOn({1, titleWaiting, lastFrame()});
  for (int stamp = 0; stamp < titleStamps; ++stamp) {
    soundOn(titleFirstStamp + titleStampInterval * stamp, SoundCue::stamp);
  }
  soundOn(titleChime, SoundCue::chime);
  on(titleWaiting, [this] {
    GSbtn.onPress(clicking([this] { GSbtnclick(); }));
    sharebtn.arm();
  });
  on(lastFrame(), [this] { root().OP.menubasic.stopAt(MenuPage::main); });
}

}  // namespace rumika
