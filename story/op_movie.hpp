#pragma once

#include "battleview/win_title_pieces.hpp"

namespace rumika {

/// The story movie, which cannot be skipped. At its end it starts the title and empties the story box.
class OPmovie : public GameClip {
 public:
  OPmovie(Clip& box, Action startTitle);

  SyougouTitleDisplay title{*this, "title"};
};

}  // namespace rumika
