/*
 * Adds small ready-made pieces to a timeline that the caller owns, and hands back the layer so
 * that the caller can place it, time it or group it further.
 */
#include "content/timelines/boards/board_pieces.hpp"

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {

// Dividing the size by the border and scaling by it cancel out for the area but not for the rim:
// 300 wide at 0.7 is built about 429 wide, then shrunk to 300.
Layer& addFramedPanel(Timeline& timeline, std::string_view name, Rect area, float border) {
  return timeline.panel(name, Rect::centred(area.width / border, area.height / border))
      .at(area.centre())
      .scaled(border);
}

Layer& addDoraGlow(Timeline& timeline) {
  Layer& glow = timeline.group();
  timeline.picture("common/tile-glows/dora").in(glow).sway(Channel::alpha, 0.55F, 1, 72);
  timeline.picture("common/effects/star")
      .in(glow)
      .at(23, -28)
      .scaled(0.66F)
      .with(popIn(1, 10, Clock::entry))
      .sway(Channel::turn, -14, 14, 72);
  // The sparks get phases 24 and 48 of a 48-frame sway, half a cycle apart, so one swells as the
  // other fades.
  int phase = 0;
  for (const Point place : {Point{-27, 20}, Point{29, 8}}) {
    timeline.picture("common/effects/spark")
        .in(glow)
        .at(place)
        .tinted(palette::gold)
        .sway(Channel::zoom, 0, 0.56F, 48, phase += 24);
  }
  return glow;
}

}  // namespace rumika::timelines
