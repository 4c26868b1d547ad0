/*
 * Plays the opening film and the story's closing movie tick by tick and checks what is heard, when
 * each ends and what a tap does meanwhile. The opening may be skipped and must start the title
 * once; the movie must run its course and hand over to the title.
 */
#include <gtest/gtest.h>

#include "app/screens.hpp"
#include "tools/play/story_steps.hpp"

namespace rumika {
namespace {

TEST(Intro, PlaysThroughToTheTitle) {
  Table game;
  EXPECT_EQ(game.tickUntil([&] { return game.root.OP.openingA.isAt(2); }), 274);
  game.tick(400);
  for (const SoundCue cue : {SoundCue::introStart, SoundCue::introRise, SoundCue::introEnd}) {
    EXPECT_EQ(game.timesHeard(cue), 1);
  }
  EXPECT_TRUE(game.canTouch(game.root.OP.openingA.GSbtn));
}

TEST(Intro, IsSkippedFromItsSecondFrameAndStartsTheTitleOnce) {
  Table game;
  // A tap on the very first frame does nothing: the film is still there.
  game.tap(gameArea.centre());
  EXPECT_EQ(game.root.OP.openingA.currentFrame(), 1);
  game.tick();
  game.tap(gameArea.centre());
  game.tick(5);
  game.tap(gameArea.centre());
  // The last tap came after the skip and must not send the title back to its start.
  EXPECT_EQ(game.root.OP.openingA.currentFrame(), 7);
  EXPECT_EQ(game.timesHeard(SoundCue::introRise), 0);
  EXPECT_EQ(game.timesHeard(SoundCue::introEnd), 1);
}

TEST(Intro, ASkipOnAnyFrameStartsTheTitleOnce) {
  for (int frame = 2; frame < 275; ++frame) {
    Table game;
    game.tick(frame - 1);
    ASSERT_TRUE(game.root.OP.openingA.isAt(1)) << frame;
    game.tap(gameArea.centre());
    game.tick(5);
    game.tap(gameArea.centre());
    EXPECT_EQ(game.root.OP.openingA.currentFrame(), 7) << frame;
    // Longer than the 274 ticks of the whole film, so a film still running underneath would reach
    // its end and be heard.
    game.tick(275);
    EXPECT_EQ(game.timesHeard(SoundCue::introEnd), 1) << frame;
  }
}

TEST(Movie, CannotBeSkippedAwardsAManganAndEndsOnTheTitleEachTime) {
  Table game(play::storyCleared());
  play::toMainPage(game);
  const OPmovie& movie = game.screens.storypart.movie;
  for (int showing = 1; showing <= 2; ++showing) {
    play::startMovie(game);
    game.tick(1100);
    game.tap(gameArea.centre());
    EXPECT_TRUE(movie.title.isVisible() && movie.title.isAt(WinTitle::mangan));
    // The 49 ticks still to go show that the tap did not cut the movie short.
    EXPECT_EQ(game.tickUntil([&] { return !movie.isPresent(); }), 49);
    EXPECT_EQ(game.timesHeard(SoundCue::gale), showing);
    // Emptying the list lets the second showing be compared by itself.
    EXPECT_EQ(std::exchange(game.platform.speaker.voices, {}), (std::vector{6, 7, 11, 8, 9, 12, 10}));
    EXPECT_EQ(game.platform.speaker.music, numberOf(BgmCue::movie));

    game.tickUntil([&] { return game.canTouch(game.root.OP.openingA.GSbtn); });
    // The count runs on between showings: 8 after the first, 12 after the second.
    EXPECT_EQ(game.timesHeard(SoundCue::stamp), 4 * (showing + 1));
    EXPECT_TRUE(game.root.OP.menubasic.isAt(MenuPage::hidden));
    game.tap(game.root.OP.openingA.GSbtn);
    game.tickUntil([&] { return game.canTouch(game.root.OP.menubasic.mainPage.Bbtn); });
  }
}

}  // namespace
}  // namespace rumika
