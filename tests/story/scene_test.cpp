/*
 * Reads the story scenes as a player would, by tapping, and compares puppets, text boxes and
 * sounds with the script. Story opens a stage on its title frame; next turns pages without
 * waiting, and typeOut runs the clock until the line is complete. Stages count from 1 and their
 * scripts from 0. A scene ends on its endpoint, from which a chapter's last stage returns to the
 * menu and the others go on to a battle.
 */
#include <gtest/gtest.h>

#include "app/screens.hpp"  // IWYU pragma: keep
#include "content/timelines/common/widgets.hpp"
#include "platform/utf8.hpp"
#include "tools/play/story_steps.hpp"

namespace rumika {
namespace {

/// A game that stands on the title frame of a story stage.
struct Story : Table {
  // The base builds the game before scene opens the stage in it. pages is a view of the script
  // held by root, so it must not outlive this object.
  explicit Story(int stage)
      : Table(play::storyCleared()),
        scene(play::openScene(*this, stage)),
        pages(root.stext[stage - 1].pages) {}

  // Taps at once, even in the middle of a line.
  void next(int times = 1) {
    while (times-- > 0) tap(scene.NEXTbtn);
  }
  // Returns the ticks that went by until the line was complete.
  int typeOut() {
    return tickUntil([this] { return root.textwaitflag; });
  }
  int lines() const { return static_cast<int>(pages.size()); }

