/*
 * Feeds damaged saves to the game and checks that it still gets to its main page. Each save is
 * swapped into the installed game, and a sample of them is also loaded by a new install, compared
 * and played on.
 */
#include "tools/sim/player.hpp"
#include "tools/sim/runs.hpp"
#include "tools/sim/sample_saves.hpp"

namespace rumika::sim {
namespace {

constexpr int savesPerSample = 250;

/// Opens the capsules, shops and sets the skills, then fights a battle to its end and restarts.
void playOn(Handset& phone, std::uint64_t seed) {
  Player player(phone, seed, {4});
  while (phone.screens().battleOPset.isAt(1)) {
    // A movie errand gives way to a free battle, as the loop ends only once battleOPset has left
    // 1.
    const Errand errand = nextErrand(phone.root());
    player.step(errand.kind == Errand::Kind::movie ? Errand{Errand::Kind::freeBattle, chapterCount} : errand);
  }
  player.reachMainPage();
  phone.restart();
}

}  // namespace

std::string runSaves(Handset& phone, std::uint64_t seed, std::int64_t count) {
  // The complement never equals seed, which the player of the first save gets.
  SeededRandom random(~seed);
  std::int64_t damaged = 0;
  std::int64_t played = 0;
  phone.install({});
  for (std::int64_t index = 0; index < count; ++index) {
    const std::string save = mutated(advancedSave(random), random);
    phone.swapSave(save);
    damaged += phone.root().myShareObj.wasDamaged();
    // Index 0 is in the sample, so 251 saves give two: 0 and 250.
    if (index % savesPerSample == 0) {
      // A copy, taken before the install below so that the earlier load is still there to compare.
      const ProgressRecord loaded = phone.root();
      phone.install({.save = save});
      require(loaded == phone.root(), "a new game and a swapped save have loaded differently");
      playOn(phone, seed + index);
      ++played;
    }
    Player(phone, seed + index, {}).reachMainPage();
  }
  return "saves=" + std::to_string(count) + " damaged=" + std::to_string(damaged) +
         " played=" + std::to_string(played) + ' ' + phone.tally().activity();
}

}  // namespace rumika::sim
