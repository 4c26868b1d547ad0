/*
 * Checks that leaving a battle at any awkward moment stops it for good. Each test sets something
 * going, leaves, and expects a main page on which nothing of the battle changes any more, then a
 * new battle that starts from the usual values. Most go through leaveDuring, which repeats this
 * with a growing delay, so that timers and animations are cut off at many points. The same table
 * is used throughout, so a leftover from one round can show up in the next.
 */
#include "tests/battle/hands.hpp"
#include "tools/play/story_steps.hpp"

namespace rumika::play {
namespace {

using testing::Each;
using testing::IsEmpty;

/// All that a battle which went on unseen would change.
auto traces(const Table& game) {
  const GameRoot& root = game.root;
  const headless::Speaker& speaker = game.platform.speaker;
  return std::tuple(root.allmochihaiarray, root.allhaiarray, root.stagehaiarray, root.tumonorma,
                    root.tekisutepaipai, root.ruaSKILLP, root.tekiSKILLP, root.ruaHP, root.tekiHP,
                    root.taikyokukeikacount, root.TEKIskill, root.swait, speaker.sounds.size(),
                    speaker.voices.size(), speaker.music);
}

void expectQuietMainPage(Table& game) {
  const auto left = traces(game);
  // Long enough for a timer that outlived the battle to fire and change one of the traces.
  game.tick(700);
  EXPECT_EQ(traces(game), left);
  EXPECT_EQ(game.platform.speaker.music, 0);
  EXPECT_TRUE(game.root.tutorialdis.isAt(1));
  EXPECT_TRUE(game.canTouch(game.screens.OP.menubasic.mainPage.Abtn));
}

void expectCleanBattle(BattleTable& game) {
  startFreeBattle(game, OpponentId::saru);
  toDraw(game);
  const GameRoot& root = game.root;
  EXPECT_EQ(
      std::tuple(root.ruaHP, root.tekiHP, root.ruaSKILLP, root.tekiSKILLP, root.tlimitcount, root.ba_kaze),
      std::tuple(1000, 18000, 2000, 2000, 0, 0));
  EXPECT_FALSE(root.swait || root.reachkaketa);
  EXPECT_THAT(root.tekisutepaipai, Each(tile::none));
  EXPECT_THAT(root.TEKIskill, Each(0));
  EXPECT_THAT(root.RUAskillset, Each(0));
  EXPECT_EQ(std::pair(root.skilldonecount, root.ruairekaeablecount), std::pair(0, 2));
  for (const Clip& blind : game.board.ps.pais.Ecover) EXPECT_TRUE(blind.isAt(1));
  for (const SkillBoard& board : game.view.tekiskill) EXPECT_FALSE(board.isShown());
  for (const SkillBoard& board : game.view.ruakill) EXPECT_FALSE(board.isShown());

  // A whole turn is played too, as some leftovers show only then: a pending pick would change the
  // tiles, and a double discard would fill the second place.
  pick(game, "19m");
  toDraw(game);
  EXPECT_EQ(root.allmochihaiarray, countTiles("19m"));
  EXPECT_EQ(root.tekisutepaipai[1], tile::none);
}

/// Leaves at every few ticks of what `start` sets going, for as long as `ticks`, and fights anew each time.
void leaveDuring(int ticks, const std::function<void(BattleTable&)>& start) {
  constexpr int stride = 4;
  auto game = waitingToDraw();
  // Stops at the first failure, as the rounds after it would start from a table that is already
  // wrong.
  for (int delay = 0; delay <= ticks && !testing::Test::HasFailure(); delay += stride) {
    SCOPED_TRACE(delay);
    start(game);
    game.tick(delay);

    // Waits until the button can be touched, so the delay is the earliest moment of leaving, not
    // the exact one.
    game.tapWhenReady(game.view.backbtn);
    expectQuietMainPage(game);
    expectCleanBattle(game);
  }
}

TEST(Leaving, DuringATurnWithAnOpponentsSkillLeavesNothingBehind) {
  leaveDuring(330, [](BattleTable& game) {
    // Two discards are rigged for one turn, so that the leaving also falls between them.
    rig(game, {.discard = "55m", .quotas = {2, 4, 4, 3}});
    game.root.allhaiarray = {};
    game.root.allhaiarray[5] = 4;
    pick(game);
  });
}

TEST(Leaving, UnderABlindAndDuringATileExchangeLeavesNothingBehind) {
  leaveDuring(70, [](BattleTable& game) {
    rig(game, {.discard = "55m", .quotas = {1, 1, 1, 4, 4, 2}});
    game.root.RUAskillset[PlayerSkillKind::recovery] = 1;
    pickAgainst(game, "1z", "5m");
    game.root.tekiSKILLP = 4000;
    game.root.mekakushiLINE = 3;
    game.platform.random.queueRolls(2, {1});
    game.platform.random.queueRolls(100, {1});  // The skill that is paid for: the blind.
    toDraw(game);
    // The blind must really be up before the exchange starts, or the test would pass without
    // trying what it is for.
    ASSERT_FALSE(game.board.ps.pais.Ecover[3].isAt(1));
    useSpecialMove(game, PlayerSkillKind::tileExchange);
  });
}

TEST(Leaving, DuringAnUnfinishedChainAndTheRiichiCallLeavesNothingBehind) {
  leaveDuring(90, [](BattleTable& game) {
    rig(game, {.hand = "123456789m11s"});
    draw(game);
    game.tapWhenReady(game.board.normadisw.reachbtn);
    // The finger goes down on a tile and is cancelled instead of lifted, which leaves the chain
    // begun but not finished.
    game.press(game.board.ps.pais.push[0]);
    game.finger.cancel();
  });
}

TEST(Leaving, DuringASpecialMoveLeavesNothingBehind) {
  leaveDuring(70, [](BattleTable& game) { useSpecialMove(game, PlayerSkillKind::discardMove); });
}

TEST(Leaving, DuringThePickThatFillsTheHandAndItsKanOfferLeavesNothingBehind) {
  leaveDuring(90, [](BattleTable& game) {
    rig(game, {.hand = "111m234567p789s"});
    // The fourth 1m both fills the hand to 13 tiles and allows a kan, so two things are under way
    // at once.
    pick(game, "1m");
  });
}

TEST(Leaving, DuringTheOpeningLeavesNothingBehind) {
  leaveDuring(300, [](BattleTable& game) {
    // The opening plays only when a battle starts, so each round first leaves the one at hand and
    // starts another.
    game.tapWhenReady(game.view.backbtn);
    startFreeBattle(game, OpponentId::ramow);
  });
}

TEST(Leaving, DuringTheRoundBannerLeavesNothingBehind) {
  leaveDuring(130, [](BattleTable& game) {
    rig(game, {.hand = nearlyReady});
    pick(game, "9p");
    // Starts the delays at the moment the round count reaches 1, so they fall within the banner.
    game.tickUntil([&] { return game.root.taikyokukeikacount == 1; });
  });
}

TEST(Leaving, FromTheWinPresentationAsTheTutorialDoesLeavesNothingBehind) {
  auto game = waitingToDraw();
  getReady(game);
  toWinPresentation(game);
  // Calls the root directly, as the tutorial's last closing page does, instead of tapping the back
  // button.
  game.root.gamechudanfunc();
  expectQuietMainPage(game);
  expectCleanBattle(game);
}

TEST(Leaving, FromTheResultBoardLeavesNothingBehind) {
  auto game = waitingToDraw();
  // With 100 points left, the opponent is beaten by this one win, so the result board follows.
  game.root.tekiHP = 100;
  winByRon(game);
  ASSERT_TRUE(showsResult(game));
  leaveResult(game);
  expectQuietMainPage(game);
  expectCleanBattle(game);
}

TEST(Leaving, AChaptersCloseTakesItsSceneAwaySoThatItCanBePlayedAgain) {
  Table game(storyCleared());
  StoryScene& scene = openScene(game, 4);
  // Stage 4 closes the first chapter: NEXT leaves the title, skip-all goes to the endpoint, and
  // NEXT moves on to the last frame, which leaves. The second showing proves that the scene starts
  // again from its title.
  for (int showing = 0; showing < 2; ++showing) {
    game.tapWhenReady(scene.NEXTbtn);
    game.tapWhenReady(scene.ALLSKIPbtn);
    game.tapWhenReady(scene.NEXTbtn);
    EXPECT_FALSE(scene.isPresent());
    expectQuietMainPage(game);
    startEpisode(game, 1, 4);
    EXPECT_TRUE(scene.isAt(1));
  }
}

TEST(Leaving, AtLevelZeroRaisesTheLevelBeforeTheMainPageSeesItAndShowsNoAdvert) {
  auto game = waitingToDraw({.level = 0});
  game.root.EXPcount = 1;  // Enough for the main page to raise the level by itself.
  game.root.tutorialdis.stopAt(1);
  game.tap(game.view.backbtn);

  expectQuietMainPage(game);
  // The level has gone up by one and the point is still there. Had the main page seen level 0 with
  // this point, it would have raised the level by itself.
  EXPECT_EQ(std::pair(game.root.ruaLV, game.root.EXPcount), std::pair(1, 1));
  EXPECT_EQ(game.savedProgress().ruaLV, 1);
  EXPECT_THAT(game.platform.videoAds.shown, IsEmpty());
}

}  // namespace
}  // namespace rumika::play
