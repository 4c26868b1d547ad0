/*
 * Builds the small timelines that screens place as clips, and the shade that they lay over
 * themselves. Number displays rest on picture sets in which the frame chooses the digit, while
 * controls keep their touch area apart from the artwork that moves. Clips are given names, so
 * renaming one also affects whatever looks it up.
 */
#include "content/timelines/common/widgets.hpp"

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

Timeline digitRow(std::string_view sheet, int places, float pitch) {
  Timeline t;
  for (int place = 0; place < places; ++place) {
    // Place 0 is the units and lies furthest right: three places 28 apart stand at 28, 0 and -28.
    // All share one name, so only their order tells them apart.
    t.clip("digit", digitPlace(sheet)).at(pitch * ((places - 1) / 2.0F - place), 0);
  }
  return t;
}

}  // namespace

Timeline button(ButtonCaption caption, ButtonColour colour) {
  Timeline plate;
  plate.clip("bb", Timeline::pictureSet("common/button").startOn(static_cast<int>(colour)));

  // Hidden rather than absent when off, so that it keeps its caption and colour.
  Timeline t = Timeline::still(2).sinkWhenHeld();
  // Frame 2 is the off state. The touch area hangs from this group and not from `face`, so the
  // entry zoom from 0.8 does not shrink it.
  const Layer& shown = t.group().hiddenDuring(2, 2);
  const Layer& face = t.group().in(shown).zoom({{1, 0.8}, {9, 1, Ease::back}}, Clock::entry);
  t.clip("bcolor", plate).in(face);
  t.clip("bname", Timeline::pictureSet("common/captions").startOn(static_cast<int>(caption))).in(face);
  t.touchArea(buttonArea).in(shown);
  return t;
}

Timeline digit() {
  return Timeline::pictureSet("common/digits");
}

Timeline digitPlace(std::string_view sheet) {
  // Frames 1 to 10 show 0 to 9, and frame 11 shows the picture of 0 again at 30 % strength.
  Timeline t = Timeline::pictureSet(sheet, leadingZeroFrame);
  t.picture(std::string(sheet) + "/1").onFrame(leadingZeroFrame).faded(0.3F);
  return t;
}

Timeline digits(int places) {
  return digitRow("common/digits", places, 28);
}

Timeline goldDigits(int places) {
  return digitRow("common/digits-gold", places, 68);
}

Timeline counter(int highest) {
  constexpr float halfPitch = 12;
  Timeline t = Timeline::still(highest + 1);
  for (int figure = 0; figure <= 9 && figure <= highest; ++figure) {
    const std::string picture = numbered("common/digits/", figure);
    // Counts up to 9 stand centred. From frame 11, which is count 10, the units move right by half
    // a pitch to make room for the tens.
    Layer& units = t.picture(picture).shiftX({{10, 0}, {11, halfPitch}});
    // Figure 3 with a highest count of 25 is placed on frames 4, 14 and 24, for counts 3, 13 and
    // 23.
    for (int count = figure; count <= highest; count += 10) units.onFrame(count + 1);
    if (figure > 0 && figure * 10 <= highest) {
      t.picture(picture).at(-halfPitch, 0).during(figure * 10 + 1, figure * 10 + 10);
    }
  }
  return t;
}

Timeline tileFace() {
  return Timeline::pictureSet("common/tiles", 99);
}

Timeline shareButton() {
  Timeline t(18);
  // Sinks until frame 4, one before `shareTaken`, and is back at full size on frame 18. The touch
  // area stays outside this group and keeps its size.
  const Layer& face = t.group().zoom({{1, 1}, {shareTaken - 1, 0.86, Ease::out}, {18, 1, Ease::elastic}});
  t.picture("common/marks/share").in(face);
  t.picture("common/icons/share").in(face).at(0, -11).scaled(0.6F);
  t.touchArea(Rect::centred(72, 72));
  return t;
}

Timeline touchPad(Rect area) {
  Timeline t;
  t.touchArea(area);
  return t;
}

Timeline skipControl(SkipHint hint) {
  Timeline t;
  t.touchArea(gameArea);
  Layer& badge = t.group().at(864, 548).with(fadeIn(1, 10, Clock::entry));
  if (hint == SkipHint::goOn) badge.with(pulse());
  t.panel("common/panels/pill", Rect::centred(172, 44)).in(badge);
  t.text(hint == SkipHint::skip ? "スキップ SKIP" : "タップ TAP", {18, palette::paper, Align::centre})
      .in(badge)
      .at(-12, 0);
  t.picture("common/effects/arrow").in(badge).at(66, 0).scaled(0.34F).sway(Channel::x, -2, 2, 40);
  return t;
}

Timeline woodenBoard(Rect area) {
  constexpr float rim = 12;
  // A board 300 high gets 6 planks of 46 each inside the rims. Below 88 there is at most one
  // plank, and so no joint.
  const int planks = static_cast<int>(area.height / 44);
  const float plankHeight = (area.height - 2 * rim) / static_cast<float>(planks);
  Timeline t;
  t.panel("common/panels/wood", area);
  for (int plank = 1; plank < planks; ++plank) {
    const Rect joint{area.x + rim, area.y + rim + plankHeight * static_cast<float>(plank),
                     area.width - 2 * rim, 2};
    t.fill(joint, palette::ink).faded(0.4F);
    t.fill(joint, palette::gold).at(0, 2).faded(0.09F);
    // Shades every other plank, from the second on, so that neighbours differ.
    if (plank % 2 == 1) t.fill({joint.x, joint.y, joint.width, plankHeight}, palette::ink).faded(0.1F);
  }
  for (const float side : {-1.0F, 1.0F}) {
    t.picture("common/effects/cloud")
        .at(area.centre().x + side * (area.width / 2 - 84), area.bottom() - 46)
        .scaled(-side * 0.6F, 0.6F)
        .tinted(palette::gold)
        .faded(0.2F);
  }
  return t;
}

Layer& addShade(Timeline& timeline, int first, int last, float darkness) {
  // The touch area is a layer apart from the returned fill, and both last from `first` to `last`.
  timeline.touchArea(gameArea).during(first, last);
  return timeline.fill(gameArea, palette::ink).during(first, last).faded(darkness);
}

}  // namespace rumika::timelines
