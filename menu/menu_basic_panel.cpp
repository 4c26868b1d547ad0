/*
 * Ties each page to a frame of the menu's timeline: moving to the frame runs a handler that builds
 * the page. Pages with a back button also unroll the scroll.
 */
#include "menu/menu_basic_panel.hpp"

#include "content/timelines/menu/main_menu.hpp"

namespace rumika {

MenuChimeAnime::MenuChimeAnime(Clip& parent) : GameClip(parent, "makianime") {
  // The first stop keeps the unrolling from running on into the winding.
  stopOn({timelines::scrollWinding - 1, lastFrame()});
  soundOn("makitori", SoundCue::chime);
}

// A template, so that each page type's own build() is called.
template <typename SubPage>
void MenuBasicPanel::hang(MenuPage frame, SubPage& page) {
  on(frame, [this, &page] {
    unroll(page, [this] { Mbackbtnclick(); });
    page.build();
  });
}

MenuBasicPanel::MenuBasicPanel(Clip& parent) : GameClip(parent, "menubasic") {
  stopOn({MenuPage::hidden, "storygo"});
  on(MenuPage::main, [this] { mainPage.build(); });
  hang(MenuPage::freeBattle, freeBattlePage);
  hang(MenuPage::chapterSelect, chapterSelectPage);
  hang(MenuPage::skillSetup, skillSetupPage);
  hang(MenuPage::yakuHistory, yakuHistoryPage);
  hang(MenuPage::settings, settingsPage);
  hang(MenuPage::shop, shopPage);
  on(MenuPage::tileCollection, [this] { tileCollectionPage.build(); });
  for (int chapter = 1; chapter <= chapterCount; ++chapter) {
    // All chapters share chapterPage, so the number is captured by value and the page rebuilt for
    // it.
    on(pageOfChapter(chapter), [this, chapter] {
      unroll(chapterPage, [this] { Sbackbtnclick(); });
      chapterPage.build(chapter);
    });
  }
  // Going back winds the scroll up, unrolls it one frame later, and lands on the main page at
  // backEnds.
  on(timelines::backBegins, [this] { makianime.playFrom("makitori"); });
  on(timelines::backBegins + 1, [this] { makianime.playFrom(1); });
  on(timelines::backEnds, [this] { stopAt(MenuPage::main); });
}

void MenuBasicPanel::unroll(ScrollPage& page, Action goBack) {
  makianime.playFrom(1);
  page.Mbackbtn.onPress(clicking(std::move(goBack)));
}

}  // namespace rumika
