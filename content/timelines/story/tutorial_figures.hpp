#pragma once

#include <string_view>
#include <vector>

#include "content/timelines/common/button_looks.hpp"
#include "platform/display/timeline.hpp"

/// The pieces of the tutorial's diagrams, made of the game's own tiles and controls.
namespace rumika::timelines::figures {

/// Drawn round its origin, at most as high as a tile and a half.
struct Figure {
  Timeline looks;
  float width = 0;
  std::string_view caption;

  Figure captioned(std::string_view words) const;
  /// With a tick or a cross on its corner.
  Figure good() const;
  Figure bad() const;
  /// With a hand that taps it.
  Figure tapped() const;
};

/// Stands for a tile lying face down.
inline constexpr int faceDown = 0;

Figure tiles(const std::vector<int>& codes);
Figure backs(int count);
/// The tile that a hand waits for, blinking in its place.
Figure awaited(int code);
/// Tiles that a hand drags across.
Figure chain(const std::vector<int>& codes);
/// Two tiles that touch only at a corner.
Figure diagonal(int code);

Figure picture(std::string_view name, float width, float scale = 1);
/// A portrait that reels from a blow.
Figure struck(std::string_view portrait);
Figure control(ButtonCaption caption, ButtonColour colour = ButtonColour::normal);
Figure number(int value);
/// A skill gauge that runs from one share of its length to another, over and over.
Figure gauge(float from, float to);
Figure arrow();
Figure plus();

/// The figures side by side, as large as fits `area`, with their captions beneath.
void addRow(Timeline& t, const std::vector<Figure>& row, Rect area);

}  // namespace rumika::timelines::figures
