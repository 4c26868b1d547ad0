/*
 * Builds the whole last draw: the intro on frame 2 and the board on frame 3. The board stacks the
 * background, the counters, the hand, eight candidates and then the doors, with the win cut-in and
 * the two endings on top. The parts have frames of their own and do not drive one another, so a
 * turned candidate, the mood behind it and the counters have to be set separately. Matching stops
 * and labels let each part rest until it is sent on.
 */
#include "content/timelines/boards/last_draw_scene.hpp"

#include "content/timelines/boards/board_pieces.hpp"
#include "content/timelines/boards/hand_tray.hpp"
#include "content/timelines/boards/last_draw_endings.hpp"
#include "content/timelines/boards/last_draw_intro.hpp"
#include "content/timelines/boards/win_cutins.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr Point tableMiddle{620, 322};
constexpr Point candidatePitch{138, 150};
constexpr Point trayPlace{598, 536};

/// The night, Rumika and the table, in the mood of the moment.
Timeline background() {
  constexpr int failed = 3;
  constexpr int hit = 31;
  constexpr int gold = 51;
  constexpr int last = 80;
  constexpr Colour cold{0.5F, 0.55F, 0.66F};
  Timeline t(last);
  // Each mood runs from its label to the stop before the next one: waiting on 1 to 2, a miss on 3
  // to 30, a hit on 31 to 50 and gold on 51 to 80. A new mood needs its own stop, or it would run
  // on into the next.
  t.label("bi", failed).label("bo", hit).label("gold", gold).stopOn({2, hit - 1, gold - 1, last});

  // The night turns cold over the frames of a miss and jumps back to its own colours on the first
  // frame of a hit.
  addLastDrawNight(t).tint({{failed, palette::white}, {hit - 1, cold}, {hit, palette::white}});
  t.fill(gameArea, palette::gold).from(gold).fade({{gold, 0}, {last, 0.7}});
  const Layer& light = t.group().at(tableMiddle).additive();
  addRays(t, palette::sky, 1800).in(light).during(1, 2).scaled(3).faded(0.3F);
  // A heartbeat.
  t.picture("common/effects/glow")
      .in(light)
      .during(1, 2)
      .scaled(9, 6)
      .tinted(palette::lacquer)
      .fade({{0, 0.3}, {4, 1}, {12, 0.5}, {16, 0.9}, {56, 0.3, Ease::out}}, Clock::loop);
  addRays(t, palette::gold, 500).in(light).from(hit).scaled(4.4F).with(popIn(hit, 18));

  const Layer& rumika = t.group().at(138, 590).scaled(0.86F).with(bob(3));
  t.picture("portraits/rumika/bust").in(rumika).during(1, 2);
  t.picture("portraits/rumika/bustDeadpan")
      .in(rumika)
      .during(failed, hit - 1)
      .shiftY({{failed, 0}, {20, 18, Ease::out}});
  // Once the cut-in has her, she is not here as well.
  t.picture("portraits/rumika/bustShout")
      .in(rumika)
      .during(hit, gold - 1)
      .with(shake(hit, 8))
      .with(fadeOut(58, 8, Clock::entry));
  t.picture("lastdraw/words/prompt")
      .during(1, 2)
      .at(160, 222)
      .with(popIn(24, 12, Clock::entry))
      .with(bob(3, 70));
  // Sized from the candidates' pitch, 596 by 332, so it follows if the grid is spaced differently.
  t.panel("common/panels/night", Rect::centred(4 * candidatePitch.x + 44, 2 * candidatePitch.y + 32))
      .at(tableMiddle);
  return t;
}

Timeline counters() {
  Timeline t;
  addFramedPanel(t, "common/panels/lacquer", {-298, -62, 300, 124}, 0.7F);
  addFramedPanel(t, "common/panels/jade", {10, -62, 288, 124}, 0.7F);
  t.picture("lastdraw/words/chances").at(-198, 0);
  t.picture("lastdraw/words/winners").at(86, 0);
  t.clip("tumochancecountdis", goldDigits(1)).at(-62, 0).scaled(0.92F).with(pulse(0.08F, 56));
  t.clip("ataripaikazucountdis", goldDigits(1)).at(186, -4).scaled(0.7F);
  t.picture("battle/quota/slash").at(226, 10);
  t.clip("paikazucount", digits(1)).at(254, 14);
  return t;
}

Timeline counterPanel() {
  // Frame 1 holds the counters and frame 2 the title. The motions run on the entry clock, so they
  // replay on every change of frame, and the title fades away by itself while the still stays on
  // 2.
  Timeline t = Timeline::still(2);
  t.clip("naiyou", counters()).onFrame(1).with(slideIn(6, {0, -160}, 14, Clock::entry));
  t.picture("lastdraw/words/title")
      .onFrame(2)
      .scaled(0.72F)
      .with(popIn(1, 12, Clock::entry))
      .with(fadeOut(54, 10, Clock::entry));
  return t;
}

