#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Shares a picture of the screen, a moment after it is pressed.
class ShareButton : public GameClip {
 public:
  explicit ShareButton(Clip& parent);

  /// Lets it take presses; the screen that holds it chooses from when.
  void arm();
};

}  // namespace rumika
