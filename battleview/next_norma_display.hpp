#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// The size of the pick that the draw button will open.
class NextNormaDisplay : public GameClip {
 public:
  explicit NextNormaDisplay(Clip& parent) : GameClip(parent, "dd") {}

  void normahyouji();

  struct Figure : Clip {
    using Clip::Clip;
    Clip norma1{*this, "norma1"};
  };

  Figure mainn{*this, "mainn"};
  Clip wf{*this, "wf"};
};

/// Hides the display on frame 1, where it can still be redrawn.
class NextNormaPopup : public Clip {
 public:
  using Clip::Clip;

  /// Redraws the display and pops it up with a flourish.
  void popUp();

  NextNormaDisplay dd{*this};
};

}  // namespace rumika
