/*
 * Presents a won hand from the slam of two doors to the final button. The doors shut over the
 * battle, knock three times in suspense and open on a hall; then the title lands, the yaku are
 * listed and the points counted, while the hand and its indicators appear below. One timeline
 * holds it all, and each part enters at a named moment, so those moments must keep their order.
 * The shutters are added after the score and the hand because they have to cover them, and the
 * flash comes last to whiten everything.
 */
#include "content/timelines/battleview/win_presentation.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/battleview/round_info.hpp"
#include "content/timelines/battleview/win_titles.hpp"
#include "content/timelines/battleview/yaku_list.hpp"
#include "content/timelines/boards/hand_tray.hpp"
#include "content/timelines/boards/stage.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr float indicatorScale = 0.6F;
constexpr Point titlePlace{696, 98};
constexpr Rect pointsPlate{456, 374, 488, 116};

/// Frame 1 cheers; frame 2 has seen that the hand is worth nothing.
Timeline heroine() {
  Timeline t = Timeline::still(2);
  const Layer& figure = t.group().sway(Channel::stretchY, 1, 1.02F, 70);
  t.picture("win/cheer").in(figure).onFrame(1).at(0, -4).scaled(0.94F).sway(Channel::turn, -2, 2, 70);
  t.picture("portraits/rumika/bustDeadpan").in(figure).onFrame(2).scaled(0.66F);
  return t;
}

Timeline penaltySeal() {
  Timeline t = Timeline::still(2);
  // The seal is stamped 14 ticks after the clip enters frame 2, whatever the outer frame is then.
  t.picture("win/words/penalty").onFrame(2).turned(-5).with(stampIn(14, 6, Clock::entry));
  return t;
}

/// The title lands large in the middle, then makes room for the yaku.
Layer& addTitlePlace(Timeline& t) {
  // The offset from the title's final place to the middle of the screen, (-216, 172). The shift
  // starts there and runs out to nothing, so the title ends on its place by itself.
  const Point middle = Point{480, 270} - titlePlace;
  return t.group()
      .from(winTitled)
      .at(titlePlace)
      .shift({{winListed - 4, middle}, {winListed + 8, {}, Ease::inOut}})
      .zoom({{winTitled, 1.55}, {winListed - 4, 1.7}, {winListed + 8, 0.94, Ease::inOut}})
      .with(shake(winTitleLands, 12));
}

void addScore(Timeline& t) {
  const Layer& title = addTitlePlace(t);
  t.clip("titleClass", winTitleLight()).in(title);
  t.clip("title", winTitle()).in(title);
  t.clip("titleStay", winTitleBlast()).in(title);
  t.clip("titleLoop", winTitleGlitter()).in(title);
  t.clip("penalty", penaltySeal()).in(title).from(winListed);

  const Layer& plate = t.group().from(winListed).with(slideIn(winListed + 2, {0, 460}, 14));
  // The heroine is added before the panel, so its upper edge hides her lower part.
  t.clip("heroine", heroine()).in(plate).at(pointsPlate.centre().x, pointsPlate.y + 36);
  t.panel("common/panels/lacquer", pointsPlate).in(plate);
  t.clip("yakuList", yakuList()).from(winListed).at(16, 12).with(slideIn(winListed, {-460, 0}, 10));
  t.clip("points", winPoints()).from(winCounted).at(pointsPlate.centre());
  // Timed from the layer's own entry, so the blast follows the appearance of the points by its own
  // count of 16.
  addBlast(t, 16, 260, palette::gold, Clock::entry).from(winCounted).at(pointsPlate.centre());
}

/// The indicators with their names, the ura-dora to the right of the dora.
Timeline namedIndicators() {
  constexpr float uraX = 354;
  Timeline t = doraIndicators({uraX, 0});
  // The names match the frames of the indicators: dora on 1 to 8, ura on 5 to 8, and neither on
  // the empty frame 9. Their scale undoes the 0.6 of the whole clip, so they keep their own size,
  // but their places do shrink: 354 becomes about 212.
  t.picture("win/words/dora").during(1, 8).at(-180, 0).scaled(1 / indicatorScale);
  t.picture("win/words/ura").during(5, 8).at(uraX - 168, 0).scaled(1 / indicatorScale);
  return t;
}

