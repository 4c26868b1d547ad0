/*
 * Fills the slots' candidates from the skill table and lets a press choose among them. A press
 * stores the choice in the root, then redraws the marks of its own slot, which are read back from
 * there.
 */
#include "menu/skill_setup_page.hpp"

namespace rumika {

void SkillSetupPage::build() {
  for (int slot = 0; slot < sb.size(); ++slot) {
    sb[slot].skilllamp.stopAt(skillLevel(skillSlots[slot].cost));
    for (int choice = 0; choice < sb[slot].ruakill.size(); ++choice) buildCandidate(slot, choice);
    markChoice(slot);
  }
}

void SkillSetupPage::buildCandidate(int slot, int choice) {
  const auto [kind, charges] = skillSlots[slot].candidates[choice];
  // candidate() counts from the far end: of four, choice 0 is ruakill[3].
  Candidate& candidate = sb[slot].candidate(choice);
  candidate.showSkill(kind, root().RUAALLskillcount[kind]);
  candidate.effect.stopAt(numberOf(kind) + 1);
  candidate.charges.stopAt(charges);
  candidate.onPress(clicking([this, slot, choice] {
    root().RUAALLskillselected[slot] = choice;
    markChoice(slot);
  }));
}

void SkillSetupPage::markChoice(int slot) {
  const int chosen = root().RUAALLskillselected[slot];
  for (int choice = 0; choice < sb[slot].ruakill.size(); ++choice) {
    sb[slot].candidate(choice).ssw.stopAt(choice == chosen ? 2 : 3);
  }
}

}  // namespace rumika
