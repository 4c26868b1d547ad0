#pragma once

#include "platform/display/timeline.hpp"

/// The shots of the story movie, in order. Each fills a timeline that is as long as the shot.
namespace rumika::movie {

// theft.cpp
void morningHarbour(Timeline& t);
void delivery(Timeline& t);
void galeStrikes(Timeline& t);
void lordOfTheGale(Timeline& t);
void tilesLeaveTown(Timeline& t);
void lastStraw(Timeline& t);

// chase.cpp
void shout(Timeline& t);
void uphill(Timeline& t);
void rivals(Timeline& t);

// showdown.cpp
void faceOff(Timeline& t);
void winningTile(Timeline& t);
void disbelief(Timeline& t);
void served(Timeline& t);
void teaHouse(Timeline& t);
/// The foreground of the tea house, which stands before the title's light.
void fourAtTheTable(Timeline& t);

}  // namespace rumika::movie
