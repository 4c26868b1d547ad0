#pragma once

#include "platform/display/clip.hpp"

namespace rumika {

/// Shows `help` on its frame 2 for as long as a finger rests on `control`; `fill` then says what it reads.
inline void helpWhileTouched(Clip& control, Clip& help, Clip::Action fill) {
  control.onEnter([&help, fill = std::move(fill)] {
    help.stopAt(2);
    fill();
  });
  const auto hide = [&help] { help.stopAt(1); };
  control.onRelease(hide);
  control.onLeave(hide);
  control.onRollOut(hide);
}

}  // namespace rumika
