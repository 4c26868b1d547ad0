/*
 * Declares the builder that puts the battle's board together.
 */
#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline battleBoard();

}  // namespace rumika::timelines
