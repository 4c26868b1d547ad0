/*
 * Wires the intro's frames: from frame 2 the skip button can jump to the stopping point, and
 * arriving there, by either way, starts the title.
 */
#include "story/startup_intro.hpp"

#include "content/timelines/story/intro.hpp"

namespace rumika {

StartupIntro::StartupIntro(Clip& parent, Action startTitle) : GameClip(parent, "Opening1") {
  stopOn({"stoppoint"});
  soundOn(2, SoundCue::introStart);
  on(2, [this] { skipbtn.onPress([this] { stopAt("stoppoint"); }); });
  soundOn(timelines::introGale, SoundCue::introRise);
  on("stoppoint", std::move(startTitle));
  soundOn("stoppoint", SoundCue::introEnd);
}

}  // namespace rumika
