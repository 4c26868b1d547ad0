#pragma once

#include <span>

#include "content/timelines/puppets/design.hpp"

namespace rumika::puppet {

/// The timeline of a body: its segments, moving a jointed figure whose parts are named children. Each part
/// has the looks that the poses and the body's own changes ask for.
Timeline figure(const Rig& rig, const Body& body, std::span<const Pose> poses = {});

}  // namespace rumika::puppet
