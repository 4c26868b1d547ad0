#include "menu/story_pages.hpp"

namespace rumika {

void ChapterSelectPage::build() {
  const int cleared = root().storyclearcount;
  for (int chapter = 1; chapter <= chapterCount; ++chapter) {
    if (cleared >= (chapter - 1) * episodesPerChapter) buttonOf(chapter).stopAt(chapter + 2);
    linkTo(buttonOf(chapter), pageOfChapter(chapter));
  }
  s5btn.showOpen(cleared >= storyStageCount);
  s5btn.onPress(clicking([this] { s5btnclick(); }));
}

void ChapterSelectPage::s5btnclick() {
  root().storypart.stopAt("OPmovie");
  menu().stopAt(MenuPage::hidden);
}

struct ChapterPage::Episode {
  int chapter;
  int number;

  int stage() const { return (chapter - 1) * episodesPerChapter + number; }
  /// The last of a chapter has no battle.
  bool isEpilogue() const { return number == episodesPerChapter; }
  int levelNeeded() const {
    return isEpilogue() ? 0
                        : GameRoot::tekiLVkanouarray[(chapter - 1) * (episodesPerChapter - 1) + number - 1];
  }
  std::string sceneLabel() const { return 'p' + std::to_string(chapter) + '_' + std::to_string(number); }
};

void ChapterPage::build(int chapter) {
  s1btn.stopAt(chapter + 2);
  for (int number = 1; number <= story.size(); ++number) {
    EpisodeButton& button = story[number - 1];
    const Episode episode{chapter, number};
    show(button, episode);
    button.onPress([this, &button, episode] { button.looksOpen() ? start(episode) : refuse(); });
  }
}

void ChapterPage::show(EpisodeButton& button, Episode episode) {
  const int cleared = root().storyclearcount;
  button.naka.stopAt(episode.number);
  button.title.stopAt(episode.stage());
  if (root().ruaLV < episode.levelNeeded()) {
    button.LOCKdis.stopAt(EpisodeLock::level);
    button.LOCKdis.c.show(episode.levelNeeded());
  } else if (cleared >= episode.stage() - 1) {
    button.showOpen(true);
    button.clearmark.stopAt(cleared >= episode.stage() ? 2 : 1);
  } else if (episode.isEpilogue()) {
    button.LOCKdis.stopAt(episode.chapter == chapterCount ? EpisodeLock::finalShowdown
                                                          : EpisodeLock::showdown);
  } else {
    button.LOCKdis.stopAt(EpisodeLock::previousEpisode);
  }
}

void ChapterPage::start(Episode episode) {
  GameRoot& game = root();
  game.taisenTEKI = static_cast<OpponentId>(episode.chapter);
  game.storyselected = episode.stage();
  if (episode.isEpilogue()) {
    game.storyclearcount = std::max(game.storyclearcount, episode.stage());
    game.savefunc();
  }
  game.storypart.stopAt(episode.sceneLabel());
  menu().stopAt("storygo");
}

}  // namespace rumika
