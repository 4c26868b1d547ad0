// The opening and the round banner have theirs in battle_opening_test.cpp.

#include <numeric>

#include "content/timelines/boards/last_draw_intro.hpp"
#include "content/timelines/boards/win_cutins.hpp"
#include "tests/battle/hands.hpp"

namespace rumika::play {
namespace {

/// Plays a fresh game to the first frame that offers a skip, and returns the control.
using Approach = std::function<Clip&(BattleTable&)>;

/// Plays one game for each frame on which the control can be touched, and taps it there. `afterwards` is told
/// where the finger was. Returns the first and the last of these frames.
std::pair<int, int> skipOnEveryFrame(const BattleSetup& setup, const Approach& approach,
                                     const std::function<void(BattleTable&, Point)>& afterwards) {
  std::pair frames{0, 0};
  // The loop has no fixed bound. It ends when the control is gone after the extra wait, or when
  // one more tick no longer moves the clip, which would otherwise repeat the same frame for ever.
  for (int wait = 0;; ++wait) {
    BattleTable game(setup);
    Clip& control = approach(game);
    // The control's direct parent is the clip whose frames are counted and which the tap sends to
    // its stop. Both references belong to this round's game and end with it.
    const Clip& show = *control.parent();
    game.tickUntil([&] { return game.canTouch(control); });
    game.tick(wait);
    if (!game.canTouch(control) || show.currentFrame() == frames.second) return frames;
    // Subtracting the wait gives the frame on which the control first became touchable: frame 10
    // after a wait of 3 gives 7. This relies on the clip moving one frame a tick.
    frames = {show.currentFrame() - wait, show.currentFrame()};

    SCOPED_TRACE(testing::Message() << "skipped on frame " << frames.second);
    // The point is kept because the control cannot be reached once it is tapped, and `afterwards`
    // may want to tap the same spot again.
    const Point place = game.reach(control);
    game.tap(place);
    EXPECT_TRUE(show.isAt("stoppoint"));
    EXPECT_FALSE(game.canTouch(control));
    afterwards(game, place);
  }
}

/// The win presentation starts now, is not started again by a second tap, and leads to one blow.
void expectOneWin(BattleTable& game, Point place) {
  const Clip& presentation = game.root.shutterensyutu;
  EXPECT_TRUE(presentation.isAt(2));
  game.tick();
  game.tap(place);
  // From frame 2, one tick before the second tap and 20 after it make 23. A restart by that tap
  // would leave the clip on an earlier frame.
  game.tick(20);
  EXPECT_TRUE(presentation.isAt(23));
  const TileCounts& hand = game.root.allmochihaiarray;
  // A complete hand is 14 tiles with the winning one included, so taking that tile twice would
  // show as 15.
  EXPECT_EQ(std::accumulate(hand.begin(), hand.end(), 0), 14);
  finishHand(game);
  EXPECT_EQ(game.timesHeard(SoundCue::blow1), 1);
}

TEST(SkipOnAnyFrame, OfTheLastDrawsIntroOpensTheBoardOnce) {
  // The label's frame is read from a live game inside the approach, and kept out here because that
  // game is gone when the range is compared.
  int stoppoint = 0;
  const auto frames = skipOnEveryFrame(
      {},
      [&](BattleTable& game) -> Clip& {
        // Three hints are stocked before play. One opening of the board leaves the 2 checked
        // below, and a second opening would leave 1.
        game.root.RUAskillset[PlayerSkillKind::lastDrawHint] = 3;
        getReady(game);
        stoppoint = game.screens.lasttumodis.intro.timeline().frameOf("stoppoint");
        return game.screens.lasttumodis.intro.skbtn;
      },
      [](BattleTable& game, Point place) {
        game.tap(place);
        toLastDraw(game);
        game.tick(200);
        EXPECT_EQ(game.root.RUAskillset[PlayerSkillKind::lastDrawHint], 2);
        EXPECT_EQ(game.timesHeard(SoundCue::suspense), 1);
        EXPECT_EQ(game.root.tumochancecount, game.root.ketteitumochancecount);
      });
  // The control is offered up to the frame before the stop, hence the - 1.
  EXPECT_EQ(frames, std::pair(timelines::lastDrawTitleLands, stoppoint - 1));
}

TEST(SkipOnAnyFrame, OfTheRonCutinWinsOnce) {
  const auto toCutin = [](BattleTable& game) -> Clip& {
    getReady(game, "4p");
    return game.screens.ronactdis.skipbtn;
  };
  EXPECT_EQ(skipOnEveryFrame({}, toCutin, expectOneWin),
            std::pair(timelines::ronSkippable, timelines::ronWaiting));
}

TEST(SkipOnAnyFrame, OfTheTsumoCutinWinsOnce) {
  const auto toCutin = [](BattleTable& game) -> Clip& {
    getReady(game);
    LastTumoBoard& board = game.screens.lasttumodis.lasttumo3;
    // Frame 2 is where the cut-in starts to run, and it is also the first frame expected to be
    // skippable.
    playOnUntil(game, [&] { return board.AGARIENSYUTU.isAt(2); });
    return board.AGARIENSYUTU.skbtn;
  };
  EXPECT_EQ(skipOnEveryFrame({}, toCutin, expectOneWin), std::pair(2, timelines::tsumoWaiting));
}

TEST(SkipOnAnyFrame, OfAFailedDrawEndsTheHandOnce) {
  int stoppoint = 0;
  const auto frames = skipOnEveryFrame(
      {},
      [&](BattleTable& game) -> Clip& {
        getReady(game);
        LastTumoFailAnime& failure = game.screens.lasttumodis.lasttumo3.damedis;
        // The forced miss makes the draw fail, which is what brings up this clip.
        playOnUntil(
            game, [&] { return failure.isAt(2); }, Luck::miss);
        stoppoint = failure.timeline().frameOf("stoppoint");
        return failure.skipbtn;
      },
      [](BattleTable& game, Point) {
        game.tapWhenReady(game.screens.lasttumodis.lasttumo3.damedis.returnbtn);
        EXPECT_TRUE(game.view.SDensyutu.SDrua.isAt("koutyaku"));
        finishHand(game);
        EXPECT_EQ(game.root.ba_kaze, 1);
      });
  EXPECT_EQ(frames, std::pair(2, stoppoint - 1));
}

TEST(SkipOnAnyFrame, OfTheGustTurnsTheTutorialsPageOnce) {
  int stoppoint = 0;
  const auto frames = skipOnEveryFrame(
      {.opponent = OpponentId::bokujin, .level = 0},
      [&](BattleTable& game) -> Clip& {
        game.root.tutorialstorynum = TutorialStep::pickBlock;
        rig(game, {.hand = "19m19p19s", .quotas = {4, 3}});
        // The tutorial page is cleared here so that the "s8" seen after the tap can only come from
        // the skip.
        game.root.tutorialdis.stopAt("none");
        pick(game);
        stoppoint = game.board.changeactdis.timeline().frameOf("stoppoint");
        return game.board.changeactdis.skipbtn;
      },
      [](BattleTable& game, Point) {
        EXPECT_TRUE(game.root.tutorialdis.isAt("s8"));
        // Cleared once more, then watched for 200 ticks: if the gust's own end turned the page
        // too, the clip would leave "none".
        game.root.tutorialdis.stopAt("none");
        game.tick(200);
        EXPECT_TRUE(game.root.tutorialdis.isAt("none"));
      });
  EXPECT_EQ(frames, std::pair(2, stoppoint - 1));
}

}  // namespace
}  // namespace rumika::play
