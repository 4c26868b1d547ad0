#include <algorithm>

#include "core/game_root.hpp"

namespace rumika {

// A check that starts below level 100 may carry the level past it, but none starts from there.
void GameRoot::LVhantei() {
  if (ruaLV < 100) {
    while (ruaLV < maxLevel && EXPcount >= experienceNeeded()) {
      EXPcount -= experienceNeeded();
      ++ruaLV;
    }
  }
  savefunc();
}

void GameRoot::getgachafunc(CapsuleGrade grade) {
  const auto slot = std::find(haveGACHAarray.begin(), haveGACHAarray.end(), 0);
  if (slot != haveGACHAarray.end()) *slot = grade;
}

int GameRoot::gachakazoerufunc() const {
  return static_cast<int>(haveGACHAarray.size() -
                          std::count(haveGACHAarray.begin(), haveGACHAarray.end(), 0));
}

void GameRoot::Treaseregetfunc() {}

}  // namespace rumika
