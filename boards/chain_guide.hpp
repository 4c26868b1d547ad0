#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Marks laid over the stage: how far the chain has come, and where it may go on. They stand above the
/// blinds, so a covered row can be picked by them.
class ChainGuide : public GameClip {
 public:
  explicit ChainGuide(Clip& parent) : GameClip(parent, "guide") {}

  /// Numbers the cell that has just joined a chain that is still short of its quota.
  void markJoined(int cell);
  /// Moves the head to the root's, and takes off the marks of a chain that has ended.
  void follow();

  /// Stands on cell n at frame `timelines::guideFrameOf(n)`.
  struct Mark : Clip {
    using Clip::Clip;
    Clip count{*this, "count"};
  };

  Clip head{*this, "head"};
  Clip padlock{*this, "padlock"};  ///< On the head while a dropped chain binds the start of the next.
  Children<Mark, 3> mark{*this, "mark"};
};

}  // namespace rumika
