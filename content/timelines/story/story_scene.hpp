#pragma once

#include <string>

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// "p2_3" for chapter 2, episode 3: the scene's label in the story box, and its name there.
std::string sceneLabel(int stage);

/// Lines count from 0 and follow the title frame. The frame after the last is labelled "endpoint".
constexpr int frameOfLine(int line) {
  return line + 2;
}

/// The scene of story stage 1 to 16.
Timeline storyScene(int stage);

/// The paper fan that the heroine throws in a scene lands on this frame of its "hit".
inline constexpr int paperFanLands = 13;

}  // namespace rumika::timelines
