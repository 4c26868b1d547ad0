#pragma once

#include "core/game_root.hpp"
#include "core/widgets/button.hpp"

// The small clips of a story scene.
namespace rumika {

/// Empty on frame 1; on frame 2 it offers to finish the line that is being typed.
class StoryButtonPanel : public GameClip {
 public:
  explicit StoryButtonPanel(Clip& scene);

  Button sbtn{*this, "sbtn"};
};

/// The opponent's face and the number of the episode, such as 2-3.
class EpisodeCountDisplay : public GameClip {
 public:
  explicit EpisodeCountDisplay(Clip& scene);

  Clip EPdis{*this, "EPdis"};
  Clip storycount10{*this, "storycount10"};
  Clip storycount1{*this, "storycount1"};
};

/// The hand that blinks at NEXT while the title waits.
class StoryBlinkAnime : public GameClip {
 public:
  explicit StoryBlinkAnime(Clip& scene);

  Clip bb{*this, "bb"};
};

/// The smack of a paper fan.
class StoryHitAnime : public GameClip {
 public:
  explicit StoryHitAnime(Clip& scene);
};

}  // namespace rumika
