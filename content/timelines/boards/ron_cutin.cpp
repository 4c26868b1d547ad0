/*
 * Builds the cut-in for a ron: a shade falls, a brush stroke sweeps in, and the word is stamped on
 * it amid rays, a ring and a shake. Frame 1 and the stop point on 41 are empty, so the picture is
 * gone when the timeline ends.
 */
#include "content/timelines/boards/ron_cutin.hpp"

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {

Timeline ronCutin() {
  // The stamp starts on frame 2 and takes `impact - 2` frames, so it lands on 7, just as the rays,
  // ring and shake begin.
  constexpr int impact = 7;
  constexpr int waiting = 40;
  Timeline t(41);
  t.label("stoppoint", 41);

  addShade(t, 2, waiting).with(fadeIn(2, 4));
  const Layer& scene = t.group().during(2, waiting).at(gameArea.centre()).with(shake(impact, 14));
  t.picture("common/effects/rays")
      .in(scene)
      .scaled(3)
      .tinted(palette::gold)
      .additive()
      .spin(900)
      .with(popIn(impact));
  t.picture("common/effects/brush")
      .in(scene)
      .scaled(2.3F, 2.6F)
      .turned(-7)
      .tinted(palette::lacquer)
      .with(slideIn(2, {-1100, 135}, 6));
  t.picture("common/effects/ring").in(scene).additive().with(ripple(impact, 8));
  t.picture("cutins/ron").in(scene).turned(-7).with(stampIn(2, impact - 2)).with(pulse(0.03F));
  t.clip("skipbtn", skipControl(SkipHint::goOn)).during(20, waiting);
  return t;
}

}  // namespace rumika::timelines
