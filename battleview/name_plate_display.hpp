#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Enters with the name of the current opponent.
class NamePlateDisplay : public GameClip {
 public:
  NamePlateDisplay(Clip& parent, std::string_view name) : GameClip(parent, name) {
    stopOn({1});
    on(1, [this] { nplate.stopAt(numberOf(root().taisenTEKI) + 2); });
  }

  Clip nplate{*this, "nplate"};
};

}  // namespace rumika
