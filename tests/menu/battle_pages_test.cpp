/*
 * Opens the menu at a chosen level and number of cleared episodes, follows its buttons to the
 * battle, chapter and episode pages, and checks what is open, what is refused and what is saved.
 * Progress is set just at and just below each threshold, so that a limit moved by one is caught.
 * Stage holds the thresholds of an episode and the way to its button, which the episode tests
 * share.
 */
#include "tests/menu/menu_table.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;

TEST(FreeBattle, OpponentsCanBeChosenALittleBeforeTheirPlatesClear) {
  // The entries belong to opponents 2, 3 and 4. With 2 or 3 episodes cleared, opponent 2 is
  // accepted although the lock on the card does not look open until 4.
  constexpr int chosenFrom[]{2, 7, 11};
  constexpr int clearFrom[]{4, 8, 12};
  for (const int cleared : {1, 2, 3, 4, 6, 7, 8, 10, 11, 12}) {
    MenuTable game(atProgress(1, cleared));
    follow(game, game.main.Abtn);
    FreeBattlePage& page = game.menu.freeBattlePage;
    int index = 0;
    for (const OpponentCard* card : {&page.tekiB, &page.tekiC, &page.tekiD}) {
      SCOPED_TRACE(testing::Message() << "cleared " << cleared << ", opponent " << index + 2);
      const bool accepted = cleared >= chosenFrom[index];
      // This puts the choice back to 0, so that a refused tap is seen to leave 0 and not the
      // opponent accepted in the round before.
      game.tap(page.tutorialbtn);
      EXPECT_THAT(game.soundsOfTap(page.jswindow[index + 1]),
                  ElementsAre(accepted ? SoundCue::accept : SoundCue::refuse));
      EXPECT_EQ(numberOf(game.root.taisenTEKI), accepted ? index + 2 : 0);
      EXPECT_EQ(card->bb.isAt(1), !accepted);
      EXPECT_EQ(page.tutorialbtn.bb.isAt(1), accepted);
      // The index moves on here, so this has to stay the last use of it in the loop.
      EXPECT_EQ(card->Lockdis.looksOpen(), cleared >= clearFrom[index++]);
    }
  }
}

TEST(FreeBattle, CardsShowTheRecordAndTheBattleIsOutsideTheStory) {
  // The arrays have one entry per opponent, and this card shows the second of each: 12 wins, 3
  // losses and 16 battles.
  MenuTable game(atProgress(1, 4) + "\nwincountarray = 9 12\nlosecountarray = 8 3\nBATTLEcountarray = 7 16");
  game.root.storyselected = 3;
  follow(game, game.main.Abtn);
  FreeBattlePage& page = game.menu.freeBattlePage;
  const OpponentCard& card = page.tekiB;
  EXPECT_THAT((std::array{card.tekimaxHPcountdis.shown(), card.wincountdis.shown(), card.losecountdis.shown(),
                          card.sencountdis.shown()}),
              ElementsAre(18000, 12, 3, 16));
  // No card has been tapped yet; entering the page has already made this choice.
  EXPECT_EQ(game.root.taisenTEKI, OpponentId::yumcha);

  game.tap(page.jswindow[1]);
  game.tap(page.Storybtn);
  game.tickUntil([&] { return game.menu.isAt(MenuPage::hidden); });
  // An episode was still selected when the battle began, yet the opponent starts with the HP on
  // the card.
  EXPECT_EQ(game.root.tekiHP, 18000);
}

TEST(Chapters, LookOpenOnceTheOneBeforeIsFinished) {
  // Each pair lies on either side of a chapter's end: 4, 12 and 16.
  for (const int cleared : {3, 4, 11, 12, 15, 16}) {
    MenuTable game(atProgress(2, cleared));
    follow(game, game.main.Bbtn);
    const ChapterSelectPage& page = game.menu.chapterSelectPage;
    EXPECT_EQ(page.s2btn.currentFrame(), cleared >= 4 ? 4 : 1);
    EXPECT_EQ(page.s4btn.currentFrame(), cleared >= 12 ? 6 : 1);
    EXPECT_EQ(page.s5btn.looksOpen(), cleared == 16);
  }
}

