#pragma once

#include <deque>

#include "core/game_root.hpp"

namespace rumika {

/// Links to the maker's other games, on pages that turn by themselves.
class OtherAppsPanel : public GameClip {
 public:
  explicit OtherAppsPanel(Clip& parent);

  Clip QV1{*this, "QV1"};  ///< The maker's social page.
  /// A button for each of `settings::otherApps`.
  std::deque<Clip> apps;
  /// Whether the links lead to the iOS store rather than the Android one.
  bool QV_ios_or_And = false;

 private:
  void startOver();
  void onEnterFrame();

  int ictimer_ = 0;  ///< Ticks until the page turns.
};

}  // namespace rumika
