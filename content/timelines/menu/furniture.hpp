#pragma once

#include <string>

#include "content/timelines/common/cast.hpp"
#include "platform/display/timeline.hpp"

/// What the menu's pages are furnished with. Areas are centred on the origin of their timeline.
namespace rumika::timelines {

/// The line that a page's heading and its buttons stand on.
inline constexpr float headingY = 66;

/// A page with its heading, which is a picture of menu/headings.
Timeline headedPage(std::string_view heading);
/// The same with a back button. That stands at the top left, far from anything that acts on release.
Timeline scrollPage(std::string_view heading);

/// The name of the full-length picture of opponent 0 to 4.
std::string figureOf(int opponent);

/// A group that shows its layers only inside the gilt frame around `area`.
Layer& addWindow(Timeline& timeline, Rect area);
/// The middle of an opponent's home ground, large enough for a window `height` high.
Layer& addHomeGround(Timeline& timeline, int opponent, float height);
/// Darkens `area` towards its foot, for words to stand on.
Layer& addDusk(Timeline& timeline, Rect area);
Layer& addFrame(Timeline& timeline, Rect area);
/// A plain card in any colour.
Layer& addSlip(Timeline& timeline, Rect area, Colour colour);
/// A throbbing light around `area`.
Layer& addHalo(Timeline& timeline, Rect area);
/// A hand that keeps tapping the place where it is put.
Layer& addPointer(Timeline& timeline);

/// Marks the chosen entry: nothing on frame 1, and a halo when played from frame 2.
Timeline highlight(Rect area);

/// Comes up into place as the `turn`th of a row, counted from 0, whenever it is shown. Until then
/// it takes no touch, so the tap that led to a page cannot end on a control that has yet to appear.
void arrive(Layer& layer, int turn);
inline auto arriving(int turn) {
  return [turn](Layer& layer) { arrive(layer, turn); };
}

/// Makes a standing figure breathe.
void breathe(Layer& layer);

}  // namespace rumika::timelines
