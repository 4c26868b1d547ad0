#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Four seals, stamped on four beats.
class OpeningStampAnime : public GameClip {
 public:
  explicit OpeningStampAnime(Clip& parent);
};

/// The opponent's half of the opening.
class TekiTweenAnime : public GameClip {
 public:
  explicit TekiTweenAnime(Clip& parent);

  Clip tekij{*this, "tekij"};
};

/// Brings the two fighters face to face, and has the first hand set up behind them.
class BattleOpeningAnime : public GameClip {
 public:
  explicit BattleOpeningAnime(Clip& parent);

  TekiTweenAnime opponent{*this};
  OpeningStampAnime stamp{*this};
  Clip skipbtn{*this, "skipbtn"};
};

}  // namespace rumika
