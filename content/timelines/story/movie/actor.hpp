#pragma once

#include "content/timelines/puppets/design.hpp"

namespace rumika::movie {

/// One attitude of a fighter, for the length of a shot or part of one.
struct Acting {
  puppet::Parts parts;
  int talkingTicks = 0;
  /// Runs on the spot, whatever the feet of `parts` are.
  bool running = false;
  /// Has the delivery box in the left hand, which `parts` should hold out "back".
  bool carrying = false;
};

/// A fighter put together from its puppet's parts, facing right, with its origin between its feet. Unlike a
/// puppet it needs no class to drive it, and it can run.
Timeline actor(const puppet::Design& design, const Acting& acting);

}  // namespace rumika::movie
