#pragma once

#include <functional>

#include "app/screens.hpp"
#include "tools/play/table.hpp"

/// The way through the tutorial of a player who reads nothing: who copies the hand that a page shows, taps
/// its NEXT, and with no page up picks what the stage holds or presses what is lit.
namespace rumika::play {

/// The NEXT of the page that is up, or null.
Button* nextButton(Table& game);

/// Does what the page's hand shows at this moment, or with no page up what the player would try. In the last
/// draw, which has its own prompts, it turns the first tile that is face down.
void copyTheHand(Table& game);

/// Copies the hand until `done` holds.
void followTutorialUntil(Table& game, const std::function<bool()>& done);

/// From anywhere in the tutorial battle, until the menu is back.
void finishTutorial(Table& game);

}  // namespace rumika::play