  StoryScene& scene;
  std::span<const texts::StoryPage> pages;
};

void expectEnding(Story& game, int stage) {
  // A failure here leaves this function but not the test that called it, so callers put it last.
  ASSERT_TRUE(game.scene.isAt("endpoint"));
  EXPECT_TRUE(game.root.textwaitflag);
  if (texts::closesChapter(stage)) {
    EXPECT_TRUE(game.scene.SDrua.isAt("Vsign"));
    EXPECT_TRUE(game.scene.SDteki.isAt("none"));
    EXPECT_FALSE(game.canTouch(game.scene.ALLSKIPbtn));
    // A closed chapter waits for a tap before it goes to the menu.
    game.next();
    game.tickUntil([&] { return game.canTouch(game.root.OP.menubasic.mainPage.Bbtn); });
  } else {
    // Between battles no tap is needed: the scene leaves by itself after 17 ticks.
    EXPECT_EQ(game.tickUntil([&] { return !game.scene.isPresent(); }), 17);
    game.tickUntil([&] { return game.canTouch(game.root.battleview.tumobtn); });
    EXPECT_EQ(numberOf(game.root.taisenTEKI), texts::chapterOf(stage));
    EXPECT_EQ(game.root.storyselected, stage);
  }
}

class EveryScene : public testing::TestWithParam<int> {};
// Range leaves out its end, hence the 1 added to reach the last stage.
INSTANTIATE_TEST_SUITE_P(Story, EveryScene, testing::Range(1, texts::storyStageCount + 1));

/// The label that a puppet was sent last, which it shows until it is sent another.
template <std::size_t size>
void keepLast(std::string_view& shown, const std::array<std::string_view, size>& sent) {
  // An empty label sends nothing. After "kaiwa1", "" and "jito2" the puppet shows jito2; after
  // empty labels alone it keeps its pose from the page before.
  for (const std::string_view label : sent) {
    if (!label.empty()) shown = label;
  }
}

TEST_P(EveryScene, IsReadToItsEndLineByLine) {
  Story game(GetParam());
  const texts::Poses& title = game.root.stext[GetParam() - 1].titlePoses;
  // Both puppets start out normal, and the title frame may pose them before the first line.
  std::string_view heroine = "normal";
  std::string_view opponent = "normal";
  keepLast(heroine, title.heroine);
  keepLast(opponent, title.opponent);
  for (const texts::StoryPage& page : game.pages) {
    // The title comes before the first page, so each page is turned to before it is compared.
    game.next();
    keepLast(heroine, page.poses.heroine);
    keepLast(opponent, page.poses.opponent);
    EXPECT_TRUE(game.scene.SDrua.isAt(heroine)) << heroine;
    EXPECT_TRUE(game.scene.SDteki.isAt(opponent)) << opponent;
    game.typeOut();
    const bool red = page.speaker == texts::Speaker::opponent;
    const SerifuTextPanel& box = game.scene.snaka;
    EXPECT_EQ((red ? box.maintext1.red : box.maintext1.normal).text(), page.upper);
    EXPECT_EQ((red ? box.maintext2.red : box.maintext2.normal).text(), page.lower);
    // The row in the other colour must be empty, or the last speaker's words would show as well.
    EXPECT_EQ((red ? box.maintext1.normal : box.maintext1.red).text(), "");
    // The bubble's frames from "aite" onwards belong to the opponent's lines.
    EXPECT_EQ(game.scene.fuki.currentFrame() >= game.scene.fuki.timeline().frameOf("aite"), red);
  }
  EXPECT_EQ(game.platform.speaker.music, numberOf(BgmCue::story));
  // One tap beyond the last page leads to the endpoint.
  game.next();
  expectEnding(game, GetParam());
}

TEST_P(EveryScene, IsSkippedToItsEnd) {
  Story game(GetParam());
  // Skipping is not offered on the title, nor at once on the first page; tapWhenReady waits until
  // it is.
  EXPECT_FALSE(game.canTouch(game.scene.ALLSKIPbtn));
  game.next();
  EXPECT_FALSE(game.canTouch(game.scene.ALLSKIPbtn));
  game.tapWhenReady(game.scene.ALLSKIPbtn);
  expectEnding(game, GetParam());
}

TEST(StoryScene, AChapterClosedInMidLineStillOffersToFinishTheLine) {
  Story game(4);
  // One tap for each page arrives on the last one, and ten ticks are too few to finish typing it.
  game.next(game.lines());
  game.tick(10);
  game.next();
  ASSERT_TRUE(game.scene.isAt("endpoint"));
  EXPECT_FALSE(game.canTouch(game.scene.ALLSKIPbtn));

  // The line can still be completed although the scene has already reached its endpoint.
  game.tap(game.scene.skipbtn);
  const texts::StoryPage& last = game.pages.back();
  const SerifuTextPanel& box = game.scene.snaka;
  EXPECT_TRUE(box.isVisible());
  const bool red = last.speaker == texts::Speaker::opponent;
  EXPECT_EQ((red ? box.maintext1.red : box.maintext1.normal).text(), last.upper);
  EXPECT_EQ((red ? box.maintext2.red : box.maintext2.normal).text(), last.lower);
  EXPECT_FALSE(game.canTouch(game.scene.skipbtn));
  // The button cannot be touched, so the tap must leave the scene where it is.
  game.tap(game.scene.ALLSKIPbtn);
  EXPECT_TRUE(game.scene.isAt("endpoint"));
}

/// Where on the atlas the pictures of a clip are taken from.
std::vector<std::pair<float, float>> sourcesOf(const Clip& clip) {
  // Compares pictures rather than places: two clips that show the same digit agree wherever they
  // stand on the screen.
  DrawList quads;
  drawTree(clip, quads);
  std::vector<std::pair<float, float>> sources;
  for (const Quad& quad : quads) sources.emplace_back(quad.corners[0].source.x, quad.corners[0].source.y);
  return sources;
}

TEST(StoryScene, CountsTheEpisodesOfAChapterAsOneTwoThreeAndZero) {
  const Timeline digits = timelines::digit();
  for (int stage = 5; stage <= 8; ++stage) {
    const Story game(stage);
    const EpisodeCountDisplay& count = game.scene.episodeCount;
    Clip digit(digits);
    const Display shown(digit);
    // Frame 1 of the digit clip is zero, so a digit is found one frame after its value.
    digit.stopAt(texts::chapterOf(stage) + 1);
    EXPECT_EQ(sourcesOf(count.storycount10), sourcesOf(digit)) << stage;
    // Stages 5, 6 and 7 give the digits 1, 2 and 3 on frames 2 to 4; stage 8 gives 8 % 4 = 0, on
    // frame 1.
    digit.stopAt(stage % 4 + 1);
    EXPECT_EQ(sourcesOf(count.storycount1), sourcesOf(digit)) << stage;
  }
}

// The battle opening empties the story box 17 ticks after it starts, so a second start would show late.
TEST(Typewriter, TypesACharacterEveryThirdTickAndPadsTheRest) {
  Story game(1);
  const int upper = utf8::length(game.pages[0].upper);
  const int lower = utf8::length(game.pages[0].lower);
  game.next();
  // Two ticks pass before the typing, then three for each of the first three characters, 11 in
  // all.
  game.tick(2 + 3 * 3);
  EXPECT_EQ(game.scene.snaka.maintext1.normal.text(), "まいど　　　　　　　　");
  EXPECT_EQ(game.scene.snaka.maintext1.copies[4].text(), game.scene.snaka.maintext1.normal.text());
  EXPECT_EQ(game.scene.snaka.maintext2.normal.text(), "");

  // Three characters are typed already. Rows of 10 and 8 would need 3 * (18 - 3) = 45 more ticks
  // and sound 20 cues in all, two more than there are characters.
  EXPECT_EQ(game.typeOut(), 3 * (upper + lower - 3));
  EXPECT_EQ(game.timesHeard(SoundCue::typing), upper + lower + 2);
  EXPECT_FALSE(game.canTouch(game.scene.skipbtn));
}

TEST(Typewriter, ATapOnTheSceneFinishesTheLineAndTheNextTurnsThePage) {
  Story game(1);
  game.next();
  game.tick(10);
  game.tap(gameArea.centre());
  EXPECT_EQ(game.scene.snaka.maintext2.normal.text(), game.pages[0].lower);
  EXPECT_TRUE(game.canTouch(game.scene.ALLSKIPbtn));

  game.tap(gameArea.centre());
  // Frame 1 is the title, so the second page stands on frame 3.
  EXPECT_EQ(game.scene.currentFrame(), 3);
  EXPECT_EQ(game.scene.snaka.maintext2.normal.text(), "");
}

TEST(Typewriter, TheListenersMouthMovesTooButOnlyWhileTheLineIsTyped) {
  Story game(1);
  game.next(2);
  game.tick(30);
  EXPECT_TRUE(game.scene.SDteki.body.kuchi.isPlaying());
  EXPECT_TRUE(game.scene.SDrua.SDrua.kuchi.isPlaying());
  game.typeOut();
  // The mouths get a few ticks to come to rest after the last character.
  game.tick(12);
  EXPECT_FALSE(game.scene.SDteki.body.kuchi.isPlaying());
  EXPECT_FALSE(game.scene.SDrua.SDrua.kuchi.isPlaying());
}

TEST(StoryScene, StartsAfreshAndSilentWhenOpenedAgainAfterAHurriedReading) {
  Story game(4);
  // The taps reach the last page, then the endpoint, then leave the chapter, with no line given
  // time to finish.
  game.next(game.lines() + 2);
  game.tick(60);
  play::startEpisode(game, 1, 4);
  game.tick(60);
  ASSERT_TRUE(game.scene.isVisible());
  // Back on the title, with neither text nor typing left over from the first reading.
  EXPECT_EQ(game.scene.currentFrame(), 1);
  EXPECT_EQ(game.timesHeard(SoundCue::typing), 0);
  EXPECT_EQ(game.scene.snaka.maintext1.copies[0].text(), "");
}

}  // namespace
}  // namespace rumika