void addHand(Timeline& t) {
  const Layer& table = t.group().from(winHandShown).with(slideIn(winHandShown, {0, 90}, 10));
  t.fill({0, 494, gameArea.width, 86}, palette::ink).in(table);
  t.fill({0, 494, gameArea.width, 2}, palette::gold).in(table);
  t.clip("mochipais", handTray()).in(table).at(layout::handTray.centre());
  t.clip("kanpaidis", furoPanel()).in(table).at(layout::handTray.centre());

  const Point winningTile{710, 538};
  t.picture("common/effects/glow")
      .from(winTileShown)
      .at(winningTile)
      .tinted(palette::gold)
      .additive()
      .with(pulse(0.2F));
  t.clip("lastpaidis", stageCell())
      .from(winTileShown)
      .at(winningTile)
      .scaled(0.8F)
      .with(stampIn(winTileShown));
  addBlast(t, winTileShown + 6, 110, palette::gold).from(winTileShown).at(winningTile);
  t.clip("doradis", namedIndicators())
      .from(winTileShown)
      .at(148, 458)
      .scaled(indicatorScale)
      .with(fadeIn(winTileShown));
  t.clip("tumorondis", Timeline::pictureSet("win/marks"))
      .from(winTileShown)
      .at(774, 538)
      .scaled(0.9F)
      .with(stampIn(winTileShown + 6));
  t.clip("sharebtn", shareButton()).from(winShareable).at(904, 326).with(fadeIn(winShareable - 1));
  // The button exists on the last frame alone, so the presentation cannot be confirmed before it
  // has run out.
  t.clip("okbtn", button(ButtonCaption::ok)).from(winLength).at(884, 538).with(pulse());
}

/// Something behind the doors wants out: they give a little more at each of three knocks.
Keyframes knocks(float side) {
  Keyframes keys;
  for (int knock = 0; knock < 3; ++knock) {
    // The knocks start 0, 22 and 44 frames into the suspense, and move the door by 10, 22 and 34.
    // Each is closed again after 20 frames, which leaves two at rest and keeps the keys in rising
    // order.
    const int frame = winSuspense + 22 * knock;
    keys.insert(keys.end(),
                {{frame, 0}, {frame + 4, side * (10 + 12 * knock), Ease::out}, {frame + 20, 0, Ease::in}});
  }
  return keys;
}

void addShutters(Timeline& t) {
  // The group's origin is the seam between the doors, so everything inside it can be mirrored
  // around x = 0.
  const Layer& shutters = t.group().during(2, winTitled + 6).at(480, 0).with(shake(winSlam, 14));
  // The light lies behind the doors and shows through the gap. It reaches 60 to either side, more
  // than the 34 of the widest knock.
  t.fill({-60, 0, 120, gameArea.height}, Colour::hex(0xfff2b8))
      .in(shutters)
      .during(winSuspense, winOpening - 1);
  for (const float side : {-1.0F, 1.0F}) {
    const Layer& door = t.group()
                            .in(shutters)
                            .shiftX({{2, side * 440},
                                     {winSlam, 0},
                                     {winSlam + 4, side * 14, Ease::out},
                                     {winSlam + 10, 0, Ease::in}})
                            .shiftX(knocks(side))
                            .with(slideOut(winOpening, {side * 500, 0}, 12));
    t.picture("win/door").in(door).scaled(-side, 1);
    // Each door carries half of the emblem, cut at the seam, so the emblem splits when they part.
    t.picture("win/emblem")
        .in(door)
        .at(0, 290)
        .clippedTo({side < 0 ? -160.0F : 0.0F, 0, 160, gameArea.height});
  }
  addBlast(t, winSlam, 420, palette::gold).in(shutters).at(0, 290);

  const Layer& leak = t.group().in(shutters).during(winSuspense, winOpening - 1).at(0, 290).additive();
  // The same keys that part the doors widen the glow, so light leaks out just while there is a
  // gap, and between knocks its width is 0.
  t.picture("common/effects/glow").in(leak).tinted(palette::gold).scaled(0.14F, 8).stretchX(knocks(1));
  addRays(t, palette::gold, 300)
      .in(leak)
      .zoom({{winSuspense, 0.8}, {winOpening, 3.6}})
      .with(fadeIn(winSuspense, 50));
  for (int knock = 0; knock < 3; ++knock) {
    // Each burst follows its knock by two frames and reaches further: 240, 350, then 460.
    addBlast(t, winSuspense + 22 * knock + 2, 240 + 110 * knock, palette::gold).in(leak);
  }
  t.picture("win/omen")
      .in(shutters)
      .during(winSuspense, winOpening - 1)
      .at(0, 486)
      .with(popIn(winSuspense + 8))
      .zoom({{winSuspense, 0.9}, {winOpening, 1.1}});
}

}  // namespace

Timeline winPresentation() {
  Timeline t(winLength);
  // Both labels stand on the opening of the doors, so a skip passes over the suspense but still
  // shows the title and the score.
  t.label("skippoint", winOpening).label("YAKUpoint", winOpening);

  t.touchArea(gameArea).from(2);
  t.fill(gameArea, palette::night).from(winSlam).opaque();
  t.picture("win/hall").from(winOpening).scaled(2);
  t.picture("common/effects/glow")
      .during(winOpening, winListed)
      .at(gameArea.centre())
      .scaled(14)
      .tinted(Colour::hex(0xfff2b8))
      .with(fadeOut(winTitled, 14));
  addScore(t);
  addHand(t);
  addShutters(t);
  addFlash(t, winTitleLands, 10, 0.45F);
  return t;
}

}  // namespace rumika::timelines
