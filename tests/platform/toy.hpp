#pragma once

#include <string>
#include <vector>

#include "platform/display/clip.hpp"
#include "platform/display/display.hpp"
#include "platform/display/timeline.hpp"

namespace rumika {

/// A clip that a test can give actions from outside.
struct Toy : Clip {
  using Clip::Clip;
  using Clip::on;
  using Clip::stopOn;
};

/// What happened, in order.
struct Diary : std::vector<std::string> {
  Clip::Action note(const std::string& entry) {
    return [this, entry] { push_back(entry); };
  }
};

inline void tick(Display& display, int ticks) {
  for (; ticks > 0; --ticks) display.tick();
}

}  // namespace rumika
