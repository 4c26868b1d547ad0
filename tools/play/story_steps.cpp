/*
 * Builds a save at level 70 with 16 stages cleared, and opens a story scene, returned by reference
 * into the table's screens.
 */
#include "tools/play/story_steps.hpp"

#include "app/screens.hpp"

namespace rumika::play {

TableSetup storyCleared() {
  return {.save = saveWith(atProgress(70, 16))};
}

StoryScene& openScene(Table& table, int stage) {
  toMainPage(table);
  startEpisode(table, texts::chapterOf(stage), texts::episodeOf(stage));
  StoryScene& scene = table.screens.storypart.scene(stage);
  table.tickUntil([&] { return table.canTouch(scene.NEXTbtn); });
  return scene;
}

}  // namespace rumika::play
