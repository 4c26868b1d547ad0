/*
 * Sets a skill's picture and count by frame, and lets an opponent's board explain the skill it
 * shows.
 */
#include "battleview/skill_board.hpp"

#include "battleview/resting_help.hpp"

namespace rumika {

void SkillBoard::show(int kind, int count) {
  stopAt(2);
  skillname.stopAt(kind + 1);
  skillcount.stopAt(count + 1);
}

EnemySkillBoard::EnemySkillBoard(Clip& parent, std::string_view name) : SkillBoard(parent, name) {
  on(1, [this] {
    // The frame is read at each touch, so the help follows later calls of `show`.
    helpWhileTouched(*this, explain, [this] { explain.bb.naiyou.stopAt(skillname.currentFrame()); });
  });
}

}  // namespace rumika
