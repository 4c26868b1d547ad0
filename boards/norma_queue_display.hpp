#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// The size of the pending pick, the three after it and the quota level, for a `timelines::quotaBoard`.
class NormaQueueDisplay : public GameClip {
 public:
  using GameClip::GameClip;

  void normahyouji();

  struct Pending : Clip {
    using Clip::Clip;
    Clip norma1{*this, "norma1"};
  };

  Pending mainn{*this, "mainn"};
  Clip norma2{*this, "norma2"};
  Clip norma3{*this, "norma3"};
  Clip norma4{*this, "norma4"};
  Clip nLVdis{*this, "nLVdis"};
  Clip wf{*this, "wf"};  ///< Still on frame 1; blinks from frame 2 on.
};

}  // namespace rumika
