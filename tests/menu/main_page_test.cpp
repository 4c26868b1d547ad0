/*
 * Drives the title, the main page and the adverts around them through taps, ticks and calls that
 * stand for the advert services. Many checks depend on when the main page is entered, since the
 * level check and the offer of a video are tied to a visit. Tests therefore often go to the
 * settings page and back just to begin a new visit. The timer tests count exact ticks, so a
 * changed animation or delay shows up here.
 */
#include "core/settings.hpp"
#include "tests/menu/menu_table.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Title, StampsChimesSharesAndLeadsToTheMainPage) {
  Table game;
  toTitle(game);
  const TitleScene& title = game.root.OP.openingA;
  EXPECT_EQ(game.timesHeard(SoundCue::stamp), 4);
  EXPECT_EQ(game.timesHeard(SoundCue::chime), 1);

  game.tap(title.sharebtn);
  game.tick(30);
  ASSERT_EQ(game.platform.phone.shares.size(), 1U);
  const std::string& text = game.platform.phone.shares[0];
  EXPECT_TRUE(text.find("#VERIVUVADARU\nhttp") != std::string::npos && text.ends_with("/sp/app51.html"))
      << text;

  game.tap(title.GSbtn);
  EXPECT_EQ(game.tickUntil([&] { return game.root.OP.menubasic.isAt(MenuPage::main); }), 20);
}

TEST(MainPage, LocksAreOnlyLooksExceptOnTheShopAndTheVideo) {
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    MenuTable game(atProgress(level, level - 1));
    // Without a video at hand its button would stay closed at level 2 as well, and the check below
    // could not tell the levels apart.
    game.platform.bannerAds.onReceiveAd(AdKind::rewardedVideo);
    const auto visit = [&](PictureButton& button, MenuPage frame, ScrollPage& page) {
      // At level 1 the button looks locked, yet the tap that follows must still lead to its page.
      EXPECT_EQ(button.looksOpen(), level == 2);
      follow(game, button);
      EXPECT_TRUE(game.menu.isAt(frame));
      follow(game, page.Mbackbtn);
    };
    visit(game.main.Bbtn, MenuPage::chapterSelect, game.menu.chapterSelectPage);
    visit(game.main.Cbtn, MenuPage::skillSetup, game.menu.skillSetupPage);
    visit(game.main.Hbtn, MenuPage::yakuHistory, game.menu.yakuHistoryPage);
    EXPECT_EQ(game.canTouch(game.main.Ebtn), level == 2);
    EXPECT_EQ(game.canTouch(game.main.Fbtn), level == 2);
    EXPECT_EQ(game.main.levelPlate.currentFrame(), level);
  }
}

TEST(MainPage, PointsOutTheStoryOnTheVeryVisitThatOpensIt) {
  MenuTable game("ruaLV = 1");
  follow(game, game.main.Dbtn);
  // Exactly the experience needed is enough; the level rises on the way back from the settings.
  game.root.EXPcount = game.root.experienceNeeded();
  follow(game, game.menu.settingsPage.Mbackbtn);
  ASSERT_EQ(game.root.ruaLV, 2);
  EXPECT_TRUE(game.main.levelPlate.isAt(2));
}

TEST(MainPage, ComesBackTwentyTicksAfterTheScrollStartsToWindUp) {
  MenuTable game;
  follow(game, game.main.Dbtn);
  EXPECT_THAT(game.soundsOfTap(game.menu.settingsPage.Mbackbtn),
              ElementsAre(SoundCue::accept, SoundCue::chime));
  game.tick();
  EXPECT_TRUE(game.menu.makianime.isAt(1));
  EXPECT_FALSE(game.menu.makianime.isVisible());
  // With the tick already spent above, this makes twenty.
  EXPECT_EQ(game.tickUntil([&] { return game.menu.isAt(MenuPage::main); }), 19);
  follow(game, game.main.Dbtn);
  EXPECT_TRUE(game.menu.makianime.isVisible());
}

