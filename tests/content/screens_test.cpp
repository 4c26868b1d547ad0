// Plays through every screen, and watches each tick for controls too small for a thumb and for presentations
// that stand still.

#include <gmock/gmock.h>

#include "content/timelines/adverts/overlay.hpp"
#include "content/timelines/root.hpp"
#include "tests/content/screen_watch.hpp"
#include "tools/play/app_table.hpp"
#include "tools/play/crowded_screen.hpp"
#include "tools/play/story_steps.hpp"
#include "tools/play/tutorial_steps.hpp"
#include "tools/play/win_steps.hpp"

namespace rumika {
namespace {

using namespace play;
using testing::IsEmpty;

// Three runs, a pair and a lone 2m. With the 3m that tourLastDraw picks it is one tile short of
// complete, waiting for 1m or 4m.
constexpr std::string_view readyHand = "123m456p789s11z2m";

std::vector<const Clip*> presentations(Screens& screens) {
  const BattleControlPanel& view = screens.battleview;
  const LastTumoBoard& lastDraw = screens.lasttumodis.lasttumo3;
  // A new presentation has to be added here by hand. StillnessWatch keeps records only of clips it
  // has been given, so neverPlayed cannot name one left out of this list. The advert video belongs
  // to another tree and is watched in tourAdverts.
  return {&screens.OP.Opening1,
          &screens.OP.openingA,
          &screens.OP.menubasic.mainPage.gachagamen,
          &screens.storypart.movie,
          &screens.battleOPset,
          &view.mojiensyutu,
          &view.skillANIME.jinbutucutin,
          &view.ougihatudoudis,
          &view.syoubuaridis,
          &screens.ronactdis,
          &screens.lasttumodis.intro,
          &lastDraw.AGARIENSYUTU,
          &lastDraw.damedis,
          &screens.shutterensyutu,
          &screens.YAKUMANENSYUTU};
}

/// The hand's tiles may be narrow, and those of the stage ignore touches while it is drawn back between
/// picks.
std::set<const Clip*> exemptTiles(const Table& game) {
  // This is worked out afresh on each tick, because swait changes during play: while it is set,
  // the stage's tiles are judged like other controls.
  std::set<const Clip*> tiles;
  for (const Clip& tile : game.screens.paistage.ppush) tiles.insert(&tile);
  if (game.root.swait) return tiles;
  for (const Clip& tile : game.screens.paistage.ps.pais.push) tiles.insert(&tile);
  return tiles;
}

// One Watch serves all the tours. Its findings are kept by path and not by clip, so the same
// control met on several tables adds up to one count.
struct Watch {
  void follow(Table& game) {
    // The callback holds this Watch and the table by reference, so both must stay where they are
    // for as long as the table ticks. Ticks made before this call, such as those inside
    // waitingToDraw, are not measured.
    game.onTick = [this, &game] {
      controls.look(game.finger, exemptTiles(game));
      for (const Clip* presentation : presentations(game.screens)) stillness.look(*presentation);
    };
  }

