#include "content/timelines/battleview/help_balloon.hpp"

#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {

Timeline helpBalloon(std::span<const texts::Help> helps) {
  Timeline t = Timeline::still(helps.back().picture);
  t.fill(Rect::centred(helpBalloonArea.width - 12, helpBalloonArea.height - 12), palette::night);
  t.panel("common/panels/night", helpBalloonArea);
  for (const texts::Help& help : helps) {
    t.text(help.title, {20, palette::gold, Align::centre}).onFrame(help.picture).at(0, -29);
    t.text(help.words, {19, palette::paper, Align::centre}).onFrame(help.picture).at(0, 1);
  }
  return t;
}

}  // namespace rumika::timelines
