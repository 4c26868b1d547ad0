#pragma once

#include "tools/sim/errand.hpp"
#include "tools/sim/handset.hpp"

namespace rumika::sim {

/// Makes the touch, if any, that brings an errand nearer from wherever the menu stands.
void actInMenu(Handset& phone, Errand errand);

}  // namespace rumika::sim
