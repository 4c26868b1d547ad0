#include "content/timelines/battleview/yakuman/dragon.hpp"

#include <algorithm>

namespace rumika::timelines {
namespace {

constexpr int links = 42;
/// Ticks by which each link trails the one before it.
constexpr int lag = 3;
constexpr int period = 72;

/// A place on the wave that runs down the body, turned to lie along it.
Layer& addJoint(Timeline& t, int link, float bend = 35) {
  return t.group()
      .at(-link * lag * dragonSpeed, 0)
      .sway(Channel::y, -60, 60, period, -link * lag)
      .sway(Channel::turn, -bend, bend, period, period / 4 - link * lag);
}

}  // namespace

Timeline dragon() {
  Timeline t;
  const Layer& tip = addJoint(t, links);
  t.picture("dragon/parts/tail").in(tip);
  for (int link = links; link > 0; --link) {
    const Layer& joint = addJoint(t, link);
    t.picture("dragon/parts/link").in(joint).scaled(1, std::min(1.0F, 0.42F + 0.045F * (links - link)));
  }
  for (const int link : {8, 26}) {
    const Layer& joint = addJoint(t, link);
    t.picture("dragon/parts/claw").in(joint).at(0, 8).sway(Channel::turn, -30, 24, period / 2, link);
  }
  const Layer& neck = addJoint(t, 0, 18);
  t.picture("dragon/parts/head").in(neck).at(10, 0);
  return t;
}

}  // namespace rumika::timelines
