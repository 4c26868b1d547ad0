/*
 * Stacks the intro, title, main menu and a 28-frame clip without layers as named children of one
 * root timeline.
 */
#include "content/timelines/menu/opening_holder.hpp"

#include "content/timelines/menu/main_menu.hpp"
#include "content/timelines/menu/title.hpp"
#include "content/timelines/story/intro.hpp"

namespace rumika::timelines {

Timeline openingHolder() {
  Timeline t;
  t.clip("Opening1", intro());
  t.clip("openingA", title());
  t.clip("menubasic", mainMenu());
  t.clip("bannerTimer", Timeline(28));
  return t;
}

}  // namespace rumika::timelines
