#include <algorithm>
#include <limits>
#include <span>

#include "core/game_root.hpp"

namespace rumika {
namespace {

/// A value key of the save record, the field behind it, and the values that play can give that field.
struct SavedField {
  std::string_view key;
  std::span<int> values;
  int lowest = 0;
  int highest = std::numeric_limits<int>::max();
  int step = 1;

  bool admits(int value) const { return value >= lowest && value <= highest && value % step == 0; }
};

std::span<int> one(int& field) {
  return {&field, 1};
}

SavedField upgraded(std::string_view key, int& field, const Upgrade& upgrade) {
  return {key, one(field), upgrade.start, upgrade.cap, upgrade.step};
}

std::array<SavedField, 14> savedFields(ProgressRecord& progress) {
  return {{
      {"ruaLV", one(progress.ruaLV), 0, maxLevel},
      {"ZUKcount", one(progress.ZUKcount)},
      {"EXPcount", one(progress.EXPcount)},
      upgraded("ruamaxHP", progress.ruamaxHP, hitPointUpgrade),
      upgraded("ruastartSKILLP", progress.ruastartSKILLP, skillPointUpgrade),
      {"storyclearcount", one(progress.storyclearcount), 0, storyStageCount},
      {"yakuflag_rirekiarray", progress.yakuflag_rirekiarray},
      {"RUAALLskillcount", {progress.RUAALLskillcount.data(), progress.RUAALLskillcount.size()}},
      {"RUAALLskillselected", progress.RUAALLskillselected, 0, 3},
      {"PAIcomparray", progress.PAIcomparray},
      {"wincountarray", progress.wincountarray},
      {"losecountarray", progress.losecountarray},
      {"BATTLEcountarray", progress.BATTLEcountarray},
      {"haveGACHAarray", progress.haveGACHAarray, 0, 3},
  }};
}

}  // namespace

// Stored values become indexes and divisors, so one that play cannot produce leaves its default in place.
void GameRoot::loadfunc() {
  // A store that has lost only its mark still holds the player's progress.
  if (myShareObj.get("savedflag") != Store::Values{1} && !myShareObj.wasDamaged()) return;

  for (const SavedField& field : savedFields(*this)) {
    const Store::Values stored = myShareObj.get(field.key);
    for (std::size_t entry = 0; entry < std::min(stored.size(), field.values.size()); ++entry) {
      const std::optional<int> value = stored[entry];
      if (value && field.admits(*value)) field.values[entry] = *value;
    }
  }
  // Only the first slot can be opened, so a capsule must not be left behind a gap.
  std::fill(std::remove(haveGACHAarray.begin(), haveGACHAarray.end(), 0), haveGACHAarray.end(), 0);
}

void GameRoot::savefunc() {
  for (const SavedField& field : savedFields(*this)) myShareObj.set(field.key, field.values);
  myShareObj.flush();
}

}  // namespace rumika
