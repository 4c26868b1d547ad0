#pragma once

#include "tools/play/battle_steps.hpp"

/// The ways into the win presentation and the result board.
namespace rumika::play {

/// A closed hand that wins on the opponent's discard.
struct Ron {
  std::string_view hand;  ///< Twelve tiles.
  std::string_view lastPick;
  std::string_view discard;
  std::string_view dora = "4z";  ///< The first dora tile; it is the ura-dora as well.
  bool riichi = false;
};

/// A hand that earns `title`, from the plain win up, in the first hand of a battle.
Ron ronFor(WinTitle title);

/// A complete hand whose only han are its dora.
inline constexpr Ron ronWithoutYaku{"123m555p789s99m1s", "3s", "2s", "9m"};

/// From the wait for a draw until the win presentation has just started; the hand has yet to be scored.
void declareRon(Table& game, const Ron& ron);

/// From the wait for a draw, plays a hand that ends the battle so, until the result board has just started.
void endBattle(Table& game, BattleOutcome outcome);

}  // namespace rumika::play