/// Lies over a turned candidate.
Timeline verdict() {
  Timeline t(20);
  // Frame 1 is no verdict. A miss plays from 2 to 12 and a hit from 13 to 20, with a stop at each
  // end.
  t.label("bf", 2).label("wf", 13).stopOn({1, 12, 20});
  t.picture("common/tiles/blank").during(2, 12).tinted(palette::night).fade({{2, 0}, {12, 0.5}});
  t.picture("lastdraw/words/miss").during(2, 12).at(0, 29).scaled(0.6F).turned(-6).with(stampIn(2, 4));
  t.picture("common/tiles/blank").from(13).tinted(palette::gold).fade({{13, 0.9}, {20, 0.2}});
  return t;
}

// Plays face down, then turning, then shown on 15, and from 16 on the glory of a hit. Candidates
// pop in two frames apart, starting on 6 for position 0 and on 20 for position 7.
Timeline candidate(int position) {
  constexpr float size = 1.66F;
  // The tile is squeezed to 4 percent of its width on this frame, and back and face change places
  // on it. Swapping them on another frame would let the change be seen.
  constexpr int edgeOn = 9;
  constexpr int shown = candidateShown;
  constexpr int hit = shown + 1;
  constexpr int last = candidateWins + 1;
  Timeline t = Timeline(last).sinkWhenHeld();

  const Layer& glory = t.group().from(hit).with(popIn(hit, 14));
  addRays(t, palette::gold, 200).in(glory).scaled(1.1F);
  const Layer& tile =
      t.group()
          .scaled(size)
          .with(popIn(6 + 2 * position, 12, Clock::entry))
          .stretchX({{2, 1}, {edgeOn, 0.04, Ease::in}, {shown, 1, Ease::out}})
          .zoom({{1, 1}, {edgeOn, 1.25, Ease::out}, {shown, 1, Ease::in}, {34, 1.16, Ease::elastic}});
  const Layer& back = t.group().in(tile).hiddenDuring(edgeOn, last).with(bob(1.5F, 90, position * 11));
  t.picture("common/tiles/back").in(back);
  // Undoes the scale of the tile's group, so the hint is drawn at its own size.
  t.clip("hintdis", Timeline::pictureSet("lastdraw/hints")).in(back).at(0, -4).scaled(1 / size);
  t.picture("common/tile-glows/halo").in(tile).from(hit);
  t.clip("p5", tileFace()).in(tile).hiddenDuring(1, edgeOn - 1);
  t.clip("pai", verdict()).in(tile);
  // The waves start on 16, 36 and 56 and are kept for 19 frames, so one is gone before the next
  // begins, and the last ends on 74, before the win on 79.
  for (const int frame : {hit, hit + 20, hit + 40}) {
    addShockWave(t, frame, 4).during(frame, frame + 18).tinted(palette::gold);
  }
  t.picture("lastdraw/words/hit").from(hit).at(0, 76).turned(-6).with(stampIn(hit + 4));
  // Measures 130 by 142 in a grid of 138 by 150, which leaves 8 between neighbours, so a touch
  // cannot fall on two candidates.
  t.touchArea(Rect::centred(candidatePitch.x - 8, candidatePitch.y - 8));
  return t;
}

Timeline candidates() {
  // Positions run left to right in two rows of four. Position 5 is in row 1, column 1, and so lies
  // at -69, 75 from the middle of the table.
  Timeline t;
  // The top row lies above the other, which the ribbon of a hit hangs over.
  for (int position = 7; position >= 0; --position) {
    const int row = position / 4;
    t.clip(numbered("p", position), candidate(position))
        .at((position % 4 - 1.5F) * candidatePitch.x, (row - 0.5F) * candidatePitch.y);
  }
  return t;
}

Timeline board() {
  Timeline t;
  t.clip("back", background());
  t.clip("aori", counterPanel()).at(tableMiddle.x, 82);
  t.clip("mochipais", handTray()).at(trayPlace);
  t.clip("kanpaidis", furoPanel()).at(trayPlace);
  t.clip("pais", candidates()).at(tableMiddle);
  // Lies above the table and hand but below the cut-in and the endings. It continues from the shut
  // doors on which the intro ends.
  t.clip(lastDrawDoorsOpening());
  t.clip("AGARIENSYUTU", tsumoCutin());
  t.clip("damedis", lastDrawFailure());
  t.clip("dougadis", videoOffer());
  return t;
}

}  // namespace

Timeline lastDrawScene() {
  Timeline t(lastDrawBoardFrame);
  // The intro and the board are on separate frames, so they are not shown together; going from 2
  // to 3 swaps shut doors for the same doors about to open.
  t.label("s2", 2);
  t.clip("intro", lastDrawIntro()).onFrame(2);
  t.clip("lasttumo3", board()).onFrame(lastDrawBoardFrame);
  return t;
}

}  // namespace rumika::timelines
