/*
 * Plays the tutorial battle in the ways a player might: reading nothing, paging back and forth,
 * acting too early, leaving halfway and touching at random. The overlay's frames are its pages,
 * named by number or by label, and frame 1 is the overlay hidden. followTutorialUntil plays along
 * until a condition holds, finishTutorial plays to the end, and tests take over by tapping in
 * between. Further tests hold the layout of the pages, the hand that points on them and the
 * discard hint to what can really be touched.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/story/tutorial_page.hpp"
#include "tests/support/enumerators.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/tutorial_steps.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using timelines::Gesture;
using Step = TutorialStep;

// Level 0 is a new player; from level 2 the tutorial also contains the special-move lesson.
BattleTable tutorial(int level = 0) {
  return waitingToDraw({.opponent = OpponentId::bokujin, .level = level});
}

void readUpTo(Table& game, Frame page) {
  followTutorialUntil(game, [&] { return game.root.tutorialdis.isAt(page); });
}

bool drawsNothing(const Clip& overlay) {
  // Visibility alone would not tell: a clip can be present with nothing on it, so the pictures it
  // would draw are counted.
  DrawList quads;
  drawTree(overlay, quads);
  return quads.empty();
}

/// Finishes the tutorial, and returns the pages in the order that they came up.
std::vector<int> pagesRead(Table& game) {
  std::vector<int> pages;
  // The condition doubles as the recorder. It leaves out the hidden overlay and a page seen again
  // at the next look, and a page that comes back straight after hiding is not listed twice. Page
  // 37 is noted before the condition ends the walk.
  followTutorialUntil(game, [&] {
    const int page = game.root.tutorialdis.currentFrame();
    if (page != 1 && (pages.empty() || pages.back() != page)) pages.push_back(page);
    return page == 37;
  });
  finishTutorial(game);
  return pages;
}

// Who reads nothing presses the draw button in place of the pon, and is shown the pon.
TEST(Tutorial, TakesANewPlayerWhoReadsNothingToLevelOne) {
  Table game;
  toMainPage(game);
  startFreeBattle(game, OpponentId::bokujin);
  EXPECT_THAT(pagesRead(game), ElementsAreArray({2,  3,  4,  5,  6,  8,  9,  10, 11, 14, 15, 16, 17, 19,
                                                 20, 21, 23, 25, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37}));
  // The fifth place carries the mark for a called tile: the player has taken that discard.
  EXPECT_THAT(std::vector(game.root.tekisutepaipai.begin(), game.root.tekisutepaipai.begin() + 5),
              ElementsAre(tile::south, 13, 12, 11, tile::called));
  EXPECT_TRUE(game.root.agattaflug);
  EXPECT_FALSE(game.root.chomboflug);
  EXPECT_TRUE(game.root.OP.menubasic.isAt(MenuPage::main));
  EXPECT_EQ(game.savedProgress().ruaLV, 1);
}

TEST(Tutorial, AddsTheSpecialMoveLessonFromLevelTwo) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic);
    auto game = tutorial(2);
    readUpTo(game, "s3");
    if (automatic) game.tap(game.view.AUTObtn);
    readUpTo(game, 45);
    EXPECT_EQ(game.root.TEKIskill[EnemySkillKind::halveDamage], 2);
    // The points are short until page 46 comes up, and full from then on.
    EXPECT_LT(game.root.ruaSKILLP, maxSkillPoints);
    readUpTo(game, 46);
    EXPECT_EQ(game.root.ruaSKILLP, maxSkillPoints);
    // The game already stands on page 46, so the list begins there; the pages before it are not
    // recorded.
    EXPECT_THAT(pagesRead(game),
                ElementsAreArray({46, 47, 48, 49, 50, 51, 52, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37}));
    // The lesson must give back the automatic draw as the player had set it.
    EXPECT_EQ(game.root.TUMOAUTOflag, automatic);
    EXPECT_EQ(game.root.allmochihaiarray[21], 0);
    // Finishing raises a new player to level 1 but leaves a higher level alone.
    EXPECT_EQ(game.root.ruaLV, 2);
  }
}

TEST(Tutorial, PicturesATileThatReallyWinsTheHand) {
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    auto game = tutorial(level);
    std::vector<TileCode> pictured;
    for (WaitDiagram& diagram : game.screens.tutorialdis.waitDiagram) {
      followTutorialUntil(game, [&] { return diagram.isVisible(); });
      // Frames count from 1 and the waits from 0.
      pictured.push_back(timelines::tutorialWaits.at(diagram.currentFrame() - 1));
    }
    // The pictures come up earlier than the hand they speak of, so the tiles are tried only when
    // the last draw is on the screen.
    followTutorialUntil(game, [&] { return game.screens.lasttumodis.lasttumo3.isPresent(); });
    for (const TileCode wait : pictured) EXPECT_TRUE(game.root.ronpai_judgefunc(wait)) << wait;
  }
}

TEST(Tutorial, TurnsOnePageForOneTapWhicheverWayItIsRead) {
  auto game = tutorial();
  const TutorialHintDisplay& pages = game.screens.tutorialdis;
  std::vector<int> seen;
  for (const char way : std::string_view("><>>>><<>>>")) {
    // Tapping on from page 6 hides the overlay, which is why the last number is 1.
    game.tap(way == '>' ? pages.NEXTbtn[0] : pages.BACKbtn[0]);
    seen.push_back(pages.currentFrame());
  }
  EXPECT_THAT(seen, ElementsAre(3, 2, 3, 4, 5, 6, 5, 4, 5, 6, 1));
}

TEST(Tutorial, HoldsTheDrawBackAroundThePon) {
  auto game = tutorial();
  const TutorialHintDisplay& pages = game.screens.tutorialdis;
  readUpTo(game, "s3");
  // Pressing draw instead of pon brings the same page each time, so closing it once must not let
  // the draw through.
  for (int press = 0; press < 2; ++press) {
    game.tap(game.view.tumobtn);
    EXPECT_TRUE(pages.isAt("s4"));
    game.tap(pages.endbtn);
    EXPECT_TRUE(pages.isAt(1));
  }
  game.tap(game.view.ponbtn);
  EXPECT_TRUE(pages.isAt("s5"));
  // The first press only closes the page: swait is still false. The second one draws.
  game.tap(game.view.tumobtn);
  EXPECT_TRUE(pages.isAt(1));
  EXPECT_FALSE(game.root.swait);
  game.tap(game.view.tumobtn);
  EXPECT_TRUE(game.root.swait);
  EXPECT_EQ(game.root.selectablecount, 2);
}

TEST(Tutorial, AllowsTheSpecialMoveOnlyInItsLessonAndOnlyOnTheOddTile) {
  auto game = tutorial(2);
  followTutorialUntil(game, [&] {
    // Checked at each look on the way, not just at the end: the button may be on during the
    // lesson's step alone.
    EXPECT_TRUE(!game.view.OUGIbtn.isOn() || game.root.atTutorialStep(Step::specialMove));
    return game.root.tutorialdis.isAt("s10");
  });
  game.tap(game.view.tumobtn);
  EXPECT_TRUE(game.root.tutorialdis.isAt("s10"));
  readUpTo(game, "s12");
  EXPECT_FALSE(game.view.tumobtn.isOn());
  // The wrong tile brings a reminder and must not use up the choice; the next tap takes the right
  // one.
  game.tap(game.board.ppush[2]);
  EXPECT_TRUE(game.root.tutorialdis.isAt("s13"));
  EXPECT_FALSE(game.root.swait);
  game.tap(game.board.ppush[3]);
  EXPECT_TRUE(game.root.tutorialdis.isAt("none"));
  EXPECT_THAT(quotas(game), ElementsAre(1, 3));
}

// As a player meets them, from the first page to the last: each page's hand taps its NEXT or shows what the
// page waits for, when it can be done, and the overlay hidden shows nothing.
TEST(TutorialPages, PointOnlyAtWhatTheyWaitForAndNeverWhileTheOverlayIsHidden) {
  // This level includes the special-move lesson, so its pages are covered too.
  auto game = tutorial(specialMoveLevel);
  const TutorialHintDisplay& overlay = game.screens.tutorialdis;
  BattleControlPanel& view = game.view;
  // What each gesture asks the player to touch. A gesture without an entry is counted as pointing
  // in vain.
  const std::map<Gesture, Clip*> controls{{Gesture::pon, &view.ponbtn},
                                          {Gesture::openMoves, &view.OUGIbtn},
                                          {Gesture::takeMove, &view.OUGIswindow.ruakill[0]},
                                          {Gesture::discard, &game.board.ppush[3]}};
  const std::map<int, std::string> names = enumerators<Gesture>();
  std::set<std::string> shown;
  std::set<int> drawnWhileHidden;
  std::set<int> pointedPastNext;
  std::set<int> pointedInVain;
  int hiddenTicks = 0;
  for (int ticks = 0; !overlay.isAt(37); ++ticks) {
    // Ends the test with a failure if the tutorial gets stuck.
    ASSERT_LT(ticks, 20000);
    game.tick();
    // A hidden guide may still hold a gesture, which does not count.
    const Gesture gesture = overlay.guide.isVisible() ? overlay.guide.gesture() : Gesture::none;
    if (overlay.isAt(1)) {
      ++hiddenTicks;
      if (!drawsNothing(overlay)) drawnWhileHidden.insert(numberOf(game.root.tutorialstorynum));
    } else if (gesture != Gesture::none) {
      shown.insert(names.at(static_cast<int>(gesture)));
      // While a page has a NEXT button, that is the thing to tap, and the hand must not point
      // elsewhere.
      if (nextButton(game) != nullptr) pointedPastNext.insert(overlay.currentFrame());
      const auto control = controls.find(gesture);
      if (control == controls.end() || !game.canTouch(*control->second)) {
        pointedInVain.insert(overlay.currentFrame());
      }
    }
    // Done after the checks, so that they see the page before the tap that may turn it.
    copyTheHand(game);
  }
  // Without hidden ticks the check of the hidden overlay would pass without having looked at
  // anything.
  EXPECT_GT(hiddenTicks, 0);
  EXPECT_THAT(drawnWhileHidden, IsEmpty()) << "at these steps";
  EXPECT_THAT(pointedPastNext, IsEmpty()) << "on these pages";
  EXPECT_THAT(pointedInVain, IsEmpty()) << "on these pages";
  // The names come from a set and so stand in alphabetical order, not in the order of the lessons.
  EXPECT_THAT(shown, ElementsAre("discard", "openMoves", "pon", "takeMove"));
}

TEST(Tutorial, KeepsAPageUpWhenThePlayerGoesOnWithoutItSoThatItsLastNextStillLeaves) {
  auto game = tutorial();
  TutorialHintDisplay& pages = game.screens.tutorialdis;
  game.tap(game.view.tumobtn);
  drag(game, {12, 13});  // Before the stage has come to rest.
  game.tickUntil([&] { return pages.isAt("s2"); });
  EXPECT_TRUE(pages.isAt("s2"));
  // The page must outlast the action that the player has already taken, not just flash up.
  game.tick(20);
  EXPECT_TRUE(pages.isAt("s2"));

  readUpTo(game, "s9");
  game.tap(game.screens.shutterensyutu.okbtn);
  EXPECT_TRUE(pages.isAt("s9"));
  // The button is looked up anew for each page. The four taps go through the remaining pages to
  // the menu.
  for (int page = 0; page < 4; ++page) game.tapWhenReady(*nextButton(game));
  EXPECT_TRUE(game.root.OP.menubasic.isAt(MenuPage::main));
  EXPECT_EQ(game.savedProgress().ruaLV, 1);
}

TEST(Tutorial, KeepsAPageUpThroughAPickMadeBeforeItIsRead) {
  auto game = tutorial();
  const TutorialHintDisplay& pages = game.screens.tutorialdis;
  readUpTo(game, "s2");
  drag(game, {11, 12});
  ASSERT_EQ(game.root.tlimitcount, 2);
  // The pick alone must not turn the page: it stays up for more than 60 ticks.
  EXPECT_GT(game.tickUntil([&] { return !pages.isAt("s2"); }), 60);
  EXPECT_TRUE(pages.isAt("s3"));
}

TEST(Tutorial, LeavesNothingBehindWhenItIsLeftAtAPage) {
  for (const char* page : {"s1", "s2", "s3", "s7", "s8", "s10"}) {
    SCOPED_TRACE(page);
    auto game = tutorial(2);
    readUpTo(game, page);
    // Leaves by the back button in the middle of the lesson, with the page still up.
    game.tap(game.view.backbtn);
    game.tick(200);
    EXPECT_TRUE(game.root.tutorialdis.isAt(1));
    EXPECT_TRUE(drawsNothing(game.screens.tutorialdis));

    startFreeBattle(game, OpponentId::yumcha);
    toDraw(game);
    // A pon followed by a draw is what moves the tutorial on, so in an ordinary battle these must
    // bring up no page.
    rig(game, {.hand = "55m", .discard = "5m"});
    game.tap(game.view.ponbtn);
    draw(game);
    EXPECT_TRUE(game.root.tutorialdis.isAt(1));
    EXPECT_TRUE(drawsNothing(game.screens.tutorialdis));
  }
}

TEST(DiscardHint, TakesNoTouchesAndGivesWayToWhateverElseThePlayerDoes) {
  auto game = waitingToDraw({.hand = "123456m3467p11z", .discard = "5p"});
  const DiscardHint& hint = game.screens.tutorialdis.discardHint;
  const auto shown = [&] {
    // Each look first lets 12 ticks pass, so that the hint has time to appear or give way.
    game.tick(12);
    return hint.isShown();
  };
  useSpecialMove(game, PlayerSkillKind::discardMove);
  EXPECT_FALSE(shown()) << "over the activation banner";
  toDraw(game);
  EXPECT_TRUE(shown());
  // The hint may be drawn above the tiles but must take up no touch area.
  EXPECT_FALSE(game.placeOf(game.root.tutorialdis));

  // Full points and a new check of the calls make both the special-move button and the run button
  // usable.
  game.root.ruaSKILLP = maxSkillPoints;
  game.root.kanablejudge(CallCheck::allCalls);
  game.tap(game.view.OUGIbtn);
  EXPECT_FALSE(shown()) << "over the special-move window";
  game.tap(game.view.OUGIswindow.backbtn);
  EXPECT_TRUE(shown());
  // Beside 3467p the discarded 5p completes 345, 456 and 567, so the player is asked which run to
  // take.
  game.tap(game.view.chiebtn);
  EXPECT_FALSE(shown()) << "over the choice of runs";
}

TEST(TutorialPages, FitTheirCardsAndCoverNothingThatTheyLight) {
  for (const timelines::TutorialPage& page : timelines::tutorialPages()) {
    SCOPED_TRACE(page.frame);
    std::string words(page.words);
    // The asterisks in the words do not count towards the width.
    std::erase(words, '*');
    EXPECT_LE(textWidth(words) * page.card.textSize, page.card.area.width - 2 * page.card.margin);
    for (const Rect& spot : page.spots) {
      const Rect covered = spot.intersection(page.card.area);
      // Card and spot may share an edge, but no area.
      EXPECT_EQ(covered.width * covered.height, 0);
    }
  }
}

/// Touches anything at any moment, holds and drags, and now and then does as it is shown. It only never lets
/// go over the leave button.
class Fidget {
 public:
  // The player's dice are apart from the game's own. The game is held by reference and must
  // outlive this object.
  Fidget(BattleTable& game, std::uint64_t seed) : game_(game), dice_(seed) {}

  void act() {
    if (dice_.index(8) == 0) copyTheHand(game_);
    Point place = somewhere();
    game_.finger.down(place);
    // The count runs from -2 to 3: half of the touches are plain taps, the others drag through one
    // to three places.
    for (int moves = dice_.index(6) - 2; moves > 0; --moves) {
      game_.tick(dice_.index(12));
      // The last place is kept, because the finger has to be lifted where it lies.
      game_.finger.moveTo(place = somewhere());
    }
    // Measured from the button, so that the rectangle can be centred on zero. Lifting the finger
    // there would leave the battle; a press that starts there and moves away is allowed.
    const Point fromLeave = place - layout::leaveButton;
    Rect::centred(112, 52).contains(fromLeave) ? game_.finger.cancel() : game_.finger.up(place);
    // Waits 0 to 18 ticks, often none, so touches also come while things are still moving.
    game_.tick(dice_.index(3) * dice_.index(10));
  }

 private:
  /// Each touch area is as likely as any other, but the stage's many count as few.
  Point somewhere() {
    const std::vector<PlacedArea>& areas = game_.finger.survey();
    const auto any = [&] { return areas[dice_.index(static_cast<int>(areas.size()))].area; };
    Rect area = any();
    // Drawn again once, not excluded. If 40 of 50 areas were on the stage, it would be touched in
    // 64% of cases rather than 80%.
    if (layout::stage.contains(area)) area = any();
    // Goes from 0 to 99 hundredths of the length, so the far edge is not reached.
    const auto within = [&](float length) { return length * static_cast<float>(dice_.index(100)) / 100; };
    return {area.x + within(area.width), area.y + within(area.height)};
  }

  BattleTable& game_;
  ScriptedRandom dice_;
};

TEST(Tutorial, CanBeFinishedWhateverIsTouched) {
  for (const int level : {0, 2}) {
    for (const bool automatic : {false, true}) {
      // The step into which the fidgeting lasts; there is no step 11, so that run fidgets to the very end.
      for (const int lastStep : {1, 4, 6, 9, 11}) {
        // Differs for each run: level 2 with automatic draw and last step 9 gives 259, which names
        // the failing run.
        const std::uint64_t seed = 100 * level + 50 * automatic + lastStep;
        SCOPED_TRACE(seed);
        auto game = waitingToDraw({.opponent = OpponentId::bokujin, .level = level, .seed = seed});
        game.root.TUMOAUTOflag = automatic;
        Fidget fidget(game, seed);
        const auto inBattle = [&] { return game.root.OP.menubasic.isAt(MenuPage::hidden); };
        // Twenty more acts follow once the step is reached, or fewer if the battle ends first.
        for (int acts = 0, more = 20; inBattle() && more > 0; ++acts) {
          ASSERT_LT(acts, 20000);
          fidget.act();
          if (numberOf(game.root.tutorialstorynum) >= lastStep) --more;
          // Some runs keep to their setting, and in the others the AUTO button has its way.
          if (lastStep % 2 == 1) game.root.TUMOAUTOflag = automatic;
        }
        // From whatever state the touches have left, playing along must still reach the end.
        ASSERT_NO_THROW(finishTutorial(game));
        EXPECT_TRUE(game.root.agattaflug);
        EXPECT_FALSE(game.root.chomboflug);
        // Not exactly 1, since a player who began at level 2 keeps that level.
        EXPECT_GE(game.root.ruaLV, 1);
        EXPECT_TRUE(game.root.tutorialdis.isAt(1));
      }
    }
  }
}

}  // namespace
}  // namespace rumika::play