TEST(MainPage, StartsTheTutorialAtOnceAtLevelZero) {
  MenuTable game;
  game.tap(game.main.Abtn);
  game.tickUntil([&] { return game.menu.isAt(MenuPage::hidden); });
  EXPECT_TRUE(game.root.inTutorial());
}

TEST(MainPage, OffersAVideoOnceAVisitAndShowsItsCapsulesWhereverThePlayerIs) {
  MenuTable game("ruaLV = 2");
  const headless::BannerService& service = game.platform.bannerAds;
  const auto comeBack = [&] { follow(game, game.menu.settingsPage.Mbackbtn); };
  EXPECT_FALSE(game.canTouch(game.main.Fbtn));
  service.onReceiveAd(AdKind::rewardedVideo);
  follow(game, game.main.Dbtn);
  comeBack();

  game.tap(game.main.Fbtn);
  EXPECT_THAT(service.shown, ElementsAre(AdKind::banner, AdKind::rewardedVideo));
  // A second video arrives during the same visit. The button stays closed until the player has
  // left the page and come back.
  service.onReceiveAd(AdKind::rewardedVideo);
  EXPECT_FALSE(game.canTouch(game.main.Fbtn));

  follow(game, game.main.Dbtn);
  // The reward comes in while the settings page is open, and the capsules must still be in their
  // slots on the return. One video pays two, so the third slot stays empty.
  service.onRewardReceived();
  comeBack();
  EXPECT_TRUE(game.canTouch(game.main.Fbtn));
  EXPECT_EQ(game.main.gtya[1].naka.currentFrame(), game.root.haveGACHAarray[1]);
  EXPECT_TRUE(game.main.gtya[1].naka.isVisible());
  EXPECT_FALSE(game.main.gtya[2].naka.isVisible());
}

TEST(MainPage, TheVideoPaysOnceWhetherItsRewardComesBeforeOrAfterItCloses) {
  for (const bool rewardFirst : {true, false}) {
    MenuTable game("ruaLV = 2");
    headless::BannerService& service = game.platform.bannerAds;
    service.onReceiveAd(AdKind::rewardedVideo);
    follow(game, game.main.Dbtn);
    follow(game, game.menu.settingsPage.Mbackbtn);
    game.tap(game.main.Fbtn);
    const auto close = [&] {
      // The service may hold no handler at this point, and calling an empty std::function throws.
      if (service.onRewardVideoClosed) service.onRewardVideoClosed();
    };
    if (!rewardFirst) close();
    service.onRewardReceived();
    if (rewardFirst) close();
    game.tick(60);
    // Two capsules are one payment; paying on both the reward and the closing would give four.
    EXPECT_EQ(game.root.gachakazoerufunc(), 2);
    EXPECT_TRUE(game.canTouch(game.main.gtya[0]));
  }
}

TEST(MainPage, LinksToTheProductPageInSilence) {
  MenuTable game;
  EXPECT_THAT(game.soundsOfTap(game.main.HPbtn), IsEmpty());
  EXPECT_THAT(game.platform.phone.links, ElementsAre(settings::productPage));
}

// Any press ends an epilogue, so the finger may lift just where the first capsule slot is about to be.
TEST(MainPage, TakesNoReleaseFromTheTapThatLedToIt) {
  MenuTable game(atProgress(10, 3));
  // The position has to be worked out now, while the main page is showing.
  const Point slot = game.reach(game.main.gtya[0]);
  startEpisode(game, 1, 4);
  // The condition itself presses, waits and lifts, so the last release falls at about the moment
  // when the main page appears. The capsule panel must then still rest on its first frame.
  game.tickUntil([&] {
    game.finger.down(slot);
    game.tick(8);
    game.finger.up(slot);
    return game.menu.isAt(MenuPage::main);
  });
  EXPECT_TRUE(game.main.gachagamen.isAt(1));
}

