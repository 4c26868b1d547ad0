/*
 * Turns experience into levels and keeps the capsules, whose array marks a free slot with 0.
 */
#include <algorithm>

#include "battle/chance.hpp"
#include "core/game_root.hpp"
#include "menu/opening_holder.hpp"

namespace rumika {
namespace {

// Each test rolls afresh: {3, 2} comes 4 times in 100, and {2, 2} 14 times in 100 of the remaining
// 96.
constexpr ChanceTable<CapsulePair> videoCapsules{
    {{percent(5), {3, 2}}, {percent(15), {2, 2}}, {percent(30), {2, 1}}, {otherwise, {1, 1}}}};

}  // namespace

void GameRoot::LVhantei() {
  if (ruaLV >= masteryLevel) return;
  // The price is asked again for each level, and what is left over counts towards the next.
  while (ruaLV < maxLevel && EXPcount >= experienceNeeded()) {
    EXPcount -= experienceNeeded();
    ++ruaLV;
  }
  savefunc();
}

void GameRoot::getgachafunc(CapsuleGrade grade) {
  const auto slot = std::find(haveGACHAarray.begin(), haveGACHAarray.end(), 0);
  // With no free slot the capsule is dropped; a grade of 0 leaves the slot free.
  if (slot != haveGACHAarray.end()) *slot = grade;
}

int GameRoot::gachakazoerufunc() const {
  return static_cast<int>(haveGACHAarray.size() -
                          std::count(haveGACHAarray.begin(), haveGACHAarray.end(), 0));
}

void GameRoot::Treaseregetfunc() {
  const CapsulePair capsules = rollOn(videoCapsules, random);
  getGACHA1 = capsules.first;
  getGACHA2 = capsules.second;
  getgachafunc(getGACHA1);
  getgachafunc(getGACHA2);
  savefunc();
  OP.menubasic.gachaSETfunk();
}

}  // namespace rumika
