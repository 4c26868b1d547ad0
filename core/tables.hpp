#pragma once

#include <array>

#include "core/codes.hpp"

namespace rumika {

inline constexpr int maxLevel = 110;
/// From this level on the level check neither raises the level nor saves; one that starts below may pass it.
inline constexpr int masteryLevel = 100;
inline constexpr int storyStageCount = 16;
inline constexpr int maxSkillPoints = 8000;
inline constexpr int skillPointsPerLevel = 2000;
inline constexpr int riichiCost = 2000;
/// From this level on the heroine has special moves, and the tutorial teaches them.
inline constexpr int specialMoveLevel = 2;

/// The level that a skill gauge shows, 1 to 5.
constexpr int skillLevel(int points) {
  return (points < maxSkillPoints ? points : maxSkillPoints) / skillPointsPerLevel + 1;
}

/// What the shop can raise: from where, to where, and by how much at a time.
struct Upgrade {
  int start;
  int cap;
  int step;
};
inline constexpr Upgrade hitPointUpgrade{1000, 3000, 100};
inline constexpr Upgrade skillPointUpgrade{2000, 6000, 100};

struct SkillCandidate {
  PlayerSkillKind kind;
  int charges;
};

/// A special-move slot: its price in skill points, and the moves that can be set in it.
struct SkillSlot {
  int cost;
  std::array<SkillCandidate, 4> candidates;
};

inline constexpr std::array<SkillSlot, 4> skillSlots = [] {
  using Kind = PlayerSkillKind;
  return std::array<SkillSlot, 4>{{
      {8000, {{{Kind::discardMove, 1}, {Kind::quotaOne, 2}, {Kind::forcedRon, 1}, {Kind::yakumanStage, 1}}}},
      {6000, {{{Kind::seal, 3}, {Kind::fullGuard, 3}, {Kind::discardMove, 1}, {Kind::quotaOne, 1}}}},
      {4000, {{{Kind::recovery, 5}, {Kind::doubleAttack, 3}, {Kind::seal, 1}, {Kind::fullGuard, 1}}}},
      {2000,
       {{{Kind::lastDrawHint, 1}, {Kind::tileExchange, 1}, {Kind::recovery, 2}, {Kind::doubleAttack, 1}}}},
  }};
}();

struct FixedTables {
  // clang-format off
  /// An opponent's hit points, a row for each: in a free battle, then in the episodes of its chapter.
  static constexpr std::array<int, 20> tekiHParray{
       1000,  1000,  1000,  1000,
       7200,  9600, 12000, 15000,
      18000, 20000, 21000, 22000,
      24000, 25000, 28000, 30000,
      42000, 64000, 72000, 96000};

  /// The level that opens each battle episode, a row for each chapter.
  static constexpr std::array<int, 12> tekiLVkanouarray{
       0,  5, 10,
      10, 15, 20,
      20, 30, 40,
      40, 50, 70};

  /// The experience that leads from each level to the next, ten levels to a row.
  static constexpr std::array<int, maxLevel> normaEXParray{
         1,   10,   20,   30,   50,   80,  120,  200,  300,  400,
       500,  600,  700,  800,  900, 1000, 1000, 1000, 1000, 1000,
      1100, 1100, 1200, 1200, 1300, 1300, 1400, 1400, 1500, 1500,
      1600, 1600, 1700, 1700, 1800, 1800, 1900, 1900, 2000, 2000,
      2100, 2100, 2200, 2300, 2300, 2400, 2400, 2500, 2600, 2600,
      2700, 2700, 2800, 2800, 2900, 2900, 3000, 3000, 3000, 3000,
      3200, 3200, 3200, 3200, 3300, 3300, 3300, 3400, 3400, 3400,
      3500, 3500, 3600, 3600, 3700, 3700, 3800, 3800, 3900, 3900,
      4000, 4000, 4100, 4100, 4200, 4200, 4300, 4300, 4400, 4400,
      4500, 4500, 4600, 4600, 4700, 4700, 4800, 4800, 4900, 5000,
      5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000};
  // clang-format on
};

}  // namespace rumika
