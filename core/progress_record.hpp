#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "core/tables.hpp"
#include "rules/yaku.hpp"

namespace rumika {

/// 1 to 3, the best last; 0 is no capsule.
using CapsuleGrade = int;

/// Capsules are paid two at a time.
struct CapsulePair {
  CapsuleGrade first;
  CapsuleGrade second;
};

/// All that outlives a run: exactly the values of the save record.
struct ProgressRecord {
  int ruaLV = 0;
  int ZUKcount = 0;  ///< The currency.
  int EXPcount = 0;  ///< Towards the next level.
  int ruamaxHP = hitPointUpgrade.start;
  int ruastartSKILLP = skillPointUpgrade.start;
  int storyclearcount = 0;                            ///< The highest story stage cleared.
  std::array<int, yakuCount> yakuflag_rirekiarray{};  ///< How often each yaku has been won with.
  CountsBy<PlayerSkillKind, 10> RUAALLskillcount{};   ///< Owned uses.
  std::array<int, 4> RUAALLskillselected{};           ///< The candidate set in each of the `skillSlots`.
  std::array<int, 37> PAIcomparray{};                 ///< Tiles collected, tile code k at entry k - 1.
  // Opponent k is counted at entry k - 1, and the tutorial's not at all.
  std::array<int, 8> wincountarray{};
  std::array<int, 8> losecountarray{};
  std::array<int, 8> BATTLEcountarray{};
  std::array<CapsuleGrade, 4> haveGACHAarray{};  ///< The filled slots come first.

  bool operator==(const ProgressRecord&) const = default;

  /// The experience that this level asks for; none at the top level.
  int experienceNeeded() const { return ruaLV < maxLevel ? FixedTables::normaEXParray[ruaLV] : 0; }

  const SkillCandidate& chosenSkill(int slot) const {
    return skillSlots[slot].candidates[RUAALLskillselected[slot]];
  }
};

/// Raises a saved counter, which stops at the largest int.
constexpr void addCapped(int& counter, int amount = 1) {
  counter += std::min(amount, std::numeric_limits<int>::max() - counter);
}

/// What the last battle or capsule paid.
struct RewardRecord {
  int getEXP = 0;
  int getZUK = 0;
  CapsuleGrade getGACHA1 = 0;
  CapsuleGrade getGACHA2 = 0;
  int rankBATTLE = 0;                ///< 1, the best, to 5.
  PlayerSkillKind getSYURUIskill{};  ///< The move that the last capsule held.
  int getskillcount = 0;             ///< How many uses of it.
};

}  // namespace rumika
