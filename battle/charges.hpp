#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Spends a charge of a special move, on its board too; false when none is armed.
inline bool spendCharge(GameRoot& root, PlayerSkillKind kind) {
  if (root.RUAskillset[kind] == 0) return false;
  --root.RUAskillset[kind];
  root.OUGIboarddisplayfunc();
  return true;
}

}  // namespace rumika
