#pragma once

#include "tools/play/table.hpp"

namespace rumika::play {

/// Makes the hand that waits for its draw the busiest that the battle screen gets: late in the battle, with
/// every call on offer, every skill board in use and the tip open.
void crowdScreen(Table& game);

}  // namespace rumika::play
