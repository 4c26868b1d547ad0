#include "content/timelines/menu/opening_holder.hpp"

#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/main_menu.hpp"
#include "content/timelines/menu/title.hpp"

namespace rumika::timelines {
namespace {

Timeline intro() {
  Timeline t(275);
  t.fill(gameArea, palette::ink).during(1, 274).opaque();
  t.clip("skipbtn", skipControl()).during(1, 274);
  return t;
}

}  // namespace

Timeline openingHolder() {
  Timeline t;
  t.clip("Opening1", intro());
  t.clip("openingA", title());
  t.clip("menubasic", mainMenu());
  t.clip("bannerTimer", Timeline(28));
  return t;
}

}  // namespace rumika::timelines
