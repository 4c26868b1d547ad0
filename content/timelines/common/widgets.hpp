#pragma once

#include "content/timelines/common/button_looks.hpp"
#include "platform/display/timeline.hpp"

/// The looks of core/widgets, and other pieces that many screens share. Each is centred on its origin.
namespace rumika::timelines {

inline constexpr Rect buttonArea = Rect::centred(144, 64);
inline constexpr Rect tileArea = Rect::centred(64, 76);

/// For a `Button`, which shows this caption and colour until it is given others.
Timeline button(ButtonCaption caption, ButtonColour colour = ButtonColour::normal);

/// One digit, 40 high: frame 1 shows 0.
Timeline digit();
inline constexpr int leadingZeroFrame = 11;
/// One place of a `DigitDisplay`: the digits of `sheet`, and then a dim zero.
Timeline digitPlace(std::string_view sheet);
/// For a `DigitDisplay`: digits 40 high, 28 apart.
Timeline digits(int places);
/// The same, 96 high and 68 apart.
Timeline goldDigits(int places);

/// A count from 0 to `highest`, at most 99, without a leading zero: frame n shows n - 1, 40 high.
Timeline counter(int highest);

/// A tile, shown at the frame of its code; the markers other than the obstacle are blank.
Timeline tileFace();

/// For a `ShareButton`; 72 each way. Pressed, it sinks in and shares the screen as it springs back.
Timeline shareButton();
inline constexpr int shareTaken = 5;

/// Nothing but a touch area.
Timeline touchPad(Rect area);

enum class SkipHint { skip, goOn };

/// A control that takes a press anywhere in the game area and says so in a corner; it is placed at (0, 0).
Timeline skipControl(SkipHint hint = SkipHint::skip);

/// A wooden board of planks, with a cloud carved into each lower corner.
Timeline woodenBoard(Rect area);

/// Darkens the game area and keeps touches from what lies beneath. Returns the dark layer, to be faded.
Layer& addShade(Timeline& timeline, int first, int last, float darkness = 0.6F);

}  // namespace rumika::timelines
