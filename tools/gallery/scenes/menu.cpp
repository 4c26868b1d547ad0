/*
 * Pictures the title, the menu pages and the capsule machine. Saves are given as text through
 * saveWith, which decides what the player has and can reach. Where only the page arrived at
 * matters the scenes use play::follow; where the motion itself is the subject they tap and strip
 * at once. Each walk runs on one table, so a page must be left by its own back button before the
 * next control can be used.
 */
#include "tools/gallery/gallery.hpp"
#include "tools/play/menu_steps.hpp"

namespace rumika {
namespace {

// One field to a line, arrays parted by blanks. A raw string keeps all white space, so an indent
// added here would become part of the save.
constexpr std::string_view advanced = R"(ruaLV = 34
EXPcount = 1100
ZUKcount = 18250
ruamaxHP = 3000
ruastartSKILLP = 3400
storyclearcount = 9
yakuflag_rirekiarray = 84 9 61 33 70 12 21 18 25 7 11 3 0 6 4 15 0 5 0 1 13 0 2 19 4 1 1 0 0 0 0 0 0 0 0 2
RUAALLskillcount = 3 12 5 8 0 2 1 27 1 4
RUAALLskillselected = 2 1 0 3
PAIcomparray = 2 0 1 4 3 0 1 1 2 1 5 0 0 2 1 1 3 0 12 2 1 1 0 2 3 1 0 1 1 4 2 0 1 1
wincountarray = 41 18 3
losecountarray = 5 9 4
BATTLEcountarray = 48 27 7
haveGACHAarray = 3 1 2)";

/// Pictures every page that a player with this save can reach.
void tour(Gallery& gallery, const std::string& player, std::string_view save) {
  Table game({.save = saveWith(save)});
  // Reported before any page is opened, so that pages which depend on a loaded rewarded video are
  // pictured with one.
  game.platform.bannerAds.onReceiveAd(AdKind::rewardedVideo);
  MenuBasicPanel& menu = game.root.OP.menubasic;
  // Stays on the page it reaches; visitAndReturn also goes back, for which it needs the page that
  // owns the back button.
  const auto visit = [&](Clip& control, std::string_view page) {
    play::follow(game, control);
    gallery.shoot("menu-" + player + '-' + std::string(page), game);
  };
  const auto visitAndReturn = [&](Clip& control, std::string_view name, ScrollPage& page) {
    visit(control, name);
    play::follow(game, page.Mbackbtn);
  };
  play::toMainPage(game);
  gallery.shoot("menu-" + player + "-main", game);
  // Follows only controls that the level has opened: level 1 gives free battle but no shop, and
  // the beginner's level 2 gives both.
  if (game.root.ruaLV > 0) visitAndReturn(menu.mainPage.Abtn, "free-battle", menu.freeBattlePage);
  if (game.root.ruaLV > 1) visitAndReturn(menu.mainPage.Ebtn, "shop", menu.shopPage);
  visitAndReturn(menu.mainPage.Cbtn, "skills", menu.skillSetupPage);
  visitAndReturn(menu.mainPage.Dbtn, "settings", menu.settingsPage);
  // The tile page is reached through the history page, so the way back takes two steps, BACKbtn
  // and then Mbackbtn.
  visit(menu.mainPage.Hbtn, "history");
  visit(menu.yakuHistoryPage.NEXTbtn, "tiles");
  play::follow(game, menu.tileCollectionPage.BACKbtn);
  play::follow(game, menu.yakuHistoryPage.Mbackbtn);
  visit(menu.mainPage.Bbtn, "chapters");
  // Each return lands on the chapter list, where the next button is waiting.
  for (int chapter = 1; chapter <= chapterCount; ++chapter) {
    visitAndReturn(menu.chapterSelectPage.buttonOf(chapter), "chapter" + std::to_string(chapter),
                   menu.chapterPage);
  }
}

}  // namespace

GALLERY_SCENE(title) {
  Table game;
  game.tapWhenReady(game.root.OP.Opening1.skipbtn);
  gallery.strip("title-opening", game, 12, 7);
  game.tick(30);
  gallery.shoot("title", game);
  game.tap(game.root.OP.openingA.GSbtn);
  gallery.strip("title-leaving", game, 12, 4);
}

GALLERY_SCENE(menuPages) {
  tour(gallery, "fresh", "");
  tour(gallery, "beginner", "ruaLV = 2");
  tour(gallery, "advanced", advanced);
  tour(gallery, "finished", "ruaLV = 75\nstoryclearcount = 16");
}

GALLERY_SCENE(menuMotions) {
  Table game({.save = saveWith("ruaLV = 4\nEXPcount = 90\nZUKcount = 5000")});
  MenuBasicPanel& menu = game.root.OP.menubasic;
  play::toMainPage(game);
  gallery.shoot("menu-level-up", game);
  // A bare tap, so that the strip catches the page while it is still unrolling.
  game.tap(menu.mainPage.Ebtn);
  gallery.strip("menu-unrolling", game, 9, 3);
  game.tap(menu.shopPage.buy1btn);
  gallery.strip("menu-purchase", game, 6, 6);
  game.tap(menu.shopPage.Mbackbtn);
  gallery.strip("menu-winding-up", game, 9, 4);
  play::follow(game, menu.mainPage.Dbtn);
  game.tap(menu.settingsPage.BGMbtn);
  gallery.strip("menu-other-games", game, 7, 200);
}

GALLERY_SCENE(gacha) {
  Table game({.save = saveWith("ruaLV = 20\nhaveGACHAarray = 3")});
  MainPage& page = game.root.OP.menubasic.mainPage;
  play::toMainPage(game);
  // Both rounds use the same capsule on one table. The second starts from what the first left
  // behind, so the order of the names matters.
  for (const std::string capsule : {"gacha", "gacha-empty"}) {
    game.tap(page.gtya[0]);
    gallery.strip(capsule + "-drop", game, 12, 6);
    gallery.shoot(capsule + "-waiting", game);
    game.tap(page.gachagamen.gatyaTAP);
    gallery.strip(capsule + "-opening", game, 12, 3);
    game.tick(40);
    gallery.shoot(capsule + "-opened", game);
    // Closes the capsule's window, without which the next round could not tap gtya[0].
    game.tap(page.gachagamen.Ebtn);
  }
}

}  // namespace rumika
