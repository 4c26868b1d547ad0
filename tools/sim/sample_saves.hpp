#pragma once

#include <string>

#include "platform/random.hpp"

namespace rumika::sim {

/// A sound save from anywhere in the game, now and then with counts at their very limit.
std::string advancedSave(Random& random);

/// The text after a few accidents or edits: to its bytes, numbers, lines and length.
std::string mutated(std::string text, Random& random);

}  // namespace rumika::sim
