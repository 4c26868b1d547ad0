#pragma once

#include "menu/opening_holder.hpp"
#include "tools/play/table.hpp"

/// The ways through the menu, by touches.
namespace rumika::play {

/// From start-up, past the intro, to the waiting title.
void toTitle(Table& table);
/// From start-up to the main page, once that has settled.
void toMainPage(Table& table);

/// Taps a control of the menu, and waits for the page that it leads to to settle.
void follow(Table& table, Clip& control);

// From the main page, as far as the press that leaves the menu.

/// At level 0 only the tutorial can be had.
void startFreeBattle(Table& table, OpponentId opponent);
void startEpisode(Table& table, int chapter, int episode);
void startMovie(Table& table);

}  // namespace rumika::play
