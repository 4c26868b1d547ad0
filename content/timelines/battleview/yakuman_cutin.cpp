/*
 * Builds a 916-frame timeline in which an opaque night fill, fireworks and a pulsing title picture
 * share frames 2 to 899, leaving frame 1 and the tail empty.
 */
#include "content/timelines/battleview/yakuman_cutin.hpp"

#include "content/timelines/battleview/spectacle.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {

Timeline yakumanCutin() {
  Timeline t(916);
  t.fill(gameArea, palette::night).during(2, 899).opaque();
  t.clip(fireworks({0, 80, 960, 400}, 8)).during(2, 899);
  t.picture("win/titles/7").during(2, 899).at(gameArea.centre()).scaled(2).with(pulse());
  return t;
}

}  // namespace rumika::timelines
