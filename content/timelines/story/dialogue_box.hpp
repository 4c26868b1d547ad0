#pragma once

#include "platform/display/timeline.hpp"

/// The speech bubble and the text in it. Both are centred on their origin.
namespace rumika::timelines {

inline constexpr float dialogueTextSize = 38;
inline constexpr float dialogueRowWidth = 700;

/// For a `SerifuTextPanel`.
Timeline dialogueBox();

/// Plays from "rua" or "aite" and stops by itself, with its tail towards that speaker; "none" is empty.
Timeline speechBubble(int chapter);

}  // namespace rumika::timelines
