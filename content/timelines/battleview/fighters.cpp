#include "content/timelines/battleview/fighters.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/common/cast.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/puppets/models.hpp"

namespace rumika::timelines {
namespace {

/// The number jumps on the ground before the fighter, clear of the blow and of the next hand's banner, and
/// floats off before the next hand deals into the tray beneath it, about 27 ticks after the blow.
Timeline damagePopup(Colour burst) {
  constexpr int last = 27;
  constexpr int leaves = last - 8;
  Timeline t(last);
  t.stopOn({1});
  // Hidden rather than absent at rest, since the number is written before the pop-up plays.
  const Layer& popup =
      t.group()
          .hiddenDuring(1, 1)
          .shiftY({{2, 6}, {7, -22, Ease::out}, {16, 0, Ease::bounce}, {leaves, 0}, {last, -34, Ease::in}})
          .with(fadeOut(leaves, last - leaves));
  t.picture("common/effects/burst")
      .in(popup)
      .scaled(1.24F, 0.46F)
      .tinted(burst)
      .with(popIn(2, 6))
      .with(pulse(0.05F, 14));
  t.clip("ruadamagecountdis", goldDigits(5))
      .in(popup)
      .scaled(0.52F)
      .turned(-4)
      .zoom({{2, 0.4}, {7, 1.3, Ease::out}, {14, 1, Ease::back}});
  return t;
}

}  // namespace

Timeline fighters() {
  constexpr Point landing = layout::heroineFeet + Point{0, 40};
  Timeline t = Timeline::still(opponentNames.size());
  for (int frame = 1; frame <= t.length(); ++frame) {
    addHaze(t, t.group().onFrame(frame), frame - 1, layout::heroineFeet);
    t.clip("SDteki" + std::to_string(frame), opponentModel(frame - 1))
        .onFrame(frame)
        .at(layout::opponentFeet);
  }
  t.clip("SDrua", heroineModel()).at(layout::heroineFeet);
  t.clip("ruadamagedis", damagePopup(Colour::hex(0x6a3fb0))).at(landing);
  t.clip("tekidamagedis", damagePopup(palette::lacquer)).at(layout::mirrored(landing));
  return t;
}

}  // namespace rumika::timelines
