/*
 * Builds the two full-screen cut-ins for a win, by ron and by tsumo. Both describe their word,
 * band and frames in a Cutin and let addCutin assemble rays, band, portrait, word and flash around
 * the impact frame. The callers add the shade, the skip control and the "stoppoint" label. They
 * end differently: ron stops once its wait is over, while tsumo has further frames in which it
 * fades.
 */
#include "content/timelines/boards/win_cutins.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr float slant = -7;
constexpr Point wordPlace{680, 254};

struct Cutin {
  const char* word;
  const char* band;
  int impact;  ///< The frame on which the word lands.
  int last;
};

/// A gold-edged band across the screen, with the wind rushing along it.
void addBand(Timeline& t, const Layer& scene, const char* picture) {
  // The clouds and speed lines lie inside this turned group, so their plain x movement runs along
  // the slant. The negative period sends the lines to the right.
  const Layer& band = t.group().in(scene).at(480, 290).turned(slant).stretchY({{2, 0.1}, {9, 1, Ease::back}});
  t.picture(picture).in(band).scaled(40, 1);
  t.clip(speedLines(Rect::centred(1120, 276), 12, -28)).in(band).faded(0.4F);
  for (const float side : {-1.0F, 1.0F}) {
    t.picture("common/effects/cloud")
        .in(band)
        .at(side > 0 ? 430 : 60, side * 170)
        .with(slideIn(4, {side * 700, 0}, 16))
        .sway(Channel::x, -10, 10, 150);
  }
}

/// Stars burst from the word as it lands, and glints stay around it.
void addSparkles(Timeline& t, const Layer& word, int impact) {
  for (int index = 0; index < 12; ++index) {
    // Turning a group for each spoke makes its x axis point outwards, so the star and the glint
    // need only an x distance. Spokes stand 30 degrees apart, starting at 8.
    const Layer& spoke = t.group().in(word).turned(index * 30.0F + 8);
    // The remainder varies the reach without a pattern that shows: index 2 gives 250 + 74 = 324,
    // and index 3 gives 250 + 1 = 251.
    const float reach = 250 + index * 37 % 110;
    // The zoom is 0 until the frame before impact, which keeps the star unseen while the word is
    // still on its way.
    t.picture("common/effects/star")
        .in(spoke)
        .shiftX({{impact, 60}, {impact + 26, reach + 120, Ease::out}})
        .zoom({{impact - 1, 0}, {impact, 1.3}, {impact + 28, 0, Ease::in}})
        .spin(50);
    t.picture("common/effects/spark")
        .in(spoke)
        .at(reach - 60, 0)
        .with(fadeIn(impact + 8))
        .sway(Channel::zoom, 0, 0.9F, 56, index * 23);
  }
}

/// Rumika punches her call across the screen. Returns the group of it all.
Layer& addCutin(Timeline& t, const Cutin& cutin) {
  // The group is shown from frame 2 through the cut-in's last, and what a caller adds to it
  // afterwards, such as tsumo's fade, covers the whole picture.
  Layer& scene = t.group().during(2, cutin.last).with(shake(cutin.impact, 14));
  addRays(t, palette::gold, 900).in(scene).at(wordPlace).scaled(4).with(popIn(cutin.impact));
  addBand(t, scene, cutin.band);

  const Layer& word = t.group().in(scene).at(wordPlace).turned(slant);
  t.picture("common/effects/glow")
      .in(word)
      .scaled(5, 3)
      .tinted(palette::gold)
      .additive()
      .with(popIn(cutin.impact));
  t.picture("portraits/rumika/bustShout")
      .in(scene)
      .at(214, 600)
      .scaled(1.42F)
      .shiftX({{2, -420}, {cutin.impact + 6, 0, Ease::back}})
      .with(bob(4, 90));
  addShockWave(t, cutin.impact, 9).in(word);
  addSparkles(t, word, cutin.impact);
  // The stamp starts on frame 2 and takes impact - 2 frames, so that it ends on the impact: 2 + 5
  // = 7 for ron. The impact therefore has to be later than frame 2.
  t.picture(cutin.word).in(word).with(stampIn(2, cutin.impact - 2)).with(pulse(0.03F));
  addFlash(t, cutin.impact, 8, 0.55F);
  return scene;
}

}  // namespace

Timeline ronCutin() {
  constexpr int waiting = ronWaiting;
  Timeline t(waiting + 1);
  t.label("stoppoint", waiting + 1);
  addShade(t, 2, waiting, 0.86F).with(fadeIn(2, 4));
  addCutin(t, {"cutins/shouts/ron", "cutins/bands/lacquer", ronImpact, waiting});
  t.clip("skipbtn", skipControl(SkipHint::goOn)).during(ronSkippable, waiting);
  return t;
}

Timeline tsumoCutin() {
  constexpr int waiting = tsumoWaiting;
  constexpr int last = 64;
  Timeline t(last);
  t.label("stoppoint", waiting + 1);
  // Shade and scene fade together from frame 50 over 14 frames, ending on 64, the timeline's last.
  addShade(t, 2, last, 1.0F).with(fadeIn(2, 4)).with(fadeOut(waiting + 1, 14));
  const Layer& scene = addCutin(t, {"cutins/shouts/tsumo", "cutins/bands/jade", tsumoImpact, last})
                           .with(fadeOut(waiting + 1, 14));
  // The marks belong to the scene and not to the word's group, so they take the slant for
  // themselves.
  t.clip("exdis", Timeline::pictureSet("cutins/marks"))
      .in(scene)
      .at(640, 468)
      .turned(slant)
      .with(stampIn(16));
  t.clip("skbtn", skipControl(SkipHint::goOn)).during(2, waiting);
  return t;
}

}  // namespace rumika::timelines
