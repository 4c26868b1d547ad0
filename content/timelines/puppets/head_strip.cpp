#include <algorithm>
#include <utility>

#include "content/timelines/puppets/look_up.hpp"
#include "content/timelines/puppets/strips.hpp"

namespace rumika::puppet {
namespace {

struct Carriage {
  Label label;
  float tilt;
  float wind;  ///< How far a ribbon is blown back.
  Ease ease = Ease::back;
  float pitch = 0;  ///< How far the features slide down the face as it turns to the ground.
};

constexpr Carriage carriages[] = {
    {"level", 0, 6},
    {"proud", -7, 14},
    {"poised", -5, 48},
    {"tilted", 7, -4},
    {"lowered", 11, -12},
    {"bowed", 2, -8, Ease::inOut, 7},
    {"kibari", -3, 58},
    {"rushing", 3, 96, Ease::out},
    {"yarare", -10, -24, Ease::elastic},
};

constexpr int swingFrames = 24;

/// A timeline that plays from each label to a stop.
Timeline swings(Labels labels) {
  Timeline t(swingFrames * static_cast<int>(labels.size()));
  int last = 0;
  for (const Label label : labels) {
    t.label(label, last + 1);
    last += swingFrames;
    t.stopOn({last});
  }
  return t;
}

/// Turns to `share` of each carriage's `angle`, starting `lag` degrees short of it.
Keyframes swingKeys(Labels labels, float Carriage::*angle, float share, float lag) {
  Keyframes keys;
  int last = 0;
  for (const Label label : labels) {
    const Carriage& carriage = lookUp(carriages, label);
    keys.emplace_back(last + 1, (carriage.*angle / 2 + lag) * share, Ease::jump);
    last += swingFrames;
    keys.emplace_back(last, carriage.*angle * share, carriage.ease);
  }
  return keys;
}

/// The root takes half of the wind and the other links share the rest. Each flutters a little after the one
/// before, so a wave runs down.
void addTrails(Timeline& t, const Layer& carrier, const Rig& rig, Trail::Anchor anchor, Labels labels) {
  for (const Trail& trail : rig.trails) {
    if (trail.anchor != anchor) continue;
    const Layer* joint = &t.group().in(carrier).at(trail.root).turned(trail.angle);
    const auto links = static_cast<float>(trail.links.size());
    float share = trail.give / std::min(links, 2.0F);
    const float flutter = 3 + 6 * trail.give;
    const int lag = trail.links.size() > 2 ? 9 : 15;
    float reach = 0;
    int phase = static_cast<int>(trail.root.x);
    for (const std::string_view link : trail.links) {
      joint = &t.picture(rig.picture(link))
                   .in(*joint)
                   .at(0, std::exchange(reach, trail.linkLength))
                   .turn(swingKeys(labels, &Carriage::wind, share, -12))
                   .sway(Channel::turn, -flutter * trail.give, flutter * trail.give, 76, phase -= lag);
      share = trail.give / 2 / std::max(links - 1, 1.0F);
    }
  }
}

}  // namespace

Timeline headStrip(const Rig& rig, Labels labels, FaceStrips face) {
  Timeline t = swings(labels);
  const Layer& head = t.group().turn(swingKeys(labels, &Carriage::tilt, 1, 3));
  addTrails(t, head, rig, Trail::Anchor::behindHead, labels);
  t.picture(rig.picture("head")).in(head);
  const Layer& features = t.group().in(head).shiftY(swingKeys(labels, &Carriage::pitch, 1, 0));
  t.clip("yum", std::move(face.yum)).in(features);
  t.clip("eye", std::move(face.eye)).in(features);
  t.clip("kuchi", std::move(face.kuchi)).in(head).shiftY(swingKeys(labels, &Carriage::pitch, 0.4F, 0));
  t.clip("drawing", std::move(face.drawing)).in(head);
  if (rig.fringe) t.picture(rig.picture("fringe")).in(head);
  t.clip("mayu", std::move(face.mayu)).in(features);
  t.clip("ase", std::move(face.ase)).in(features);
  addTrails(t, head, rig, Trail::Anchor::onHead, labels);
  return t;
}

Timeline tailStrip(const Rig& rig, Labels labels) {
  Timeline t = swings(labels);
  addTrails(t, t.group(), rig, Trail::Anchor::back, labels);
  return t;
}

}  // namespace rumika::puppet
