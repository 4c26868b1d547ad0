/*
 * Pictures the intro, the story scenes with their chapter closes, the backdrops and the movie.
 * Story tables start from a save with the story cleared, so that openScene can go to any stage.
 * Scenes then move on by tapping NEXTbtn and ticking until the line or close is ready. The
 * backdrops need no game and run as a lone clip on a display.
 */
#include "content/timelines/common/grounds.hpp"
#include "tools/gallery/gallery.hpp"
#include "tools/play/story_steps.hpp"

namespace rumika {

GALLERY_SCENE(intro) {
  Table game;
  game.tick(20);
  gallery.strip("intro", game, 12, 22);
}

/// A sheet for each scene: its title, every line, and the close of a chapter.
GALLERY_SCENE(storyScenes) {
  for (int stage = 1; stage <= texts::storyStageCount; ++stage) {
    Table game(play::storyCleared());
    const StoryScene& scene = play::openScene(game, stage);
    // The timeline's final frame is left out, and the last pictured one is not tapped away: a
    // length of 12 gives 11 cells and 10 taps.
    const int last = scene.timeline().length() - 1;
    for (int frame = 1; frame <= last; ++frame) {
      game.tick(110);
      gallery.addCell(game);
      if (frame < last) game.tap(scene.NEXTbtn);
    }
    gallery.writeSheet("story-stage-" + std::to_string(stage));
  }
}

GALLERY_SCENE(storyStills) {
  Table game(play::storyCleared());
  StoryScene& scene = play::openScene(game, 8);
  game.tick(60);
  gallery.shoot("story-title", game);
  for (int line = 0; line < 9; ++line) game.tap(scene.NEXTbtn);
  gallery.strip("story-paper-fan", game, 6, 4);
  game.tick(40);
  gallery.shoot("story-typing", game);
  // Both mouths move while the line is typed, whoever speaks it.
  gallery.strip("story-talking", game, 6, 2);
  game.tapWhenReady(scene.ALLSKIPbtn);
  game.tick(100);
  gallery.shoot("story-chapter-close", game);

  // Hurried past the last line, the close still offers to finish it.
  Table hurried(play::storyCleared());
  const StoryScene& close = play::openScene(hurried, 4);
  // Starts at 2 because the scene already stands on frame 1. With "endpoint" at 10 the eight taps
  // stop on 9, and the tap after the wait steps onto the close.
  for (int frame = 2; frame < close.timeline().frameOf("endpoint"); ++frame) hurried.tap(close.NEXTbtn);
  hurried.tick(20);
  hurried.tap(close.NEXTbtn);
  hurried.tick(100);
  gallery.shoot("story-chapter-close-hurried", hurried);
  hurried.tap(close.skipbtn.sbtn);
  hurried.tick(10);
  gallery.shoot("story-chapter-close-finished", hurried);
}

GALLERY_SCENE(grounds) {
  const Timeline grounds = timelines::grounds();
  Clip backdrop(grounds);
  Display display(backdrop);
  for (int frame = 1; frame <= grounds.length(); ++frame) {
    backdrop.stopAt(frame);
    for (int tick = 0; tick < 100; ++tick) display.tick();
    DrawList picture;
    display.draw(picture);
    gallery.addCell(std::move(picture));
  }
  gallery.writeSheet("grounds");
}

GALLERY_SCENE(movie) {
  Table game(play::storyCleared());
  play::toMainPage(game);
  play::startMovie(game);
  // The reels follow one another on a single running table, so each strip begins where the last
  // one ended.
  for (const std::string_view reel : {"movie-1", "movie-2", "movie-3", "movie-4"}) {
    game.tick(12);
    gallery.strip(reel, game, 16, 18);
  }
  gallery.shoot("movie-end", game);
}

}  // namespace rumika
