/*
 * Visits the pages that open from the main page and checks what they show, what they change in the
 * progress record and when that reaches the save. Each test sets up saved values or the record
 * first, because a page is expected to show them when it is entered. The shop saves with each
 * purchase, whereas a choice of moves is saved on the way back.
 */
#include "content/timelines/menu/pages.hpp"
#include "core/settings.hpp"
#include "tests/menu/menu_table.hpp"
#include "tests/support/printers.hpp"  // IWYU pragma: keep, so that failures name titles and yaku

namespace rumika::play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The way back runs the level check, which saves below level 100 only.
TEST(SkillSetup, MarksOneCandidateASlotAndSavesOnTheWayBackBelowLevelOneHundred) {
  for (const int level : {99, 104}) {
    SCOPED_TRACE(level);
    MenuTable game("ruaLV = " + std::to_string(level) + "\nRUAALLskillcount = 0 8 2147483647");
    follow(game, game.main.Cbtn);
    SkillSetupPage& page = game.menu.skillSetupPage;
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(page.sb[slot].skilllamp.currentFrame(), 5 - slot);
    auto& cheapest = page.sb[3].ruakill;
    // A count is shown one frame further on, up to frame 10: 8 uses give frame 9. The largest int
    // must stop at 10, which it would not do if one were added before the limit is applied. The
    // fourth count is not in the save and shows as none, on frame 1.
    EXPECT_THAT((std::array{cheapest[0].skillcount.currentFrame(), cheapest[1].skillcount.currentFrame(),
                            cheapest[2].skillcount.currentFrame()}),
                ElementsAre(1, 10, 9));
    for (auto& slot : page.sb) {
      for (auto& card : slot.ruakill) {
        EXPECT_TRUE(card.effect.isVisible());
        EXPECT_EQ(card.effect.currentFrame(), card.skillname.currentFrame());
      }
    }

    auto& third = page.sb[2].ruakill;
    // Frame 2 marks the chosen card and frame 3 one that has lost the mark. With nothing saved,
    // the last card is the chosen one.
    EXPECT_TRUE(third[3].ssw.isAt(2));
    game.tap(third[2]);
    EXPECT_TRUE(third[2].ssw.isAt(2));
    EXPECT_TRUE(third[3].ssw.isAt(3));
    game.tap(page.sb[0].ruakill[0]);
    follow(game, page.Mbackbtn);
    // A choice is stored as 3 less the index of the card, so card 0 in slot 0 gives 3 and card 2
    // in slot 2 gives 1. Untouched slots keep 0.
    EXPECT_THAT(game.root.RUAALLskillselected, ElementsAre(3, 0, 1, 0));
    EXPECT_EQ(game.savedProgress().RUAALLskillselected == game.root.RUAALLskillselected, level < 100);
  }
}

TEST(Shop, SellsOnlyToAPurseAboveThePriceAndSavesAtOnce) {
  MenuTable game("ruaLV = 2\nZUKcount = 4000");
  follow(game, game.main.Ebtn);
  ShopPage& shop = game.menu.shopPage;
  EXPECT_THAT(game.soundsOfTap(shop.buy1btn), ElementsAre(SoundCue::accept));
  // The first purchase leaves 2000, which equals the price of the second, so that one is refused
  // and changes nothing.
  EXPECT_THAT(game.soundsOfTap(shop.buy2btn), ElementsAre(SoundCue::refuse));
  EXPECT_THAT((std::array{shop.HPdis.shown(), shop.costHPdis.shown(), shop.costSKILLdis.shown(),
                          shop.ZUKdis.shown()}),
              ElementsAre(1100, 2200, 2000, 2000));
  // Read while the shop is still open, to show that the save does not wait for the way back.
  const ProgressRecord saved = game.savedProgress();
  EXPECT_THAT((std::array{saved.ruamaxHP, saved.ruastartSKILLP, saved.ZUKcount}),
              ElementsAre(1100, 2000, 2000));
}

