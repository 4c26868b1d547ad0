#pragma once

#include "content/timelines/puppets/design.hpp"

namespace rumika::puppet {

enum class Sobbing {
  wailing,  ///< Fists to the eyes, tears in fountains.
  tantrum,  ///< Wailing, with arms that beat the air.
};

/// The large picture of a fighter who has sat down to cry; `shoulder` is measured from the ground.
Dressing crying(const std::string& group, Point shoulder, Sobbing sobbing);

}  // namespace rumika::puppet
