/*
 * Turns repeated looks at the game's state into counts of what happened. observe hands current
 * values to counters that remember the last one and add one when it rises; a rise in battles also
 * books the outcome. It has to be called often enough to see a value fall before its next rise.
 */
#include "tools/sim/tally.hpp"

#include <sstream>

#include "app/screens.hpp"

namespace rumika::sim {

void Tally::observe(const Table& table) {
  const GameRoot& root = table.root;
  const int battlesBefore = battles_.count;
  // The flag is 1 while isAt(1) is false, so staying in that state counts once.
  battles_.see(!table.screens.battleview.syoubuaridis.isAt(1));
  if (battles_.count > battlesBefore) countBattle(root);

  hands_.see(root.tlimitcount > 0);
  readyHands_.see(root.tempaiflag);
  wins_.see(!root.shutterensyutu.isAt(1));
  penalties_.see(root.chomboflug);
  yakuman_.see(!root.YAKUMANENSYUTU.isAt(1));
  // Values 0, 1, 2, 0, 1 count three, since the fall adds nothing; a jump from 0 to 2 between two
  // looks counts one.
  calls_.see(root.furocount);
  kans_.see(root.kanncount);
  riichi_.see(root.reachkaketa);
  specialMoves_.see(root.skilldonecount);
}

void Tally::countBattle(const GameRoot& root) {
  Results& results = (root.storyselected > 0 ? storyResults_ : freeResults_)[numberOf(root.taisenTEKI)];
  // An outcome that is none of the three adds nothing.
  results.won += root.syoubukekka == BattleOutcome::won;
  results.drawn += root.syoubukekka == BattleOutcome::drawn;
  results.lost += root.syoubukekka == BattleOutcome::lost;
}

std::string Tally::activity() const {
  std::ostringstream line;
  line << "ticks=" << ticks << " touches=" << touches << " events=" << events << " restarts=" << restarts
       << " battles=" << battles_.count << " hands=" << hands_.count << " ready=" << readyHands_.count
       << " completed=" << wins_.count << " penalties=" << penalties_.count << " yakuman=" << yakuman_.count
       << " melds=" << calls_.count << " kans=" << kans_.count << " riichi=" << riichi_.count
       << " moves=" << specialMoves_.count;
  return line.str();
}

std::string Tally::results() const {
  std::ostringstream line;
  for (const auto& [name, results] : {std::pair{"story", storyResults_}, {"free", freeResults_}}) {
    // Slot 0 is left out, as opponents are printed from 1 to 4.
    for (std::size_t opponent = 1; opponent < results.size(); ++opponent) {
      const auto [won, drawn, lost] = results[opponent];
      line << ' ' << name << opponent << '=' << won << '/' << drawn << '/' << lost;
    }
  }
  // Drops the leading space; the eight entries ensure there is one.
  return line.str().substr(1);
}

}  // namespace rumika::sim
