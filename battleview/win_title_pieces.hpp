#pragma once

#include "core/game_root.hpp"

// Each piece chooses its look from the title of the win when it enters.
namespace rumika {

/// The title's lettering.
class SyougouTitleDisplay : public GameClip {
 public:
  SyougouTitleDisplay(Clip& parent, std::string_view name);
};

/// Frame 1 for a plain win, else frame 2.
class SyougouStayAnime : public GameClip {
 public:
  SyougouStayAnime(Clip& parent, std::string_view name);
};

/// Frame 1 for a plain win, 3 for any yakuman, and 2 for the rest.
class SyougouClassDisplay : public GameClip {
 public:
  SyougouClassDisplay(Clip& parent, std::string_view name);
};

/// Stands still for a plain win, and otherwise goes round.
class SyougouLoopAnime : public GameClip {
 public:
  SyougouLoopAnime(Clip& parent, std::string_view name);
};

}  // namespace rumika
