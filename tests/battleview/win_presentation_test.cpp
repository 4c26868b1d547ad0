/*
 * Plays the presentation that follows a won hand and checks its length, cues, pictures, yaku list
 * and the attack that OK sets off. `Win` declares a ron and then listens from silence, while the
 * kan tests build their hands turn by turn and finish with `winOnPair`. A test changes `root`
 * after the win is declared but before the scene reaches the step that reads it, then runs to the
 * OK frame and compares. The yakuman film is a clip of its own: the scene stands still while it
 * plays and goes on when the film hands back.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "content/timelines/battleview/win_presentation.hpp"
#include "content/timelines/battleview/yakuman/cutin.hpp"
#include "tests/battle/hands.hpp"
#include "tests/battleview/indicators.hpp"
#include "tests/support/printers.hpp"  // IWYU pragma: keep, so that failures name titles and yaku
#include "tools/play/win_steps.hpp"

namespace rumika {
namespace {

using namespace timelines;

using testing::ElementsAre;
using testing::Pair;
using Look = YakuListDisplay::Row::Look;

/// A game whose win presentation has just started.
struct Win : play::BattleTable {
  explicit Win(const play::Ron& ron, std::string_view language = "ja") : BattleTable({.language = language}) {
    play::declareRon(*this, ron);
    // Declaring the ron makes noises of its own. Dropping them leaves only the presentation's cues
    // in the lists that the tests compare whole.
    platform.speaker.sounds.clear();
    platform.speaker.voices.clear();
  }

  // Returns the ticks taken from the current frame, so the result depends on where the scene
  // stands when it is called.
  int toOk() {
    return tickUntil([&] { return scene.isAt(winLength); });
  }

  /// The name plate and the han picture of each filled row.
  std::vector<std::pair<int, int>> rows() const {
    std::vector<std::pair<int, int>> pictures;
    for (const auto& row : scene.yakuList.yakudis) {
      // Empty and chombo rows are left out, so the size of the result is the number of filled
      // rows.
      if (row.isAt(Look::filled)) {
        pictures.emplace_back(row.yakudis.currentFrame(), row.handis.currentFrame());
      }
    }
    return pictures;
  }

  AgariShutterScene& scene = screens.shutterensyutu;
};

TEST(WinPresentation, EachTitleHasItsCuesPiecesAndLength) {
  struct Case {
    WinTitle title;
    std::vector<int> sounds;
    std::vector<int> voices;
    int ticks;
    int classPicture;
    int indicators;
    int points;
  };
  // From frame 2 to the OK; a plain win jumps from its scoring to the opening doors, and a yakuman stands
  // there while the film plays from its second frame to its hand-back.
  constexpr int whole = winLength - 2;
  // The jump leaves out the frames between the scoring and the opening doors, so their number is
  // taken off the whole length.
  constexpr int direct = whole - (winOpening - winScored);
  constexpr int filmed = direct + yakumanHandBack - 2;
  const Case cases[] = {
      {WinTitle::plain, {7, 8}, {}, direct, 1, 1, 1500},
      {WinTitle::mangan, {7, 8, 10}, {13}, whole, 2, 5, 8000},
      {WinTitle::haneman, {7, 8, 10}, {14}, whole, 2, 1, 12000},
      {WinTitle::baiman, {7, 8, 30}, {15}, whole, 2, 1, 16000},
      {WinTitle::sanbaiman, {7, 8, 30}, {16}, whole, 2, 9, 24000},
      {WinTitle::countedYakuman, {7, 31}, {22, 17}, filmed, 3, 5, 32000},
      {WinTitle::yakuman, {7, 31}, {22, 17}, filmed, 3, 9, 32000},
      {WinTitle::doubleYakuman, {7, 31}, {22, 18}, filmed, 3, 9, 64000},
      {WinTitle::tripleYakuman, {7, 31}, {22, 19}, filmed, 3, 9, 96000},
  };
  for (const Case& win : cases) {
    SCOPED_TRACE(testing::PrintToString(win.title));
    Win game(play::ronFor(win.title));
    EXPECT_EQ(game.toOk(), win.ticks);
    EXPECT_EQ(game.platform.speaker.sounds, win.sounds);
    EXPECT_EQ(game.platform.speaker.voices, win.voices);
    EXPECT_EQ(game.scene.title.currentFrame(), numberOf(win.title));
    EXPECT_EQ(game.scene.titleClass.currentFrame(), win.classPicture);
    EXPECT_EQ(game.scene.titleStay.isAt(2), win.title != WinTitle::plain);
    EXPECT_EQ(game.scene.titleLoop.isPlaying(), win.title != WinTitle::plain);
    EXPECT_EQ(game.scene.doradis.currentFrame(), win.indicators);
    EXPECT_EQ(game.scene.points.getscore.shown(), win.points);
    // The fu and han totals stand on their second frame just for the yakuman class, the one with
    // class picture 3.
    EXPECT_EQ(game.scene.yakuList.huhandis.isAt(2), win.classPicture == 3);
    // The film is back on its first frame by the time OK is offered, whether it played or not.
    EXPECT_TRUE(game.root.YAKUMANENSYUTU.isAt(1));
  }
}

TEST(WinPresentation, SharingLeavesItWaitingAndOkAttacksOnce) {
  Win game(play::ronFor(WinTitle::plain));
  game.tapWhenReady(game.scene.sharebtn);
  // The tap on share has not moved the scene on.
  EXPECT_TRUE(game.scene.isAt(winShareable));
  EXPECT_FALSE(game.canTouch(game.view.backbtn));
  game.toOk();
  EXPECT_EQ(game.platform.phone.shares.size(), 1U);
  EXPECT_TRUE(game.scene.tumorondis.isAt(2));
  EXPECT_EQ(game.scene.lastpaidis.pai.shownTile(), parseTile("8s"));

  // The place is looked up once, before the first tap, because the button may no longer be
  // reachable for the second one.
  const Point ok = game.reach(game.scene.okbtn);
  game.tap(ok);
  game.tap(ok);
  play::finishHand(game);
  // The history counts the yaku once and the opponent loses 1500 once, although OK was tapped
  // twice.
  EXPECT_EQ(game.root.yakuflag_rirekiarray[numberOf(Yaku::pinfu)], 1);
  EXPECT_EQ(game.root.tekiHP, game.root.tekimaxHP - 1500);
}

TEST(WinPresentation, AnUraDoraLightsTheWinningTileOnlyAfterRiichi) {
  for (const bool riichi : {false, true}) {
    Win game({"234m567p345s22s6s", "7s", "8s", "4z", riichi});
    // Slots 0 to 3 of `doranum` hold the open dora and slots 4 to 7 the ura dora, so slot 4 is the
    // first of those that count after riichi alone.
    game.root.doranum[4] = parseTile("8s");
    game.toOk();
    EXPECT_EQ(game.scene.lastpaidis.isPlaying(), riichi);
  }
}

/// Taps share on each frame that offers it, in a game of its own, and then OK twice. Sharing never stops
/// the presentation, and one win is one blow.
TEST(WinPresentation, ShareOnAnyFrameSharesOnceAndOkStillStrikesOnce) {
  std::pair frames{0, 0};
  for (int wait = 0;; ++wait) {
    Win game(play::ronFor(WinTitle::plain));
    game.tickUntil([&] { return game.canTouch(game.scene.sharebtn); });
    if (wait == 0) frames.first = game.scene.currentFrame();
    game.tick(wait);
    // The scene stops on its last frame, so one more tick of waiting gives the same frame again
    // and ends the loop. The first round has no earlier frame to compare with.
    if (wait > 0 && game.scene.currentFrame() == frames.second) break;
    frames.second = game.scene.currentFrame();
    SCOPED_TRACE(testing::Message() << "shared on frame " << frames.second);

    game.tap(game.reach(game.scene.sharebtn));
    // When share was tapped on the last frame this returns at once, since the scene is already
    // there.
    game.toOk();
    game.tick(4);
    EXPECT_EQ(game.platform.phone.shares.size(), 1U);
    const Point ok = game.reach(game.scene.okbtn);
    game.tap(ok);
    game.tap(ok);
    EXPECT_TRUE(game.scene.isAt(1));
    play::finishHand(game);
    EXPECT_EQ(game.root.yakuflag_rirekiarray[numberOf(Yaku::pinfu)], 1);
    EXPECT_EQ(game.timesHeard(SoundCue::blow1), 1);
    EXPECT_EQ(game.root.tekiHP, game.root.tekimaxHP - 1500);
  }
  // Both ends are included: share is still offered on the very frame where the scene waits for OK.
  EXPECT_EQ(frames, std::pair(winShareable, winLength));
}

/// The film offers nothing to touch: taps all through it neither cut it short nor resume the scene twice.
TEST(YakumanCutin, TapsDuringTheFilmLeaveOneResumeAndOneBlow) {
  Win game(play::ronFor(WinTitle::yakuman));
  game.tickUntil([&] { return game.root.YAKUMANENSYUTU.isPlaying(); });
  int taps = 0;
  // The scene stays on this frame for as long as the film runs, so the loop ends by itself when
  // the film resumes it. Each round is one tap and one tick, which makes the number of taps the
  // length of the film.
  for (; game.scene.isAt(winScored); game.tick(), ++taps) game.tap(gameArea.centre());
  EXPECT_EQ(taps, yakumanHandBack - 2);
  // The scene goes on from the opening doors. A second resume would send it back there and make
  // this count longer.
  EXPECT_EQ(game.toOk(), winLength - winOpening);
  EXPECT_EQ(game.platform.speaker.voices, (std::vector{22, 17}));
  // The extra ticks give a film that was wrongly started again the time to show itself.
  game.tick(20);
  EXPECT_TRUE(game.root.YAKUMANENSYUTU.isAt(1));
  EXPECT_FALSE(game.root.YAKUMANENSYUTU.isPlaying());

  game.tap(game.scene.okbtn);
  play::finishHand(game);
  EXPECT_EQ(game.timesHeard(SoundCue::blow1), 1);
  EXPECT_EQ(game.root.damagecount, 32000);
}

void makeClosedKan(play::BattleTable& game) {
  game.tapWhenReady(game.view.kannbtn);
  // Takes the first quad on offer. Calling this again works because a quad that has been made is
  // no longer offered, so the next one moves to the front.
  game.tap(game.view.textpannel.pai[0]);
}

/// Picks the last tile, and wins on the same from the opponent.
AgariShutterScene& winOnPair(play::BattleTable& game, std::string_view tile, bool riichi) {
  play::pickAgainst(game, tile, tile);
  // Riichi is set directly on the game, after the pick and before the win is scored, so the hand
  // need not declare it in play.
  game.root.reachkaketa = riichi;
  play::toWinPresentation(game);
  return game.screens.shutterensyutu;
}

TEST(WinPresentation, AKanAddsIndicatorsAndGlowsForAnUraDoraOnlyAfterRiichi) {
  for (const bool riichi : {false, true}) {
    SCOPED_TRACE(riichi);
    auto game = play::waitingToDraw({.hand = "2222m345p678s34s"});
    makeClosedKan(game);
    play::playTurn(game, "5s", "7z");
    // Set after the kan and the turn, so that nothing dealt or turned over since can replace the
    // values. The array holds the dora themselves, and the display shows the tile before each: 19
    // gives 18, 29 gives 28, and 11 wraps round to 19.
    game.root.doranum = {11, 19, 9, 9, 29, parseTile("2m"), 9, 9};
    AgariShutterScene& scene = winOnPair(game, "8p", riichi);

    // One kan opens two slots in each half: 0 and 1 give 19 and 18, and after riichi 4 and 5 add
    // 28 and 1.
    EXPECT_EQ(shownIndicators(scene.doradis), (riichi ? std::vector{19, 18, 28, 1} : std::vector{19, 18}));
    const auto& kan = scene.kanpaidis.kann[0].pais.kannpai;
    EXPECT_EQ(kan[0].shownTile(), parseTile("2m"));
    // The kan's tile is in slot 5 alone, among the ura dora, so it glows only when riichi makes
    // them count.
    EXPECT_EQ(kan[0].doradis.isAt(2), riichi);
    EXPECT_EQ(kan[1].doradis.isAt(2), riichi);
  }
}

TEST(WinPresentation, ShowsFourKansWithoutIndicators) {
  auto game = play::waitingToDraw({.hand = "2222m3333p4444s"});
  for (int kan = 0; kan < 3; ++kan) makeClosedKan(game);
  // The hand starts with three quads. Three turns and the pick below gather the four 6m for the
  // last one.
  for (int copy = 0; copy < 3; ++copy) play::playTurn(game, "6m", "7z");
  play::pick(game, "6m");
  makeClosedKan(game);
  // The battle window does show four indicators, so their absence from the win scene is that
  // scene's own doing.
  EXPECT_THAT(shownIndicators(game.view.windows.naiyou.doradis), testing::SizeIs(4));
  const AgariShutterScene& scene = winOnPair(game, "8p", false);

  std::vector<TileCode> kans;
  for (const auto& slot : scene.kanpaidis.kann) kans.push_back(slot.pais.kannpai[0].shownTile());
  EXPECT_THAT(kans, testing::UnorderedElementsAreArray(parseTiles("26m3p4s")));
  EXPECT_THAT(shownIndicators(scene.doradis), testing::IsEmpty());
  EXPECT_EQ(scene.title.currentFrame(), numberOf(WinTitle::tripleYakuman));
}

TEST(YakuList, ListsTheYakuThenTheDoraInEitherLanguage) {
  Win japanese(play::ronFor(WinTitle::sanbaiman));
  japanese.toOk();
  // The han picture is one above the han: pictures 2, 3, 7 and 4 stand for 1 + 2 + 6 + 3 = 12, and
  // the total below is on frame 13 for the same reason.
  EXPECT_THAT(japanese.rows(), ElementsAre(Pair(4, 2), Pair(15, 3), Pair(25, 7), Pair(40, 4)));
  EXPECT_EQ(japanese.scene.yakuList.yakudis[3].yakudis.doracountdis.shown(), 3);
  EXPECT_EQ(japanese.scene.yakuList.huhandis.handis.currentFrame(), 13);

  Win english(play::ronFor(WinTitle::sanbaiman), "en");
  english.toOk();
  // The English yaku plates lie 40 frames after the Japanese ones, 4 becoming 44, but the dora
  // plate lies 38 after, 40 becoming 78. The han pictures are shared.
  EXPECT_THAT(english.rows(), ElementsAre(Pair(44, 2), Pair(55, 3), Pair(65, 7), Pair(78, 4)));
}

TEST(YakuList, AYakumanDropsItsDoraAndTakesItsBaseNameInEnglish) {
  // The winning 1m is also the dora, so a list that kept dora beside a yakuman would have a second
  // row.
  Win game({"19m19p19s123456z", "7z", "1m", "1m"}, "en");
  game.toOk();
  EXPECT_THAT(game.rows(), ElementsAre(Pair(76, 21)));
}

TEST(YakuList, ShowsTheDoraBesideTheTotalsWhenSevenRowsAreFilled) {
  Win game({"223344m234p55s2s", "3s", "4s", "2p", true});
  // Both flags are raised before the scoring reads them. They bring the list to seven filled rows,
  // which sends the dora to `spareDora`.
  game.root.ippatuflug = game.root.haiteiflug = true;
  game.toOk();
  EXPECT_THAT(game.rows(), testing::SizeIs(7));
  EXPECT_TRUE(game.scene.yakuList.spareDora.yakudis.isVisible());
  EXPECT_EQ(game.scene.yakuList.spareDora.yakudis.doracountdis.shown(), 2);
}

TEST(YakuList, AHandWithNoHanButItsDoraIsAChombo) {
  for (const std::string_view dora : {"9m", "4z"}) {
    play::Ron ron = play::ronWithoutYaku;
    ron.dora = dora;
    Win game(ron);
    game.toOk();
    EXPECT_TRUE(game.scene.yakuList.yakudis[0].isAt(Look::chombo));
    EXPECT_TRUE(game.scene.penalty.isAt(2));
    EXPECT_EQ(game.scene.points.getscore.shown(), 0);
    play::finishHand(game);
    EXPECT_EQ(game.root.tekiHP, game.root.tekimaxHP);
  }
}

// The rules never keep a reading whose flags have no han of their own, so this one is laid over the scoring.
TEST(YakuList, DecidesTheChomboByTheHanAloneWhateverItLists) {
  play::Ron ron = play::ronWithoutYaku;
  ron.dora = "9m";
  Win game(ron);
  // Waits until the scoring is done, because a flag laid over it any earlier could be overwritten
  // by the result.
  game.tickUntil([&] { return game.scene.currentFrame() > timelines::winScored; });
  // The case needs a hand whose han all come from dora. If that did not hold, the checks below
  // would prove nothing.
  ASSERT_EQ(game.root.han_kettei_count, game.root.doracountfunc());
  game.root.yakuflag_ketteiarray[Yaku::tanyao] = 1;
  game.toOk();
  EXPECT_TRUE(game.root.chomboflug);
  EXPECT_TRUE(game.scene.yakuList.yakudis[0].isAt(Look::chombo));
  EXPECT_TRUE(game.scene.yakuList.huhandis.isAt(2));
  EXPECT_EQ(game.scene.points.getscore.shown(), 0);
}

// A single dora at the bare 20 fu of an open hand pays nothing, so no reading is kept at all. Without the
// dora that is a chombo; with it, the han fall short of the dora count, and the hand attacks for nothing but
// its repeat bonus.
TEST(YakuList, AnOpenHandThatKeepsNoReadingIsAChomboOnlyWithoutDora) {
  for (const auto& [dora, chombo] : {std::pair{"1m", false}, {"4z", true}}) {
    SCOPED_TRACE(dora);
    auto game = play::waitingToDraw({.hand = "123m55p789s234s", .discard = "5p"});
    game.root.honbanum = 2;
    game.tap(game.view.ponbtn);
    // Every slot gets the same tile, so it does not matter which of them the scoring reads.
    game.root.doranum.fill(parseTile(dora));
    const AgariShutterScene& scene = winOnPair(game, "9p", false);
    const YakuListDisplay& list = scene.yakuList;
    EXPECT_EQ(game.root.han_kettei_count, 0);
    EXPECT_EQ(game.root.chomboflug, chombo);
    EXPECT_EQ(list.yakudis[0].isAt(Look::chombo), chombo);
    // No row is filled in either case, so the chombo mark is all that tells the two lists apart.
    EXPECT_TRUE(std::none_of(list.yakudis.begin(), list.yakudis.end(),
                             [](const auto& row) { return row.isAt(Look::filled); }));
    EXPECT_EQ(list.huhandis.isAt(1), !chombo);
    EXPECT_EQ(list.huhandis.hudis.currentFrame(), 1);
    EXPECT_EQ(list.huhandis.handis.currentFrame(), 1);
    EXPECT_EQ(scene.points.getscore.shown(), 0);

    // Taken before OK, so that the difference below is the damage of this attack alone.
    const int hitPoints = game.root.tekiHP;
    game.tap(scene.okbtn);
    EXPECT_TRUE(game.view.SDensyutu.SDrua.isAt(chombo ? "chombo" : "kougeki1"));
    play::finishHand(game);
    // The repeat bonus is 100 for each of the 2 repeats set above, and a chombo does not get even
    // that.
    EXPECT_EQ(hitPoints - game.root.tekiHP, chombo ? 0 : 200);
  }
}

TEST(YakumanCutin, HidesTheShuttersAndNeverStandsStill) {
  Win game(play::ronFor(WinTitle::yakuman));
  game.tickUntil([&] { return game.root.YAKUMANENSYUTU.isPlaying(); });
  // The doors are recognised by their atlas page, so any quad from that page counts as a shutter.
  // The film must therefore draw nothing of its own from it.
  const int doorPage = atlas::findPicture("win/door")->sprite.page;
  DrawList before;
  for (; game.scene.isAt(winScored); game.tick()) {
    const int frame = game.root.YAKUMANENSYUTU.currentFrame();
    const DrawList now = game.picture();
    ASSERT_TRUE(std::none_of(now.begin(), now.end(), [&](const Quad& quad) { return quad.page == doorPage; }))
        << frame;
    // The sizes are compared first, so the byte comparison runs only on lists of equal length. On
    // the first round `before` is empty, and any picture at all passes.
    ASSERT_TRUE(now.size() != before.size() ||
                std::memcmp(now.data(), before.data(), now.size() * sizeof(Quad)) != 0)
        << frame;
    before = now;
  }
  EXPECT_TRUE(game.root.YAKUMANENSYUTU.isAt(yakumanHandBack));
}

}  // namespace
}  // namespace rumika
