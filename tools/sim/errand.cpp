/*
 * Decides from the progress record alone what to do next, without touching the game. nextErrand
 * tests its cases in order and returns the first that applies, so a later errand gets its turn
 * only when the progress no longer calls for the earlier ones.
 */
#include "tools/sim/errand.hpp"

#include "content/timelines/menu/pages.hpp"

namespace rumika::sim {
namespace {

constexpr int shopLevel = 2;

/// The most useful first.
constexpr std::array preferredSkills{PlayerSkillKind::yakumanStage, PlayerSkillKind::forcedRon,
                                     PlayerSkillKind::quotaOne,     PlayerSkillKind::doubleAttack,
                                     PlayerSkillKind::tileExchange, PlayerSkillKind::fullGuard,
                                     PlayerSkillKind::recovery};

// skillToSet gives back the present choice when no preferred one is owned, so such a slot counts
// as set and the errand does not repeat for ever.
bool skillsAreSet(const ProgressRecord& progress) {
  for (int slot = 0; slot < std::ssize(skillSlots); ++slot) {
    if (progress.RUAALLskillselected[slot] != skillToSet(progress, slot)) return false;
  }
  return true;
}

}  // namespace

Errand nextErrand(const ProgressRecord& progress) {
  using Kind = Errand::Kind;
  if (progress.ruaLV == 0) return {Kind::freeBattle, numberOf(OpponentId::bokujin)};
  if (progress.haveGACHAarray[0] != 0) return {Kind::openCapsule};
  if (wareToBuy(progress) != Ware::none) return {Kind::shop};
  if (!skillsAreSet(progress)) return {Kind::setSkills};
  if (progress.storyclearcount == storyStageCount) return {Kind::movie};
  // The menu shows the story as locked until the first free battle has been fought.
  const int stage = progress.storyclearcount + 1;
  if (progress.ruaLV > 1 && isOpen(progress, stage)) return {Kind::episode, stage};
  return {Kind::freeBattle, newestOpponent(progress)};
}

bool isOpen(const ProgressRecord& progress, int stage) {
  if (stage > progress.storyclearcount + 1) return false;
  // Less its chapter's number, the stage becomes an index into the level table: stage 3 of chapter
  // 1 reads entry 2.
  const int battlesBefore = stage - texts::chapterOf(stage);
  return texts::closesChapter(stage) || progress.ruaLV >= FixedTables::tekiLVkanouarray[battlesBefore];
}

int newestOpponent(const ProgressRecord& progress) {
  return std::min(progress.storyclearcount / episodesPerChapter + 1, chapterCount);
}

Ware wareToBuy(const ProgressRecord& progress) {
  if (progress.ruaLV < shopLevel) return Ware::none;
  // The test is strict: at a ruamaxHP of 1000, a ZUKcount of 2000 buys nothing here and 2001 does.
  if (progress.ruamaxHP < hitPointUpgrade.cap && progress.ZUKcount > 2 * progress.ruamaxHP) {
    return Ware::hitPoints;
  }
  const bool affordable = progress.ZUKcount > progress.ruastartSKILLP;
  return progress.ruastartSKILLP < skillPointUpgrade.cap && affordable ? Ware::skillPoints : Ware::none;
}

// The result is a place among the slot's candidates, not a kind.
int skillToSet(const ProgressRecord& progress, int slot) {
  const auto& candidates = skillSlots[slot].candidates;
  for (const PlayerSkillKind kind : preferredSkills) {
    for (int choice = 0; choice < std::ssize(candidates); ++choice) {
      if (candidates[choice].kind == kind && progress.RUAALLskillcount[kind] > 0) return choice;
    }
  }
  return progress.RUAALLskillselected[slot];
}

}  // namespace rumika::sim
