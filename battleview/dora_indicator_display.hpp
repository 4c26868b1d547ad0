#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Frame k, 1 to 4, draws the indicators of the first k dora; frame 4 + k adds those of their ura-dora.
class DoraIndicatorDisplay : public GameClip {
 public:
  static constexpr int emptyFrame = 9;
  /// Shows the four indicators that earlier frames have drawn.
  static constexpr int fourKansFrame = 10;

  explicit DoraIndicatorDisplay(Clip& parent);

  /// The frame for a hand with up to three kans.
  static int frameFor(int kans, bool withUraDora);

  /// By entry of `doranum`.
  Children<Clip, 8> d{*this, "d"};

 private:
  void drawIndicators(int firstEntry, int count);
};

}  // namespace rumika
