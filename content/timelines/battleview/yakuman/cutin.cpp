/*
 * Joins the seven shots into one film, under a letterbox and between two flashes of paper white
 * that cover the start and the return to the hand.
 */
#include "content/timelines/battleview/yakuman/cutin.hpp"

#include "content/timelines/battleview/yakuman/shots.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

/// The black bars of a wide screen.
void addLetterbox(Timeline& t) {
  constexpr float height = 30;
  for (const float side : {-1.0F, 1.0F}) {
    // The upper bar is the lower one flipped, which keeps the gold line on the inner edge of both.
    const Layer& bar = t.group()
                           .during(2, yakumanHandBack - 1)
                           .at(0, side < 0 ? height : gameArea.height - height)
                           .scaled(1, side)
                           .with(slideIn(2, {0, side * height}));
    t.fill({0, 0, gameArea.width, height}, palette::ink).in(bar);
    t.fill({0, 0, gameArea.width, 2}, palette::gold).in(bar);
  }
}

}  // namespace

// The soundtrack in content/audio/voice/accompaniments.txt is timed to these cuts.
Timeline yakumanCutin() {
  using namespace yakumanShots;
  Timeline t(yakumanHandBack + 14);
  t.fill(gameArea, palette::ink).during(2, yakumanHandBack - 1).opaque();
  int cut = yakumanFirstShot;
  for (const auto film : {order, cooking, resolve, rooftops, moonLeap, serving, finale}) {
    Timeline shot = film();
    // Read before `shot` is moved from. The lengths add up to 898, so the cuts run from 2 to
    // exactly `yakumanHandBack`; a shot that changes length breaks this.
    const int next = cut + shot.length();
    t.clip(std::move(shot)).during(cut, next - 1).at(gameArea.centre());
    cut = next;
  }
  addLetterbox(t);
  t.fill(gameArea, palette::paper).during(2, 10).with(fadeOut(2));
  // Fully white by 899, the flash hides the change to the hand and clears by 914, the film's end.
  t.fill(gameArea, palette::paper)
      .from(yakumanHandBack - 12)
      .with(fadeIn(yakumanHandBack - 12, 11))
      .with(fadeOut(yakumanHandBack, 14));
  return t;
}

}  // namespace rumika::timelines
