/*
 * Builds a jointed figure's timeline by turning a body's postures into keys and hanging a named
 * clip for each part on nested layers. The looks of the rest parts, the poses and the changes are
 * gathered first, since the part strips are made from those lists. Layers then nest from ground to
 * air to hips to trunk to shoulders, so moving one carries what hangs from it. What is added later
 * lies over what came before, which fixes the order of tail, legs, torso, head and arms.
 */
#include "content/timelines/puppets/figure.hpp"

#include <algorithm>
#include <utility>

#include "content/timelines/common/motions.hpp"
#include "content/timelines/puppets/marks.hpp"
#include "content/timelines/puppets/strips.hpp"

namespace rumika::puppet {
namespace {

// The trunk's sway takes this long and the head's turn twice as long, so the two fall into step
// again after 240.
constexpr int breath = 120;

/// The labels that each part is ever given, in the order of their first use.
struct Repertoire {
  std::vector<Label> mayu, eye, kuchi, yum, ase, atama, sippo, frontparts, Larm, Rarm, Lfoot, Rfoot;

  // Empty and known labels are skipped, so adding the same parts twice changes nothing. Parts
  // without a tail label lend their head label to the tail; both strips look their labels up in
  // the same table of carriages.
  void add(const Parts& parts) {
    const std::pair<std::vector<Label>&, Label> uses[] = {
        {mayu, parts.face.mayu},        {eye, parts.face.eye},
        {kuchi, parts.face.kuchi},      {yum, parts.face.yum},
        {ase, parts.face.ase},          {atama, parts.atama},
        {frontparts, parts.frontparts}, {sippo, parts.sippo.empty() ? parts.atama : parts.sippo},
        {Larm, parts.arms.left},        {Rarm, parts.arms.right},
        {Lfoot, parts.feet.left},       {Rfoot, parts.feet.right}};
    for (const auto& [known, label] : uses) {
      if (!label.empty() && std::find(known.begin(), known.end(), label) == known.end()) {
        known.push_back(label);
      }
    }
  }
};

/// One quantity of every posture, over the whole timeline. A segment cuts to its first posture.
template <typename Quantity>
Keyframes keysOf(const Body& body, Quantity quantity) {
  Keyframes keys;
  for (const Segment& segment : body.segments) {
    for (const Posture& posture : segment.postures) {
      // A posture at tick 0 jumps whatever its own ease is, so nothing glides over from the
      // segment before. Ticks count from the segment's first frame: tick 6 of a segment that
      // starts at 211 lands on frame 217.
      const Keyframe key{segment.first + posture.tick, std::invoke(quantity, posture),
                         posture.tick == 0 ? Ease::jump : posture.ease};
      // Every draw searches these keys, and most postures leave most quantities alone.
      const bool flat =
          keys.size() > 1 && keys.back().value == key.value && keys.end()[-2].value == key.value;
      // Of three equal keys the middle one goes. Values 0, 0, 0, 5 leave 0, 0, 5, and the rise
      // still begins at the third posture.
      if (flat) keys.pop_back();
      keys.push_back(key);
    }
  }
  return keys;
}

Timeline labelled(const Body& body) {
  // The last segment's end is the length of the timeline, so a body needs at least one segment and
  // the one that ends latest must come last.
  Timeline t(body.segments.back().last);
  for (const Segment& segment : body.segments) {
    t.label(segment.label, segment.first);
    if (segment.loop.empty()) t.stopOn({segment.last});
  }
  for (const InnerLabel& inner : body.innerLabels) t.label(inner.label, inner.frame);
  if (body.segments.front().first > 1) t.stopOn({1});
  return t;
}

/// Adds the shadow and what stands behind the figure, and returns the hips, which carry everything else.
const Layer& addHips(Timeline& t, const Rig& rig, const Body& body) {
  // Only sideways movement and fading belong to the ground. Height is applied further in, so the
  // shadow stays down when the figure leaps.
  const Layer& ground = t.group().shiftX(keysOf(body, &Posture::x)).fade(keysOf(body, &Posture::alpha));
  t.picture(rig.picture("shadow")).in(ground).zoom(keysOf(body, [](const Posture& posture) {
    return posture.size * std::clamp(1 + posture.y / 300, 0.3F, 1.0F);
  }));
  for (const Segment& segment : body.segments) {
    if (segment.behind) segment.behind(t, t.group().in(ground).during(segment.first, segment.last));
  }
  // Width is divided by the squash and height multiplied by it, which keeps the area: a squash of
  // 1.25 at size 1 gives 0.8 by 1.25.
  Layer& air =
      t.group()
          .in(ground)
          .at(0, -rig.hover)
          .shiftY(keysOf(body, &Posture::y))
          .stretchX(keysOf(body, [](const Posture& posture) { return posture.size / posture.squash; }))
          .stretchY(keysOf(body, [](const Posture& posture) { return posture.size * posture.squash; }));
  if (rig.hover > 0) air.with(timelines::bob(rig.hover / 2, 150));
  // The origin is put at the hips before the turn, so a spin goes round them and not round the
  // feet.
  return t.group().in(air).at(0, -rig.hipHeight).turn(keysOf(body, &Posture::spin));
}

/// The legs give way beneath a crouch, so that the feet never slide.
void addLegs(Timeline& t, const Layer& hips, const Rig& rig, const Body& body, const Repertoire& looks) {
  // The trunk sinks by the same crouch, so hips and legs stay joined. With hips 71 high, a crouch
  // of 14.2 shortens the legs to 0.8 of their height. The hip height must not be zero.
  const auto height = [&](const Posture& posture) { return 1 - posture.crouch / rig.hipHeight; };
  Layer& soles = t.group().in(hips).at(0, rig.hipHeight);
  if (rig.thigh > 0) {
    soles.stretchY(keysOf(body, height));
  } else {
    t.picture(rig.picture("stand")).in(soles);
  }
  // The soles' origin is at foot level, so the stretch leaves that level in place; the legs start
  // one hip height above it.
  t.clip("Rfoot", legStrip(rig, 1, looks.Rfoot)).in(soles).at(rig.hipSpread, -rig.hipHeight);
  t.clip("Lfoot", legStrip(rig, -1, looks.Lfoot)).in(soles).at(-rig.hipSpread, -rig.hipHeight);
}

/// An overlay of the shared table, or one that holds the arms, around the neck.
void addFrontparts(const Rig& rig, Label label, Timeline& t, const Layer& neck) {
  const auto held = std::find_if(rig.heldArms.begin(), rig.heldArms.end(),
                                 [&](const HeldArms& arms) { return arms.label == label; });
  if (held == rig.heldArms.end()) {
    addOverlay(label, t, neck);
    return;
  }
  // The carrier's origin is the neck, so points that the rig measures from the hips have the neck
  // taken off: a neck at {1, -66} puts the hips at {-1, 66}.
  const Point hips = Point{} - rig.neck;
  for (const auto& [side, step] : {std::pair{-1.0F, held->legs.left}, {1.0F, held->legs.right}}) {
    if (step.empty()) continue;
    addStillLeg(rig, side, step, t, t.group().in(neck).at(hips.x + side * rig.hipSpread, hips.y));
  }
  if (!held->legs.left.empty() || !held->legs.right.empty()) {
    // The overlay lies over the whole body, so the lap is drawn again to hide where the legs join it.
    const Layer& lap = t.group().in(neck).at(hips).clippedTo({hips.x - 60, hips.y - 24, 120, 60});
    t.picture(rig.picture("torso")).in(lap);
  }
  const Point right = rig.shoulder - rig.neck;
  if (!held->arms.right.empty()) addStillArm(rig, held->arms.right, t, t.group().in(neck).at(right));
  if (!held->arms.left.empty()) {
    addStillArm(rig, held->arms.left, t,
                t.group().in(neck).at(-rig.shoulder.x - rig.neck.x, right.y).mirrored());
  }
  if (!held->mark.empty()) addOverlay(held->mark, t, neck);
}

}  // namespace

Timeline figure(const Rig& rig, const Body& body, std::span<const Pose> poses) {
  // The rest parts come first because the head and tail strips lay labels out in the order given,
  // which puts the rest look on their first frame.
  Repertoire looks;
  looks.add(rig.rest);
  for (const Pose& pose : poses) looks.add(pose.parts);
  for (const Change& change : body.changes) looks.add(change.parts);

  Timeline t = labelled(body);
  const Layer& hips = addHips(t, rig, body);
  const Layer& trunk =
      t.group()
          .in(hips)
          .shiftY(keysOf(body, &Posture::crouch))
          .turn(keysOf(body, &Posture::lean))
          .stretchY(keysOf(body, [](const Posture& posture) { return 1 - posture.stoop / 8; }))
          .sway(Channel::stretchY, 0.99F, 1.015F, breath);
  t.clip("sippo", tailStrip(rig, looks.sippo)).in(trunk);
  addLegs(t, hips, rig, body, looks);
  t.picture(rig.picture("torso")).in(trunk);

  FaceStrips face{pictureStrip(rig, "mayu", looks.mayu),
                  eyeStrip(rig, looks.eye),
                  mouthStrip(rig.group + "/kuchi", looks.kuchi),
                  pictureStrip(rig, "parts", looks.yum),
                  sweatStrip(looks.ase),
                  pictureStrip(rig, "parts", rig.drawings)};
  // A forward nod also lowers the head by half its degrees, so 10 gives 5, while a backward one
  // adds nothing. A full stoop lowers it by 19 more, beyond what the shorter trunk takes away.
  t.clip("atama", headStrip(rig, looks.atama, std::move(face)))
      .in(trunk)
      .at(rig.neck)
      .turn(keysOf(body, &Posture::nod))
      .shiftY(keysOf(
          body, [](const Posture& posture) { return std::max(0.0F, posture.nod / 2) + 19 * posture.stoop; }))
      .sway(Channel::turn, -1.2F, 1.2F, 2 * breath);
  const Layer& shoulders =
      t.group().in(trunk).shiftY(keysOf(body, [](const Posture& posture) { return 10 * posture.stoop; }));
  t.clip("Rarm", armStrip(rig, looks.Rarm)).in(shoulders).at(rig.shoulder);
  // The left arm comes from the same kind of strip as the right, mirrored at the opposite
  // shoulder.
  t.clip("Larm", armStrip(rig, looks.Larm)).in(shoulders).at(-rig.shoulder.x, rig.shoulder.y).mirrored();
  const auto overlay = [&](Label label, Timeline& t, const Layer& neck) {
    addFrontparts(rig, label, t, neck);
  };
  t.clip("frontparts", strip(looks.frontparts, overlay)).in(shoulders).at(rig.neck);
  return t;
}

}  // namespace rumika::puppet
