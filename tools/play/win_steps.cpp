/*
 * Plays prepared hands into the win presentation or the result board. completeHand rigs twelve
 * tiles and makes the last pick and the opponent's discard, then playOnUntil runs on to the
 * awaited presentation.
 */
#include "tools/play/win_steps.hpp"

#include "tools/play/tiles.hpp"

namespace rumika::play {
namespace {

void completeHand(Table& game, std::string_view hand, std::string_view lastPick, std::string_view discard) {
  // Twelve tiles lack one, so the default quotas ask for a single tile, the last pick.
  rig(game, {.hand = hand});
  pickAgainst(game, lastPick, discard);
}

}  // namespace

Ron ronFor(WinTitle title) {
  constexpr std::array<Ron, 9> hands{{
      {"234m567p345s22s6s", "7s", "8s"},
      {"234m567p345s22s6s", "7s", "8s", "8s", true},
      {"234m234p234s55s6s", "7s", "8s", "5s"},
      {"123456789p55p2p", "3p", "4p"},
      {"123456789p55p2p", "3p", "4p", "5p"},
      {"123456789p55p2p", "3p", "4p", "5p", true},
      {"555666777z99p2m", "3m", "4m"},
      {"19m19p19s123456z", "7z", "1m"},
      {"111555666777z", "2z", "2z"},
  }};
  // Titles count from 1, so title 1 takes the first row; at() throws beyond the ninth.
  return hands.at(numberOf(title) - 1);
}

void declareRon(Table& game, const Ron& ron) {
  game.root.doranum.fill(parseTile(ron.dora));
  completeHand(game, ron.hand, ron.lastPick, ron.discard);
  // Set after the discard but before the presentation, ahead of the scoring.
  game.root.reachkaketa = ron.riichi;
  playOnUntil(game, [&] { return game.root.shutterensyutu.isPlaying(); });
}

void endBattle(Table& game, BattleOutcome outcome) {
  GameRoot& root = game.root;
  if (outcome == BattleOutcome::won) {
    declareRon(game, ronFor(WinTitle::haneman));
  } else {
    if (outcome == BattleOutcome::lost) {
      root.ruaHP = 1;
    } else {
      root.tonnnannba = 1;
      root.ba_kaze = GameRoot::dealerSeat;
    }
    // No pair or run among these tiles, so 6z cannot complete the hand.
    completeHand(game, "147m258p369s123z", "5z", "6z");
  }
  playOnUntil(game, [&] { return game.screens.battleview.syoubuaridis.isPlaying(); });
}

}  // namespace rumika::play