TEST(Chapters, TheMoviePlaysWhateverItsLook) {
  // This table has no progress at all.
  MenuTable game;
  startMovie(game);
  EXPECT_TRUE(game.root.storypart.isAt("OPmovie"));
  EXPECT_TRUE(game.menu.isAt(MenuPage::hidden));
}

struct Stage {
  int number;
  int level;

  // Four episodes to a chapter, rounded up: 4 gives chapter 1 and 5 gives chapter 2. The button's
  // place counts from 0, so episode 7 is at place 2 of chapter 2.
  int chapter() const { return (number + 3) / 4; }
  EpisodeButton& turnTo(MenuTable& game) const {
    follow(game, game.main.Bbtn);
    follow(game, game.menu.chapterSelectPage.buttonOf(chapter()));
    return game.menu.chapterPage.story[(number - 1) % 4];
  }
};

// Each entry is an episode and the level it asks for. Level 0 asks for none: that is the first
// episode and the epilogue that ends each chapter.
constexpr Stage stages[]{{1, 0},  {2, 5},   {3, 10},  {4, 0},  {5, 10},  {6, 15},  {7, 20},  {8, 0},
                         {9, 20}, {10, 30}, {11, 40}, {12, 0}, {13, 40}, {14, 50}, {15, 70}, {16, 0}};

TEST(Episodes, StartAtTheirThresholdsAndOnlyAnEpilogueCountsAsClearedAtOnce) {
  for (const Stage stage : stages) {
    SCOPED_TRACE(stage.number);
    // Exactly at both thresholds: the level just reached and only the episodes before this one
    // cleared.
    MenuTable game(atProgress(stage.level, stage.number - 1));
    const EpisodeButton& button = stage.turnTo(game);
    EXPECT_TRUE(button.clearmark.isAt(1));
    game.tap(button);
    EXPECT_TRUE(game.menu.isAt("storygo"));
    EXPECT_FALSE(game.root.storypart.isAt(1));
    EXPECT_EQ(game.root.storyselected, stage.number);
    EXPECT_EQ(numberOf(game.root.taisenTEKI), stage.chapter());
    // Starting episode 4 saves 4 at once, while starting episode 5 leaves the count at 4.
    EXPECT_EQ(game.savedProgress().storyclearcount, stage.number % 4 == 0 ? stage.number : stage.number - 1);
  }
}

TEST(Episodes, AreRefusedJustBelowEitherThresholdAndSayWhy) {
  const auto expectClosed = [](Stage stage, int level, int cleared, EpisodeLock reason) {
    SCOPED_TRACE(stage.number);
    MenuTable game(atProgress(level, cleared));
    EpisodeButton& button = stage.turnTo(game);
    EXPECT_THAT(game.soundsOfTap(button), ElementsAre(SoundCue::refuse));
    EXPECT_TRUE(game.menu.isAt(pageOfChapter(stage.chapter())));
    EXPECT_TRUE(button.LOCKdis.isAt(reason));
    if (reason == EpisodeLock::level) {
      EXPECT_EQ(button.LOCKdis.c.shown(), stage.level);
    }
  };
  for (const Stage stage : stages) {
    if (stage.level > 0) {
      // One threshold is missed at a time, so that the reason is certain. Episode 6 is tried at
      // level 14 with 5 cleared, then at level 15 with 4 cleared.
      expectClosed(stage, stage.level - 1, stage.number - 1, EpisodeLock::level);
      expectClosed(stage, stage.level, stage.number - 2, EpisodeLock::previousEpisode);
    } else if (stage.number > 1) {
      // Level 99 rules out the level as the reason. The first episode is left out, having neither
      // a level nor an episode before it.
      expectClosed(stage, 99, stage.number - 2,
                   stage.number == 16 ? EpisodeLock::finalShowdown : EpisodeLock::showdown);
    }
  }
}

TEST(Episodes, AnEpilogueSeenAgainTakesNoProgressBack) {
  MenuTable game(atProgress(20, 9));
  const EpisodeButton& button = stages[3].turnTo(game);
  EXPECT_TRUE(button.clearmark.isAt(2));
  game.tap(button);
  // Starting episode 4 for the first time would save 4, which must not replace the 9 already
  // reached.
  EXPECT_EQ(game.savedProgress().storyclearcount, 9);
}

}  // namespace
}  // namespace rumika::play
