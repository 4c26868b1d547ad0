#pragma once

#include "boards/stage_grid_board.hpp"

namespace rumika {

/// Moves the stage: forward for a pick ("p2"), back between picks ("p1", and "s2" before the first), aside at
/// the player's wish ("p3") and away ("none").
class StageGridHolderAnime : public GameClip {
 public:
  explicit StageGridHolderAnime(Clip& parent);

  /// Puts a resting stage aside, or brings it back. A moving one is left alone.
  void toggle();
  /// Aside, or on its way there.
  bool isPutAside() const;

  StageGridBoard pais{*this};

 private:
  void showTutorialHint();
};

}  // namespace rumika
