/*
 * Builds two presentations for skills: the opponent's cut-in and the banner for an activation.
 * Both lay their pictures on a gold-edged band that opens and closes by stretching. The cut-in is
 * made of three separate clips, backdrop, portrait and speech, which share the same closing frames
 * and so must be started in step to leave together. The activation banner is a single timeline in
 * which the effects gather around one moment of impact.
 */
#include "content/timelines/battleview/skill_cutin.hpp"

#include "content/timelines/common/cast.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

constexpr int cutinLeaves = 95;
// One frame longer than the hand-over, so that frame 105 is still inside the timelines and the
// band is flat on 106.
constexpr int cutinEnds = skillCutinHandsBack + 1;
constexpr Rect band{0, 170, 960, 290};

/// A band across the screen with gold edges, which opens like an eye and closes by frame `last`.
const Layer& addBand(Timeline& t, Rect area, Colour colour, int closes, int last) {
  const Layer& group = t.group()
                           .during(2, last)
                           .at(area.centre())
                           .stretchY({{1, 0}, {8, 1, Ease::out}, {closes, 1}, {last, 0, Ease::in}});
  // Each fill covers the middle of the one before, so the order makes the edges. At a height of
  // 290 the fills are 308, 301, 293 and 290 high, which leaves rims of 3.5 ink, 4 gold and 1.5 ink
  // on either side.
  t.fill(Rect::centred(area.width, area.height + 18), palette::ink).in(group);
  t.fill(Rect::centred(area.width, area.height + 11), palette::gold).in(group);
  t.fill(Rect::centred(area.width, area.height + 3), palette::ink).in(group);
  t.fill(Rect::centred(area.width, area.height), colour).in(group);
  return group;
}

Timeline backdrop() {
  constexpr Colour violet = Colour::hex(0xb060e8);
  Timeline run(cutinEnds);
  run.fill(gameArea, palette::ink).from(2).fade({{1, 0}, {8, 0.5}, {cutinLeaves, 0.5}, {cutinEnds, 0}});
  const Layer& open = addBand(run, band, Colour::hex(0x341a54), cutinLeaves + 2, cutinEnds);
  const Rect inside = Rect::centred(band.width, band.height);
  // The clip keeps the enlarged rays and the streaks from spilling over the gold edges.
  const Layer& light = run.group().in(open).clippedTo(inside);
  addRays(run, violet, -700).in(light).at(250, 0).scaled(3);
  run.clip(speedLines(inside, 11, 26)).in(light).tinted(violet).faded(0.5F);
  run.picture("skillcutin/parts/warning")
      .from(2)
      .at(170, band.y - 4)
      .with(slideIn(6, {-320, 0}))
      .with(slideOut(cutinLeaves - 2, {-320, 0}, 8));

  // Frame 1 is blank, so the run shows nothing until the clip is sent to frame 2.
  Timeline t = Timeline::still(2);
  t.clip("dd", run).onFrame(2);
  return t;
}

Timeline portrait() {
  Timeline busts = Timeline::still(opponentNames.size());
  for (int frame = 1; frame <= busts.length(); ++frame) {
    busts.picture(portraitOf(frame - 1, "bust")).onFrame(frame);
  }

  Timeline t(cutinEnds);
  // The clip cuts the bust at the foot of the band but leaves the space above open, so the head
  // can rise over the upper edge. It sweeps in from 520 to the right, drifts 22 to the left while
  // it stands, and leaves to the right by frame 100.
  t.clip("pp", busts)
      .from(2)
      .at(730, band.bottom() + 4)
      .scaled(1.12F)
      .clippedTo({0, 0, band.width, band.bottom()})
      .shiftX({{skillCutinSweep - 1, 520},
               {15, 0, Ease::back},
               {cutinLeaves - 3, -22},
               {cutinLeaves + 5, 560, Ease::in}});
  t.clip("ss", Timeline::pictureSet("skillcutin/arts"))
      .from(2)
      .at(270, band.bottom() - 62)
      .turned(-3)
      .with(stampIn(40))
      .with(shake(46, 6))
      .with(slideOut(cutinLeaves - 3, {-520, 0}, 8));
  return t;
}

Timeline speech() {
  Timeline run(cutinEnds);
  // The run waits on its blank first frame until it is played.
  run.stopOn({1});
  const Layer& balloon =
      run.group().from(2).at(266, band.y + 98).with(popIn(13)).with(popOut(cutinLeaves - 5)).with(bob(2, 50));
  run.picture("skillcutin/parts/balloon").in(balloon);
  run.clip("line", Timeline::pictureSet("skillcutin/lines")).in(balloon);

  // The first two frames hold no speech; the remaining ones, from 3 on, are as many as the
  // opponents.
  Timeline t = Timeline::still(opponentNames.size() + 2);
  t.clip("ss", run).from(3);
  return t;
}

}  // namespace

Timeline skillCutin() {
  Timeline t;
  t.clip("cutback", backdrop());
  t.clip("jinbutucutin", portrait());
  t.clip("serifudis", speech());
  return t;
}

Timeline activationBanner() {
  constexpr Rect strip{0, 226, 960, 132};
  constexpr int impact = 9;
  constexpr int handsBack = activationBannerHandsBack;
  Timeline t(handsBack + 1);
  t.touchArea(gameArea).during(2, handsBack - 1);
  const Layer& open = addBand(t, strip, Colour::hex(0x8f1f22), handsBack - 7, handsBack);
  // The negative period sends the streaks to the right, the way the words leave.
  t.clip(speedLines(Rect::centred(strip.width, strip.height), 11, -26))
      .in(open)
      .tinted(palette::gold)
      .faded(0.5F);

  const Layer& words = t.group()
                           .during(2, handsBack)
                           .at(strip.centre())
                           .with(shake(impact, 7))
                           .with(slideOut(handsBack - 8, {760, 0}, 7));
  addShockWave(t, impact, 7).in(words).tinted(palette::gold);
  for (const float side : {-1.0F, 1.0F}) {
    t.picture("common/effects/swirl")
        .in(words)
        .at(side * 300, 0)
        .scaled(0.7F)
        .tinted(palette::gold)
        .spin(side < 0 ? 50 : -50)
        .with(popIn(impact));
  }
  // The stamp starts on 3 and takes 6 frames, so it lands on 9, just when the shake, the shock
  // wave and the swirls begin.
  t.picture("skillcutin/parts/activate").in(words).at(12, -4).with(stampIn(3, impact - 3));
  return t;
}

}  // namespace rumika::timelines
