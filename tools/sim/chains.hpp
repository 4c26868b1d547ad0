#pragma once

#include <vector>

namespace rumika::sim {

/// Stage cells in the order of a drag.
using Chain = std::vector<int>;

/// One drag for each set of 1 to 4 cells that a finger can cover without turning back.
const std::vector<Chain>& chainsOf(int length);

}  // namespace rumika::sim
