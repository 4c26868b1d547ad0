#pragma once

#include <string>

#include "tools/sim/handset.hpp"

/// The simulator's runs. Each returns its closing figures, or throws a `Failure`.
namespace rumika::sim {

/// From a new install to the end of the movie, with restarts on the way.
std::string runCampaign(Handset& phone, std::uint64_t seed, std::int64_t breadth);

/// Sensible play mixed with everything that a finger and the services can do.
std::string runMonkey(Handset& phone, std::uint64_t seed, std::int64_t ticks);

/// Starts the game on mutated saves, and plays some of them on.
std::string runSaves(Handset& phone, std::uint64_t seed, std::int64_t count);

}  // namespace rumika::sim