  ControlWatch controls;
  StillnessWatch stillness;
};

/// Long enough for whatever has just come to be seen at rest.
void linger(Table& game) {
  // A control is judged by whether it was roomy for more ticks than not, so the rest has to
  // outweigh the ticks in which it grows into place.
  game.tick(120);
}

void visit(Table& game, Clip& control) {
  game.tapWhenReady(control);
  linger(game);
}

void tourMenu(Watch& watch) {
  // A high level and all sixteen episodes cleared, so that locks do not stand in the way of the
  // pages toured below.
  Table game({.save = saveWith("ruaLV = 75\nstoryclearcount = 16\nZUKcount = 9000\nhaveGACHAarray = 3")});
  watch.follow(game);
  game.platform.bannerAds.onReceiveAd(AdKind::rewardedVideo);
  MenuBasicPanel& menu = game.root.OP.menubasic;
  MainPage& main = menu.mainPage;
  game.tick(500);
  visit(game, game.root.OP.openingA.GSbtn);
  // The order is a route: a page's button is followed by one on the page it opens, and the back
  // button leads to where the next one can be tapped. A control moved or left out can leave
  // tapWhenReady waiting for something that is not on the screen.
  for (Clip* control : std::initializer_list<Clip*>{
           &main.gtya[0], &main.gachagamen.gatyaTAP, &main.gachagamen.Ebtn, &main.Abtn,
           &menu.freeBattlePage.Mbackbtn, &main.Cbtn, &menu.skillSetupPage.Mbackbtn, &main.Ebtn,
           &menu.shopPage.Mbackbtn, &main.Hbtn, &menu.yakuHistoryPage.NEXTbtn,
           &menu.tileCollectionPage.BACKbtn, &menu.yakuHistoryPage.Mbackbtn, &main.Bbtn,
           &menu.chapterSelectPage.buttonOf(1), &menu.chapterPage.Mbackbtn,
           &menu.chapterSelectPage.Mbackbtn}) {
    visit(game, *control);
  }
  visit(game, main.Dbtn);
  game.tick(1400);  // The other games take turns.
  visit(game, menu.settingsPage.Mbackbtn);
  startMovie(game);
  // Waiting for the opening's button to be touchable again keeps the movie under watch while it
  // plays.
  game.tickUntil([&] { return game.canTouch(game.root.OP.openingA.GSbtn); });
}

void tourStory(Watch& watch) {
  Table story(storyCleared());
  watch.follow(story);
  visit(story, openScene(story, 1).NEXTbtn);

  // A second table, this time without a save, because the tutorial belongs to a new player.
  Table tutorial;
  watch.follow(tutorial);
  toMainPage(tutorial);
  startFreeBattle(tutorial, OpponentId::bokujin);
  tutorial.tick(400);
  BattleControlPanel& view = tutorial.screens.battleview;
  followTutorialUntil(tutorial,
                      [&] { return tutorial.canTouch(view.ponbtn) && tutorial.canTouch(view.tumobtn); });
  visit(tutorial, view.tumobtn);  // In place of the pon, which brings a reminder.
  visit(tutorial, tutorial.screens.tutorialdis.endbtn);
  finishTutorial(tutorial);
}

void tourTurn(Watch& watch) {
  auto game = waitingToDraw({.opponent = OpponentId::syumai});
  watch.follow(game);
  crowdScreen(game);
  // The 3m fits this hand in three ways, with 12m, 24m or 45m, and the hand also holds two sets of
  // four, 2222p and 1111z. Both calls therefore leave a choice to make, and the cancel buttons of
  // both choices get their visit.
  rig(game, {.hand = "1245m2222p1111z", .discard = "3m"});
  game.root.RUAALLskillcount.fill(1);
  for (Clip* control : std::initializer_list<Clip*>{&game.view.chiebtn, &game.view.textpannel.cancelbtn2,
                                                    &game.view.kannbtn, &game.view.textpannel.cancelbtn,
                                                    &game.view.OUGIbtn, &game.view.OUGIswindow.backbtn}) {
    visit(game, *control);
  }
  useSpecialMove(game, PlayerSkillKind::doubleAttack);
  toDraw(game);
  rig(game, {.hand = "2389m", .discard = "55m"});
  draw(game);
  linger(game);
  pick(game);
  opponentDiscards(game, "5m");
  // The cut-in has to be seen playing at least once, or neverPlayed names it at the end.
  game.tickUntil([&] { return game.view.skillANIME.jinbutucutin.isPlaying(); });
  toDraw(game);
}

void tourLastDraw(Watch& watch) {
  // Two tables, since one last draw cannot both hit and miss. They share the same steps up to the
  // candidates; the 7z discarded on the way does not complete the hand.
  auto won = waitingToDraw({.hand = readyHand});
  auto failed = waitingToDraw({.hand = readyHand});
  for (BattleTable* game : {&won, &failed}) {
    watch.follow(*game);
    draw(*game);
    linger(*game);
    pick(*game, "3m");
    opponentDiscards(*game, "7z");
    game->tickUntil([&] { return game->screens.lasttumodis.lasttumo3.isVisible(); });
    toLastDraw(*game);
    linger(*game);
  }
  turnCandidate(won, Luck::hit);
  won.tick(400);

  // With a video ready and a single chance left, the miss brings up the offer, whose nobtn is
  // visited below.
  failed.root.videoadok = true;
  failed.root.tumochancecount = 1;
  turnCandidate(failed, Luck::miss);
  failed.tick(120);
  visit(failed, failed.screens.lasttumodis.lasttumo3.dougadis.nobtn);
  failed.tick(400);
}

void tourWin(Watch& watch) {
  auto game = waitingToDraw();
  watch.follow(game);
  // The yakuman ron is here for the presentations that go with it; any that no tour sets going is
  // named by neverPlayed.
  declareRon(game, ronFor(WinTitle::yakuman));
  game.tickUntil([&] { return game.canTouch(game.screens.shutterensyutu.okbtn); });
  linger(game);
  playOnUntil(game, [&] { return showsResult(game); });
  linger(game);
}

void tourAdverts(Watch& watch) {
  AppTable game;
  Overlay& overlay = game.app.overlay();
  // The overlay is a tree of its own, which the finger of the main screens does not survey. It
  // gets its own finger, and stay does by hand what follow does for a table: look first, then
  // tick.
  Finger finger(overlay);
  const auto stay = [&](int ticks) {
    for (; ticks > 0; --ticks, game.tick()) {
      watch.controls.look(finger);
      watch.stillness.look(overlay.video);
    }
  };
  game.root.webView.setOnScreen(true);
  stay(60);
  game.root.calliAd();
  stay(120);
  game.tap(gameArea.centre());
  game.root.videoadfunc();
  stay(400);
}

TEST(Screens, HaveRoomyControlsAndNoStillPresentation) {
  Watch watch;
  for (const auto tour : {tourMenu, tourStory, tourTurn, tourLastDraw, tourWin, tourAdverts}) tour(watch);
  // The tours must all be over before anything is judged, since sizes are settled by majority and
  // visits by the whole route.
  EXPECT_THAT(watch.controls.tooSmall(), IsEmpty());
  EXPECT_THAT(watch.stillness.stills(), IsEmpty());

  // What the tours miss is not shown to be right: a new control needs a visit.
  EXPECT_THAT(watch.controls.neverMet(timelines::root()), IsEmpty());
  EXPECT_THAT(watch.controls.neverMet(timelines::overlay()), IsEmpty());
  // This backs up the check of stills: a presentation that is never drawn counts no still ticks
  // and would pass that one unseen.
  EXPECT_THAT(watch.stillness.neverPlayed(), IsEmpty());
}

}  // namespace
}  // namespace rumika
