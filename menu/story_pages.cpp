/*
 * Builds the story's menu pages from two figures in the root, the stages cleared and the heroine's
 * level. Stages are numbered from 1 through all chapters, and a page turns its chapter and index
 * into such a number. What show() makes of a button decides later whether a press reaches start(),
 * which hands the stage to the story scene.
 */
#include "menu/story_pages.hpp"

#include "content/timelines/story/story_scene.hpp"

namespace rumika {
namespace {

/// Only the episodes with a battle have a gate, and an entry in the table.
int levelNeeded(int stage) {
  if (texts::closesChapter(stage)) return 0;
  // Subtracting the chapter skips the closing stages before it and makes the index start at 0:
  // stage 1 reads entry 0, and stage 5, the first of chapter 2, reads entry 3.
  return GameRoot::tekiLVkanouarray[stage - texts::chapterOf(stage)];
}

}  // namespace

void ChapterSelectPage::build() {
  const int cleared = root().storyclearcount;
  for (int chapter = 1; chapter <= chapterCount; ++chapter) {
    if (cleared >= texts::stagesBefore(chapter)) buttonOf(chapter).stopAt(chapter + 2);
    linkTo(buttonOf(chapter), pageOfChapter(chapter));
  }
  s5btn.showOpen(cleared >= storyStageCount);
  if (cleared >= storyStageCount) root().storypart.expect({"OPmovie"});
  s5btn.onPress(clicking([this] { s5btnclick(); }));
}

void ChapterSelectPage::s5btnclick() {
  root().storypart.stopAt("OPmovie");
  menu().stopAt(MenuPage::hidden);
}

void ChapterPage::build(int chapter) {
  s1btn.stopAt(chapter + 2);
  for (int index = 0; index < story.size(); ++index) {
    EpisodeButton& button = story[index];
    const int stage = texts::stagesBefore(chapter) + index + 1;
    show(button, stage);
    button.onPress([this, &button, stage] { button.looksOpen() ? start(stage) : refuse(); });
  }
}

void ChapterPage::show(EpisodeButton& button, int stage) {
  const int cleared = root().storyclearcount;
  button.naka.stopAt(texts::episodeOf(stage));
  button.title.stopAt(stage);
  // The level is tested first, so its note wins even where the previous episode is uncleared too.
  if (root().ruaLV < levelNeeded(stage)) {
    button.LOCKdis.stopAt(EpisodeLock::level);
    button.LOCKdis.c.show(levelNeeded(stage));
  } else if (cleared >= stage - 1) {
    button.showOpen(true);
    // With 5 stages cleared, stage 5 shows frame 2, and stage 6, open but not yet cleared, frame
    // 1.
    button.clearmark.stopAt(cleared >= stage ? 2 : 1);
  } else if (texts::closesChapter(stage)) {
    button.LOCKdis.stopAt(stage == storyStageCount ? EpisodeLock::finalShowdown : EpisodeLock::showdown);
  } else {
    button.LOCKdis.stopAt(EpisodeLock::previousEpisode);
  }
}

void ChapterPage::start(int stage) {
  GameRoot& game = root();
  game.taisenTEKI = static_cast<OpponentId>(texts::chapterOf(stage));
  game.storyselected = stage;
  if (texts::closesChapter(stage)) {
    // A closing stage has no battle to win, so starting it counts as clearing it. The maximum
    // keeps a replay of stage 4 from setting a count of 9 back.
    game.storyclearcount = std::max(game.storyclearcount, stage);
    game.savefunc();
  }
  game.storypart.stopAt(timelines::sceneLabel(stage));
  menu().stopAt("storygo");
}

}  // namespace rumika
