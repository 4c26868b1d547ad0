#pragma once

#include "core/game_root.hpp"
#include "core/widgets/button.hpp"

namespace rumika {

/// Announces a hit on the last draw, then waits for the player to go on.
class TumoAgariCutinAnime : public GameClip {
 public:
  /// The frames of `exdis`.
  enum class Mark { none = 1, ippatsu = 2, lastTile = 3 };

  /// `back` is the board's background, which turns to gold while the cut-in waits.
  TumoAgariCutinAnime(Clip& parent, Clip& back);

  Clip exdis{*this, "exdis"};
  Clip skbtn{*this, "skbtn"};

 private:
  Mark earnedMark() const;
};

/// Says that the chances have run out, then waits for the player to return to the battle.
class LastTumoFailAnime : public GameClip {
 public:
  explicit LastTumoFailAnime(Clip& parent);

  Clip skipbtn{*this, "skipbtn"};
  Button returnbtn{*this, "returnbtn"};
};

/// Offers more chances for watching a video.
class VideoOfferWindow : public GameClip {
 public:
  explicit VideoOfferWindow(Clip& parent);

  Button yesbtn{*this, "yesbtn"};
  Button nobtn{*this, "nobtn"};

 private:
  void answer(LastDrawEvent event);
};

}  // namespace rumika