TEST(Shop, StopsSellingAtEachCap) {
  MenuTable game("ruaLV = 2\nZUKcount = 90000\nruamaxHP = 2900\nruastartSKILLP = 5900");
  follow(game, game.main.Ebtn);
  for (Button* buy : {&game.menu.shopPage.buy1btn, &game.menu.shopPage.buy2btn}) {
    game.tap(*buy);
    EXPECT_FALSE(game.canTouch(*buy));
  }
  // The first price is twice the value it raises, 2 * 2900 = 5800, and the second equals its
  // value, 5900. One purchase takes each to its cap and closes its button.
  EXPECT_EQ(game.root.ZUKcount, 90000 - 5800 - 5900);
}

TEST(Settings, TheEffectsSwitchClicksBothWaysAndSilencesTheOthers) {
  MenuTable game;
  follow(game, game.main.Dbtn);
  SettingsPage& page = game.menu.settingsPage;
  EXPECT_THAT(game.soundsOfTap(page.SOUNDbtn), ElementsAre(SoundCue::toggle));
  // The effects are off by now, so this tap is silent, but it still switches the music off.
  EXPECT_THAT(game.soundsOfTap(page.BGMbtn), IsEmpty());
  EXPECT_THAT(game.soundsOfTap(page.SOUNDbtn), ElementsAre(SoundCue::toggle));
  EXPECT_THAT((std::array{game.root.soundonoffflug, game.root.bgmonoffflug, game.root.voiceonoffflug}),
              ElementsAre(true, false, true));

  // Coming back enters the page afresh, so the captions have to be set from the record again.
  follow(game, page.Mbackbtn);
  follow(game, game.main.Dbtn);
  EXPECT_TRUE(page.BGMbtn.bname.isAt(ButtonCaption::off));
  EXPECT_TRUE(page.VOICEbtn.bname.isAt(ButtonCaption::on));
}

TEST(OtherApps, OneTurnOfThePagesOffersEveryLinkOnce) {
  MenuTable game;
  follow(game, game.main.Dbtn);
  OtherAppsPanel& panel = game.menu.settingsPage.otherApps;
  // The panel turns its own pages, one within each 200 ticks, and is back on the first after the
  // seventh.
  for (int page = 1; page <= 7; ++page, game.tick(200)) {
    EXPECT_EQ(panel.currentFrame(), page);
    for (Clip& app : panel.apps) {
      if (game.canTouch(app)) game.tap(app);
    }
  }
  EXPECT_EQ(panel.currentFrame(), 1);
  game.tap(panel.QV1);

  std::vector<std::string> expected;
  for (const settings::OtherApp& app : settings::otherApps) expected.emplace_back(app.androidPage);
  expected.emplace_back(settings::socialPage);
  // Compared in order, so the pages must offer the links in the order of the settings list, and a
  // link opened twice fails too.
  EXPECT_EQ(game.platform.phone.links, expected);
}

TEST(Records, CountYakuAndTilesInTheirCellsAndLeadToEachOther) {
  MenuTable game;
  // Too long for its cell: of 1007 only the 7 shows, and of the 105 tiles below only the 5.
  game.root.yakuflag_rirekiarray[numberOf(Yaku::haitei)] = 1007;
  game.root.yakuflag_rirekiarray[numberOf(Yaku::chanta)] = 5;
  game.root.yakuflag_rirekiarray[numberOf(Yaku::suuankou)] = 2;
  game.root.PAIcomparray[9] = 105;
  follow(game, game.main.Hbtn);
  YakuHistoryPage& history = game.menu.yakuHistoryPage;
  for (int cell = 1; cell <= history.yreki.size(); ++cell) {
    // Haitei has cell 12 and suuankou cell 26. The 5 set for chanta is expected in no cell.
    EXPECT_EQ(history.yreki[cell - 1].c.shown(), cell == 12   ? 7
                                                 : cell == 26 ? 2
                                                              : 0)
        << "cell " << cell << ", " << testing::PrintToString(static_cast<Yaku>(yakuOfHistoryCell[cell - 1]));
  }

  follow(game, history.NEXTbtn);
  TileCollectionPage& tiles = game.menu.tileCollectionPage;
  EXPECT_EQ(tiles.p[9].shownTile(), 10);
  EXPECT_EQ(tiles.p[9].pcountdis.shown(), 5);
  EXPECT_FALSE(tiles.p[10].p5.isVisible());
  follow(game, tiles.BACKbtn);
  EXPECT_TRUE(game.menu.isAt(MenuPage::yakuHistory));
}

}  // namespace
}  // namespace rumika::play
