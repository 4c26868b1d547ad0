#pragma once

#include "content/timelines/puppets/design.hpp"

/// What is drawn around a figure to tell its mood or the force of its blow.
namespace rumika::puppet {

/// Draws the overlay of this label, around a neck at the origin.
void addOverlay(Label label, Timeline& t, const Layer& neck);

/// That overlay, for a pose that has no neck to put it on.
Dressing overlayAt(Label label, Point neck);

/// Flames and sparks that rise from the feet.
Dressing aura(Colour colour);
/// Rays and falling confetti.
void addTriumph(Timeline& t, const Layer& feet);
/// Lines of speed behind a dash, from one tick of the segment to another.
Dressing slipstream(int from, int to);
/// Tea flung ahead, as it appears.
void addTeaSplash(Timeline& t, const Layer& at);
/// Dust that is kicked up at a tick of the segment.
Dressing dust(int tick);

}  // namespace rumika::puppet
