#pragma once

#include "menu/advert_clips.hpp"
#include "menu/free_battle_page.hpp"
#include "menu/main_page.hpp"
#include "menu/record_pages.hpp"
#include "menu/settings_page.hpp"
#include "menu/shop_page.hpp"
#include "menu/skill_setup_page.hpp"
#include "menu/story_pages.hpp"

namespace rumika {

/// The scroll behind the pages: it unrolls from frame 1, and winds up with a chime from "makitori".
class MenuChimeAnime : public GameClip {
 public:
  explicit MenuChimeAnime(Clip& parent);
};

/// The main menu. Moving it to a `MenuPage` builds that page anew.
class MenuBasicPanel : public GameClip {
 public:
  explicit MenuBasicPanel(Clip& parent);

  /// Redraws the capsule slots, if the main page is showing.
  void gachaSETfunk() { mainPage.showCapsules(); }

  RewardAdPreloadAnime preload{*this};
  MenuChimeAnime makianime{*this};
  MainPage mainPage{*this, "mainPage"};
  FreeBattlePage freeBattlePage{*this, "freeBattlePage"};
  ChapterSelectPage chapterSelectPage{*this, "chapterSelectPage"};
  ChapterPage chapterPage{*this, "chapterPage"};
  SkillSetupPage skillSetupPage{*this, "skillSetupPage"};
  YakuHistoryPage yakuHistoryPage{*this, "yakuHistoryPage"};
  TileCollectionPage tileCollectionPage{*this, "tileCollectionPage"};
  SettingsPage settingsPage{*this, "settingsPage"};
  ShopPage shopPage{*this, "shopPage"};

 private:
  /// Binds a page whose back button leads to the main page.
  template <typename SubPage>
  void hang(MenuPage frame, SubPage& page);
  void unroll(ScrollPage& page, Action goBack);
  void Mbackbtnclick() { playFrom("mainmenuback"); }
  void Sbackbtnclick() { stopAt(MenuPage::chapterSelect); }
};

}  // namespace rumika