TEST(StatusBoard, ShowsProgressAfterTheLevelUpCheck) {
  struct Case {
    const char* saved;
    int level;
    int nextStage;
    float bar;
  };
  // The stage is a chapter digit and an episode digit, four episodes to a chapter: 3 cleared gives
  // 14, 4 cleared gives 21, and 16 cleared leaves 0. The bar slides from -458 when empty to 0 when
  // full, so -229 is half. In the first case 35 experience pays for two levels at once and fills a
  // sixth of the next. Past level 100 the board shows the level less 100 and a full bar, whatever
  // the experience.
  constexpr Case cases[]{
      {"ruaLV = 1\nEXPcount = 35", 3, 11, -381.67F},
      {"ruaLV = 5\nEXPcount = 40\nstoryclearcount = 3", 5, 14, -229},
      {"ruaLV = 5\nstoryclearcount = 4", 5, 21, -458},
      {"ruaLV = 105\nEXPcount = 99999\nstoryclearcount = 15", 5, 44, 0},
      {"ruaLV = 110\nstoryclearcount = 16", 10, 0, 0},
  };
  for (const auto& [saved, level, nextStage, bar] : cases) {
    SCOPED_TRACE(saved);
    const MenuTable game(saved);
    const StatesBoard& board = game.main.statesboard;
    EXPECT_EQ(board.LVdis.shown(), level);
    // A digit picture shows 0 on frame 1, hence the subtractions.
    EXPECT_EQ(10 * (board.storydis10.currentFrame() - 1) + board.storydis1.currentFrame() - 1, nextStage);
    EXPECT_NEAR(board.expgage.lbow.x(), bar, 0.01);
    EXPECT_EQ(board.levelUp.isPlaying(), level == 3);
  }
}

TEST(BannerTimer, PutsTheStripOnAndOffByItsCycle) {
  Table game;
  // A reference, so that the conditions below see each change of the strip.
  const bool& onScreen = game.platform.webView.onScreen;
  std::vector<int> stretches;
  for (const bool on : {true, false, true, false, true}) {
    stretches.push_back(game.tickUntil([&] { return onScreen == on; }, 20000));
  }
  // Each number is the wait until the strip changes. It first appears after 5400 ticks, stays for
  // 3000, is away for 4400, stays for 11600, and is away for 4400 again. The limit of 20000 leaves
  // room for the longest of these.
  EXPECT_THAT(stretches, ElementsAre(200 + 13 * 400, 3000, 11 * 400, 3000 + 14 * 400 + 3000, 11 * 400));
}

TEST(BannerTimer, AStripThatLeftForALinkWaitsForTheTimerToComeBack) {
  Table game;
  headless::WebStrip& strip = game.platform.webView;
  game.tickUntil([&] { return strip.onScreen; }, 20000);
  strip.onComplete();
  game.tick(100);
  WebView::Navigation link{"https://tea.example/"};
  strip.onNavigation(link);
  ASSERT_FALSE(strip.onScreen);
  // Following the link does not restart the cycle: the 2900 ticks left of the strip's stay run out
  // first, then the usual 4400 of its absence.
  EXPECT_EQ(game.tickUntil([&] { return strip.onScreen; }, 20000), 3000 - 100 + 11 * 400);
}

TEST(AdvertPreload, AsksOnceAtStartUpAndOnceInEachBattle) {
  Table game({.save = saveWith("ruaLV = 1")});
  const std::vector<AdKind>& asked = game.platform.videoAds.preloads;
  const auto videos = [&] { return std::count(asked.begin(), asked.end(), AdKind::rewardedVideo); };
  EXPECT_EQ(game.tickUntil([&] { return videos() == 1; }), 150);
  toMainPage(game);
  startFreeBattle(game, OpponentId::yumcha);
  game.tick(1000);
  // One request from the start and one from this battle; 1000 ticks of play must not add a third.
  EXPECT_EQ(videos(), 2);
}

}  // namespace
}  // namespace rumika::play
