/*
 * Draws a capsule's prize from odds tables chosen by grade. drawPrize() rolls the tile, then walks
 * one chain each for skill, experience and currency; the skill row also decides the number of
 * uses. The caller grants the result, as nothing is stored here.
 */
#include "menu/capsule_draw.hpp"

#include <span>

namespace rumika {
namespace {

using Kind = PlayerSkillKind;

// Each table is a chain of percentage tests: the first row whose roll comes out `below` is taken, and the
// last row when none does.

/// A test that is not made at all, and takes no roll.
constexpr int untested = 0;

// The last two fields are percentages for the number of uses, tested by rollUses() once the row is
// taken.
struct SkillOdds {
  int below;
  Kind kind;
  int threeUsesBelow;
  int twoUsesBelow;
};

// The share of experienceNeeded that is paid, as a fraction.
struct ExperienceOdds {
  int below;
  int numerator;
  int denominator;
};

/// Pays `coinsPerPip` for each pip on two dice.
struct CurrencyOdds {
  int below;
  int dieSides;
  int coinsPerPip;
};

// clang-format off
constexpr SkillOdds firstGradeSkills[]{
    {2,        Kind::yakumanStage, untested, 5},
    {3,        Kind::forcedRon,    10,       5},
    {3,        Kind::quotaOne,     3,        10},
    {3,        Kind::seal,         3,        10},
    {10,       Kind::fullGuard,    5,        10},
    {10,       Kind::doubleAttack, 10,       15},
    {20,       Kind::tileExchange, 10,       15},
    {20,       Kind::recovery,     15,       15},
    {20,       Kind::lastDrawHint, 15,       15},
    {untested, Kind::discardMove,  15,       15}};
constexpr SkillOdds secondGradeSkills[]{
    {5,        Kind::yakumanStage, untested, 5},
    {8,        Kind::forcedRon,    10,       15},
    {3,        Kind::quotaOne,     10,       20},
    {3,        Kind::seal,         10,       20},
    {10,       Kind::fullGuard,    15,       20},
    {10,       Kind::doubleAttack, 20,       25},
    {20,       Kind::tileExchange, 20,       25},
    {20,       Kind::recovery,     25,       25},
    {20,       Kind::lastDrawHint, 15,       25},
    {untested, Kind::discardMove,  15,       25}};
// A row's chance applies only to what the rows above leave over: 10%, then 30% of 90 = 27%, then
// 40% of 63 = 25.2%, and the last row gets the other 37.8%. Reordering rows therefore changes the
// odds.
constexpr SkillOdds thirdGradeSkills[]{
    {10,       Kind::yakumanStage, untested, 35},
    {30,       Kind::forcedRon,    15,       25},
    {40,       Kind::quotaOne,     15,       25},
    {untested, Kind::seal,         35,       35}};

// By grade.
constexpr std::span<const SkillOdds> skillOdds[]{firstGradeSkills, secondGradeSkills, thirdGradeSkills};
constexpr ExperienceOdds experienceOdds[][3]{
    {{15, 1, 10}, {20, 1, 15}, {untested, 1, 20}},
    {{15, 1, 3},  {20, 1, 4},  {untested, 1, 5}},
    {{25, 4, 5},  {30, 3, 4},  {untested, 2, 3}}};
constexpr CurrencyOdds currencyOdds[][3]{
    {{15, 10, 5},  {20, 10, 3},  {untested, 5,  3}},
    {{15, 10, 25}, {20, 10, 20}, {untested, 5,  15}},
    {{15, 20, 25}, {20, 20, 20}, {untested, 20, 15}}};
// clang-format on

bool passes(int below, Random& random) {
  // The order matters: testing for untested first keeps such a row from using up a random number.
  return below != untested && random.percentBelow(below);
}

template <typename Chain>
auto pickFrom(const Chain& chain, Random& random) {
  for (const auto& row : chain) {
    if (passes(row.below, random)) return row;
  }
  // The tables end in an untested row, so the loop cannot take it and it is returned here.
  return chain[std::size(chain) - 1];
}

// Three uses are tested before two. With 10 and 5, three come up in 10% of draws, two in 5% of the
// other 90, or 4.5%, and one in the rest.
int rollUses(const SkillOdds& odds, Random& random) {
  if (passes(odds.threeUsesBelow, random)) return 3;
  return passes(odds.twoUsesBelow, random) ? 2 : 1;
}

}  // namespace

// The grade must be 1 to 3, since grade - 1 indexes the tables; an empty slot's 0 has to be kept
// out by the caller.
CapsulePrize drawPrize(CapsuleGrade grade, int experienceNeeded, Random& random) {
  const TileCode code = random.roll(tile::kinds);
  const SkillOdds skill = pickFrom(skillOdds[grade - 1], random);
  const int uses = rollUses(skill, random);
  const ExperienceOdds share = pickFrom(experienceOdds[grade - 1], random);
  const CurrencyOdds purse = pickFrom(currencyOdds[grade - 1], random);
  const int pips = random.roll(purse.dieSides) + random.roll(purse.dieSides);
  // Multiplying before dividing keeps the integer share from vanishing: 100 * 1 / 15 is 6, while 1
  // / 15 alone would be 0.
  return {code, skill.kind, uses, experienceNeeded * share.numerator / share.denominator,
          purse.coinsPerPip * pips};
}

}  // namespace rumika
