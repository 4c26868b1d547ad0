/*
 * Plays a hand to its end, either into the last draw or into a win on the opponent's discard, and
 * checks the screens on the way. The fixture deals twelve tiles, and completeAgainst adds the
 * thirteenth and chooses the discard that answers it. A discard that does not win leads through
 * the intro to the board of eight candidates, while the 4 of characters starts the ron cut-in.
 * Several tests change root values between two steps, so the place of those lines matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "content/timelines/boards/last_draw_intro.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/tiles.hpp"

namespace rumika {
namespace {

using namespace play;
using Hint = LastPickPaiDisplay::Hint;

/// A hand that is about to wait on the 1 and the 4 of characters.
class ReadyHand : public testing::Test {
 protected:
  void completeAgainst(std::string_view discard) { pickAgainst(game, "3m", discard); }

  void openBoard() {
    completeAgainst("7z");
    toLastDraw(game);
  }

  // The 2 dealt last and the 3 picked later form the 2-3 that waits on 1 and 4. The game is
  // declared first because the references below are bound into it.
  BattleTable game = waitingToDraw({.hand = "123m456p789s11z2m"});
  LastTumoScene& scene = game.screens.lasttumodis;
  LastTumoBoard& board = scene.lasttumo3;
};

TEST_F(ReadyHand, TheIntroCanBeSkippedOnceItsMusicHasStarted) {
  completeAgainst("7z");
  game.tickUntil([&] { return scene.isAt("s2"); });
  // The scene enters \"s2\" with the intro on its first frame, so the title's frame is reached one
  // tick short of its number: 29 ticks for frame 30.
  EXPECT_EQ(game.tickUntil([&] { return game.canTouch(scene.intro.skbtn); }),
            timelines::lastDrawTitleLands - 1);
  game.tap(scene.intro.skbtn);
  EXPECT_FALSE(game.canTouch(scene.intro.skbtn));
  EXPECT_LT(game.tickUntil([&] { return board.isPresent(); }), 40);

  const LastChanceCountDisplay& counters = board.aori.naiyou;
  EXPECT_EQ(counters.tumochancecountdis.shown(), game.root.tumochancecount);
  EXPECT_EQ(counters.ataripaikazucountdis.shown(), 2);
  EXPECT_EQ(counters.paikazucount.shown(), 8);
  EXPECT_EQ(board.mochipais.mpai.mpai[12].pai.shownTile(), tile::east);
}

TEST_F(ReadyHand, TheIntroSoundsItsCuesOnTheirFramesAndThenOpensTheBoard) {
  completeAgainst("7z");
  game.tickUntil([&] { return scene.isAt("s2"); });
  // The steps stand in the order of their frames, since each wait carries on from where the last
  // one stopped. The three types in a step differ, which lets std::get pick by type.
  for (const auto& step : {std::tuple{2, SoundCue::lastDrawStart, BgmCue::silence},
                           {timelines::lastDrawTitleLands, SoundCue::suspense, BgmCue::lastDraw},
                           {timelines::lastDrawDoorsShut, SoundCue::shutter, BgmCue::lastDraw}}) {
    const SoundCue sound = std::get<SoundCue>(step);
    // Counted before the wait, so that an earlier sounding of the same cue cannot satisfy it.
    const int heard = game.timesHeard(sound);
    game.tickUntil([&] { return game.timesHeard(sound) > heard; });
    EXPECT_EQ(scene.intro.currentFrame(), std::get<int>(step));
    EXPECT_EQ(game.root.nowbgmnum, std::get<BgmCue>(step));
  }
  EXPECT_EQ(game.tickUntil([&] { return board.isPresent(); }),
            scene.intro.lastFrame() - timelines::lastDrawDoorsShut);
}

TEST_F(ReadyHand, TheTouchThatSkippedTheIntroTurnsNoCandidate) {
  completeAgainst("7z");
  game.tickUntil([&] { return game.canTouch(scene.intro.skbtn); });
  game.press(scene.intro.skbtn);
  // The finger that pressed the skip control stays down while the board opens. Lifting it over a
  // candidate must count for nothing.
  toLastDraw(game);
  game.dragTo(board.pais.p[0]);
  game.release();
  EXPECT_TRUE(board.pais.p[0].isFaceDown());

  // A press that begins on a candidate may still slide, and the one under the lifted finger is
  // turned.
  game.press(board.pais.p[0]);
  game.dragTo(board.pais.p[1]);
  game.release();
  EXPECT_TRUE(board.pais.p[0].isFaceDown());
  EXPECT_FALSE(board.pais.p[1].isFaceDown());
}

TEST_F(ReadyHand, TheBoardTurnsOneCandidateAtATimeAndEachOnlyOnce) {
  openBoard();
  game.root.TOUHItumo6paiarray = {};
  game.root.tumochancecount = 3;
  game.tap(board.pais.p[0]);
  // This tap comes while the first candidate is still turning and is ignored. The later tap on
  // candidate 0 finds it already turned, so three taps cost one chance and the counter goes from 3
  // to 2.
  game.tap(board.pais.p[1]);
  game.tick(20);
  game.tap(board.pais.p[0]);
  game.tick(20);
  EXPECT_EQ(board.aori.naiyou.tumochancecountdis.shown(), 2);
  EXPECT_EQ(board.pais.p[0].p5.currentFrame(), game.root.tumo6paiarray[0]);
  EXPECT_TRUE(board.pais.p[1].isFaceDown());
}

TEST_F(ReadyHand, HintsCostOneChargeAndNeverLie) {
  // Set before the board opens, because opening it is what spends the charge.
  game.root.RUAskillset[PlayerSkillKind::lastDrawHint] = 2;
  openBoard();
  EXPECT_EQ(game.root.RUAskillset[PlayerSkillKind::lastDrawHint], 1);

  const std::vector<TileCode> tiles = parseTiles("12m9s8p1567z");
  std::copy(tiles.begin(), tiles.end(), game.root.tumo6paiarray.begin());
  using Marks = std::array<std::set<Hint>, 8>;
  Marks seen;
  // The hints vary from round to round, so a hundred rounds are gathered into sets. Comparing
  // whole sets demands that each true hint turns up at least once and that no false one ever does:
  // the 9 of bamboo may be called odd or bamboo, but never even.
  for (int round = 0; round < 100; ++round) {
    board.pais.reset();
    board.pais.hintdisfunc();
    for (int position = 0; position < 8; ++position) {
      seen[position].insert(static_cast<Hint>(board.pais.p[position].hintdis.currentFrame()));
    }
  }
  const std::set honour{Hint::none, Hint::honour};
  EXPECT_EQ(seen, (Marks{std::set{Hint::none, Hint::odd, Hint::characters},
                         {Hint::none, Hint::even, Hint::characters},
                         {Hint::none, Hint::odd, Hint::bamboo},
                         {Hint::none, Hint::even, Hint::circles},
                         honour,
                         honour,
                         honour,
                         honour}));
}

TEST_F(ReadyHand, TheTsumoCutinWaitsForThePlayer) {
  openBoard();
  turnCandidate(game, Luck::hit);
  // With both flags set the mark for ippatsu must win over the one for the last tile.
  game.root.ippatuflug = game.root.haiteiflug = true;
  // Far longer than the cut-in needs to reach its waiting frame, so the shutter can be at rest
  // only because the tap is still to come.
  game.tick(400);
  EXPECT_TRUE(board.AGARIENSYUTU.exdis.isAt(TumoAgariCutinAnime::Mark::ippatsu));
  EXPECT_TRUE(game.root.shutterensyutu.isAt(1));
  game.tap(board.AGARIENSYUTU.skbtn);
  EXPECT_TRUE(game.root.shutterensyutu.isPlaying());
  EXPECT_FALSE(game.canTouch(board.AGARIENSYUTU.skbtn));
}

TEST_F(ReadyHand, OnlyTheReturnControlEndsAFailedDraw) {
  openBoard();
  game.root.videoadok = true;
  // With a single chance left, the miss uses up the last one. The offer in dougadis then has to be
  // declined before the failure plays.
  game.root.tumochancecount = 1;
  turnCandidate(game, Luck::miss);
  game.tapWhenReady(board.dougadis.nobtn);
  game.tap(board.damedis.skipbtn);
  game.tick(300);
  ASSERT_TRUE(board.isPresent());
  game.tap(board.damedis.returnbtn);
  EXPECT_FALSE(board.isPresent());
}

TEST_F(ReadyHand, TheRonCutinWaitsForThePlayerAndHandsOverOnce) {
  RonCutinAnime& cutin = game.screens.ronactdis;
  completeAgainst("4m");
  game.tickUntil([&] { return cutin.isPlaying(); });
  ASSERT_EQ(game.root.nowbgmnum, BgmCue::battle);
  const int fanfares = game.timesHeard(SoundCue::fanfare);
  EXPECT_EQ(game.tickUntil([&] { return game.timesHeard(SoundCue::fanfare) > fanfares; }), 5);
  EXPECT_EQ(game.root.nowbgmnum, BgmCue::silence);
  // The 13 ticks are the distance from ronImpact on frame 7 to ronSkippable on frame 20.
  EXPECT_EQ(game.tickUntil([&] { return game.canTouch(cutin.skipbtn); }), 13);
  game.tick(300);
  EXPECT_EQ(game.root.allmochihaiarray[4], 0);
  game.tap(cutin.skipbtn);
  game.tap(gameArea.centre());
  // The winning tile joins the hand at the first tap. The second tap must not hand over again,
  // which would make the count 2.
  EXPECT_EQ(game.root.allmochihaiarray[4], 1);
}

}  // namespace
}  // namespace rumika
