#pragma once

#include "content/timelines/common/motions.hpp"
#include "platform/display/timeline.hpp"

/// What the movie's shots are staged with. Frames count from the start of the shot.
namespace rumika::movie {

/// A flash clears this soon, since the shots are short.
inline constexpr int flashTicks = 7;

/// What the camera sees: the point of the set that is in the middle of the screen, and how much enlarged.
struct Framing {
  Point middle = gameArea.centre();
  float zoom = 1;
};

/// A group to put a set `in`, which the camera crosses in the course of the shot. A jolt shakes it.
Layer& camera(Timeline& t, Framing from, Framing to, int joltFrame = 0);

/// The home ground of an opponent, seen by such a camera.
Layer& addGround(Timeline& t, int opponent, Framing from, Framing to, int joltFrame = 0);

/// A plain ground with turning rays, for a close-up.
void addSunburst(Timeline& t, Colour ground, Colour rays, Point middle = gameArea.centre());

/// A spoken line from content/art/movie/words.svg, which slams in on `frame`.
Layer& addWords(Timeline& t, std::string_view name, Point place, int frame);

/// One of the 34 tiles; neighbouring numbers give unlike tiles.
std::string anyTile(int number);

/// Wind, and the tiles that it carries, from left to right.
void addGale(Timeline& t, int tiles);
/// The tea house's sliding doors. Each key says how far they are open, from 0 to 1.
void addDoors(Timeline& t, const Keyframes& opening);

}  // namespace rumika::movie
