#include "menu/menu_basic_panel.hpp"

namespace rumika {

MenuChimeAnime::MenuChimeAnime(Clip& parent) : GameClip(parent, "makianime") {
  stopOn({21, 51});
  soundOn("makitori", SoundCue::chime);
}

template <typename SubPage>
void MenuBasicPanel::hang(MenuPage frame, SubPage& page) {
  on(frame, [this, &page] {
    unroll(page, [this] { playFrom("mainmenuback"); });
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
    on(pageOfChapter(chapter), [this, chapter] {
      unroll(chapterPage, [this] { stopAt(MenuPage::chapterSelect); });
      chapterPage.build(chapter);
    });
  }
  on("mainmenuback", [this] { makianime.playFrom("makitori"); });
  on(120, [this] { stopAt(MenuPage::main); });
}

void MenuBasicPanel::unroll(ScrollPage& page, Action goBack) {
  makianime.playFrom(1);
  page.Mbackbtn.onPress(clicking(std::move(goBack)));
}

}  // namespace rumika
