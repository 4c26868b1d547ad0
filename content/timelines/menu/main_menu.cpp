#include "content/timelines/menu/main_menu.hpp"

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

/// The scroll's frame on which it starts to wind up.
constexpr float rodY = 16;
constexpr float paperLength = 548;

/// Where the lower rod is, from where it hangs at rest, as the scroll falls open.
Keyframes unrolling() {
  return {{1, 24 - paperLength}, {14, 0, Ease::inOut}, {17, -7, Ease::out}, {21, 0, Ease::inOut}};
}

/// A group that stands still, and shows its layers only above a rod that moves by `drop`.
Layer& addAboveRod(Timeline& t, Keyframes drop, Clock clock, int first, int last) {
  const Layer& rod = t.group().during(first, last).shiftY(drop, clock);
  for (Keyframe& key : drop) key.value = -key.value;
  return t.group().in(rod).clippedTo({0, 0, gameArea.width, rodY + paperLength}).shiftY(drop, clock);
}

Timeline scroll() {
  constexpr float middle = gameArea.centre().x;
  Timeline t(51);
  t.label("makitori", scrollWinding);
  Keyframes drop = unrolling();
  drop.insert(drop.end(), {{scrollWinding, 0}, {37, 24 - paperLength, Ease::inOut}});
  const Motion hoisted = slideOut(35, {0, -170}, 7);

  const Layer& unrolled = addAboveRod(t, drop, Clock::frame, 1, 36);
  t.picture("menu/scroll/paper").in(unrolled).at(middle, rodY);
  t.picture("menu/scroll/rod").at(middle, rodY + paperLength).shiftY(drop).with(hoisted);
  for (const float x : {14.0F, gameArea.width - 14}) {
    t.picture("menu/scroll/tassel")
        .at(x, rodY)
        .turn({{1, 16}, {21, 0, Ease::elastic}})
        .sway(Channel::turn, -2, 2, 170, static_cast<int>(x))
        .with(hoisted);
  }
  t.picture("menu/scroll/rod").at(middle, rodY).with(hoisted);
  return t;
}

/// Lays a page on the scroll, to be revealed as that unrolls.
void addPage(Timeline& t, std::string_view name, Timeline page, MenuPage first, MenuPage last) {
  const Layer& unrolled =
      addAboveRod(t, unrolling(), Clock::entry, static_cast<int>(first), static_cast<int>(last));
  t.clip(name, std::move(page)).in(unrolled);
}

void addPage(Timeline& t, std::string_view name, Timeline page, MenuPage frame) {
  addPage(t, name, std::move(page), frame, frame);
}

}  // namespace

Timeline mainMenu() {
  constexpr int main = static_cast<int>(MenuPage::main);
  constexpr int lastPage = static_cast<int>(MenuPage::tileCollection);
  Timeline t(backEnds);
  t.label("storygo", 20).label("mainmenuback", backBegins);

  // The menu is hidden at start-up and during every battle, so each battle finds a video asked for.
  t.clip("preload", Timeline(151)).onFrame(static_cast<int>(MenuPage::hidden));

  const Layer& room = t.group().during(main, lastPage).during(backBegins, backEnds);
  t.touchArea(gameArea).in(room);
  t.picture("teahouse/ground").in(room).opaque();
  t.clip("mainPage", mainPage()).onFrame(main);

  const Layer& hung = t.group().during(main + 1, lastPage).during(backBegins, backEnds);
  t.fill(gameArea, palette::ink)
      .in(hung)
      .faded(0.45F)
      .with(fadeIn(1, 10, Clock::entry))
      .with(fadeOut(backBegins + 6, 12));
  // A tick into the way back the scroll is started over, so a twin takes its place and finishes the winding.
  t.clip("makianime", scroll()).in(hung).hiddenDuring(backBegins + 1, backEnds);
  t.clip(scroll().startOn(scrollWinding + 1)).from(backBegins + 1);
  addPage(t, "freeBattlePage", freeBattlePage(), MenuPage::freeBattle);
  addPage(t, "chapterSelectPage", chapterSelectPage(), MenuPage::chapterSelect);
  addPage(t, "chapterPage", chapterPage(), MenuPage::firstChapter, MenuPage::lastChapter);
  addPage(t, "skillSetupPage", skillSetupPage(), MenuPage::skillSetup);
  addPage(t, "yakuHistoryPage", yakuHistoryPage(), MenuPage::yakuHistory);
  addPage(t, "settingsPage", settingsPage(), MenuPage::settings);
  addPage(t, "shopPage", shopPage(), MenuPage::shop);
  t.clip("tileCollectionPage", tileCollectionPage()).onFrame(lastPage);
  return t;
}

}  // namespace rumika::timelines
