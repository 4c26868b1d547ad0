#include "battleview/battle_control_panel.hpp"

namespace rumika {

BattleControlPanel::BattleControlPanel(Clip& parent) : GameClip(parent, "battleview") {}

}  // namespace rumika
