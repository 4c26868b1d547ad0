/*
 * Lays out three sound switches from a small table as rows on a scroll page, with the board of
 * other games beside them. The rows arrive in turn, and the board arrives with the third.
 */
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/other_apps.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {

Timeline settingsPage() {
  // The name is that of the clip, and the other two are pictures.
  struct Switch {
    std::string_view name;
    std::string_view picture;
    std::string_view words;
  };
  constexpr Switch switches[]{{"SOUNDbtn", "menu/goods/gong", "menu/words/sound"},
                              {"BGMbtn", "menu/goods/lute", "menu/words/music"},
                              {"VOICEbtn", "portraits/rumika/icon", "menu/words/voice"}};
  Timeline t = scrollPage("settings");
  int index = 0;
  for (const auto& [name, picture, words] : switches) {
    const Layer& row = t.group().at(282, 178 + 148 * index).with(arriving(index));
    t.panel("common/panels/wood", Rect::centred(440, 136)).in(row);
    t.picture("common/effects/rays")
        .in(row)
        .at(-148, 0)
        .scaled(0.3F)
        .tinted(palette::gold)
        .faded(0.4F)
        .spin(1800);
    // The increment belongs here, after the row's place and arrival have used the index. Offsets
    // of 0, 50 and 100 split the period of 150 into thirds.
    t.picture(picture).in(row).at(-148, 0).sway(Channel::turn, -3, 3, 150, 50 * index++);
    t.picture(words).in(row).at(-28, 0);
    t.clip(name, button(ButtonCaption::on)).in(row).at(122, 0);
  }
  t.clip("otherApps", otherApps()).at(708, 326).with(arriving(2));
  return t;
}

}  // namespace rumika::timelines
