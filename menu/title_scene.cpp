#include "menu/title_scene.hpp"

#include "menu/opening_holder.hpp"

namespace rumika {

TitleScene::TitleScene(Clip& parent) : GameClip(parent, "openingA") {
  stopOn({1, 81, 102});
  for (const int frame : {4, 15, 26, 37}) soundOn(frame, SoundCue::stamp);
  soundOn(52, SoundCue::chime);
  on(81, [this] {
    GSbtn.onPress(clicking([this] { GSbtnclick(); }));
    sharebtn.arm();
  });
  on(102, [this] { root().OP.menubasic.stopAt(MenuPage::main); });
}

}  // namespace rumika
