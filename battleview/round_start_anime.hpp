#pragma once

#include "battleview/round_title.hpp"

namespace rumika {

/// Names the hand that is about to start; frame 2 calls its start.
class RoundCaptionDisplay : public GameClip {
 public:
  explicit RoundCaptionDisplay(Clip& parent);

  RoundTitle kyokudis{*this};
};

/// The banner before every hand. It has the fighters take their stance, and opens the hand at its end.
class RoundStartAnime : public GameClip {
 public:
  explicit RoundStartAnime(Clip& parent);

  struct Lines : Clip {
    using Clip::Clip;
    Clip Lline{*this, "Lline"};
    Clip Rline{*this, "Rline"};
  } BTmoji{*this, "BTmoji"};

  struct CaptionHolder : Clip {
    using Clip::Clip;
    RoundCaptionDisplay mj{*this};
  } moji{*this, "moji"};

  Clip skbtn{*this, "skbtn"};

 private:
  void playLines(Frame run);
};

}  // namespace rumika
