/*
 * Builds the plaque at the top of the battle screen: seat wind, round title, two badges with help,
 * and the dora indicators. Each part is a nested clip whose frame selects what it shows, so the
 * outer timeline only places them by the shared layout. The indicator row is also offered on its
 * own, with a place for a second row.
 */
#include "content/timelines/battleview/round_info.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/battleview/help_balloon.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

Timeline badge() {
  // The veil lies over the plate on frame 1 and is gone on frame 2.
  Timeline light = Timeline::still(2);
  light.picture("battle/badge/veil").onFrame(1);

  Timeline help = Timeline::still(2);
  // The help timeline stands still, so its pop is timed from the entry to frame 2 and not from a
  // running frame.
  const Layer& open = help.group().onFrame(2).at(0, 36).with(popIn(1, 8, Clock::entry));
  help.clip("stext", helpBalloon(texts::badgeHelp)).in(open).at(0, helpBalloonArea.bottom() + 2);
  help.picture("battle/frame/tail").in(open);

  Timeline t;
  t.picture("battle/badge/plate");
  t.clip("stdis", Timeline::pictureSet("battle/badge-labels"));
  t.clip("stbtn", light);
  t.clip("hdis", help);
  t.touchArea(Rect::centred(72, 52));
  return t;
}

Timeline roundTitle() {
  Timeline t = Timeline::still(2);
  const Layer& line = t.group().shiftX({{1, 0}, {2, -35}});
  t.clip("kazedis", Timeline::pictureSet("battle/round-winds")).in(line).at(-24, 0);
  t.clip("kyokucount", Timeline::pictureSet("battle/round-hands")).in(line).at(17, 0);
  const Layer& repeats = t.group().hiddenDuring(1, 1).at(0, 3);
  t.clip("honbamoji", Timeline::pictureSet("battle/round-repeats", 2)).in(repeats).at(58, 0);
  t.clip("honbacount", counter(99)).in(repeats).at(26, -1).scaled(0.54F);
  return t;
}

}  // namespace

Timeline doraIndicators(Point uraPlace) {
  constexpr int perRow = 4;
  constexpr int emptyFrame = 9;
  // Frames 1 to 4 turn up that many tiles of the first row, and 5 to 8 do so in both rows. On
  // frame 6, two tiles of each row are face up and two are backs. Frame 9 is empty, and frame 10
  // shows the first row's four faces.
  Timeline t = Timeline::still(10);
  for (int entry = 0; entry < 2 * perRow; ++entry) {
    const bool ura = entry >= perRow;
    const int column = entry % perRow;
    const Point place = Point{(column - 1.5F) * tileArea.width, 0} + (ura ? uraPlace : Point{});
    Layer& face = t.clip(numbered("d", entry), tileFace()).at(place);
    face.hiddenDuring(1, entry).hiddenDuring(emptyFrame, ura ? t.length() : emptyFrame);
    // The first tile of a row needs no back, as it is face up from the row's first frame.
    if (column == 0) continue;

    // Until its kan is made, an indicator lies face down.
    Layer& back = t.picture("common/tiles/back").at(place).during(perRow + 1, perRow + column);
    face.hiddenDuring(perRow + 1, perRow + column);
    if (!ura) back.during(1, column);
  }
  return t;
}

Timeline roundInfo() {
  Timeline t;
  t.picture("battle/frame/plaque").at(gameArea.centre().x, 0);
  t.clip("jikazedis", Timeline::pictureSet("battle/seats")).at(layout::seatWind);
  t.picture("battle/frame/dora").at(layout::dora.x - 11, layout::dora.centre().y);
  t.clip("stbtn1", badge()).at(layout::dealerBadge);
  t.clip("stbtn2", badge()).at(layout::closedHandBadge);
  t.clip("kyokudis", roundTitle()).at(layout::roundTitle);
  // The tiles are built at full size, then shrunk until one fills the height of the layout's dora
  // area.
  t.clip("doradis", doraIndicators()).at(layout::dora.centre()).scaled(layout::dora.height / tileArea.height);
  return t;
}

}  // namespace rumika::timelines
