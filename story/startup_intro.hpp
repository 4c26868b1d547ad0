#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// The start-up intro. Played through or skipped, it starts the title once and stays on its empty last frame.
class StartupIntro : public GameClip {
 public:
  StartupIntro(Clip& parent, Action startTitle);

  Clip skipbtn{*this, "skipbtn"};
};

}  // namespace rumika
