/*
 * Sets up four small story clips whose constructors attach handlers to timeline frames; values
 * from the root are read when the frame is reached, not at construction.
 */
#include "story/small_clips.hpp"

#include "content/timelines/story/story_scene.hpp"

namespace rumika {

StoryButtonPanel::StoryButtonPanel(Clip& scene) : GameClip(scene, "skipbtn") {
  on(2, [this] { sbtn.setCaption(ButtonCaption::skip); });
}

EpisodeCountDisplay::EpisodeCountDisplay(Clip& scene) : GameClip(scene, "episodeCount") {
  on(1, [this] {
    EPdis.stopAt(root().taisenTEKI);
    storycount10.stopAt(numberOf(root().taisenTEKI) + 1);
    // The remainder starts at 0 and frames at 1, so a multiple of episodesPerChapter lands on
    // frame 1.
    storycount1.stopAt(root().storyselected % texts::episodesPerChapter + 1);
  });
}

StoryBlinkAnime::StoryBlinkAnime(Clip& scene) : GameClip(scene, "blink") {
  stopOn({2});
  on(1, [this] { bb.playFrom(1); });
}

StoryHitAnime::StoryHitAnime(Clip& scene) : GameClip(scene, "hit") {
  stopOn({lastFrame()});
  soundOn(5, SoundCue::whoosh);
  soundOn(timelines::paperFanLands, SoundCue::blow1);
}

}  // namespace rumika
