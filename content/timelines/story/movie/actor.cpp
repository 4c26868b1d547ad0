/*
 * Assembles a puppet's parts into one figure, with a single look for each part. The hips carry the
 * legs and the trunk, and the trunk carries the tail, torso, head and arms, so that leaning and
 * breathing move the upper body and leave the legs alone. Running replaces the leg strips with
 * jointed legs that loop on `stride`, and the bobbing hips, the right arm and the box keep time
 * with them.
 */
#include "content/timelines/story/movie/actor.hpp"

#include "content/timelines/puppets/marks.hpp"
#include "content/timelines/puppets/strips.hpp"

namespace rumika::movie {
namespace {

using puppet::Label;
using puppet::Rig;

constexpr int stride = 20;

/// The labels of a strip that has one look.
std::array<Label, 1> only(Label label) {
  return {label.empty() ? "none" : label};
}

Timeline mouth(const Rig& rig, Label shape, int talkingTicks) {
  Timeline t(talkingTicks + 1);
  t.stopOn({t.length()});
  Layer& held = t.picture(rig.picture(shape, "kuchi"));
  // The open mouth replaces the held shape for a few frames in each syllable. The bound keeps the
  // last one clear of the end, so the mouth stops in its own shape; with 0 talking ticks there is
  // one frame and no syllable.
  for (int tick = puppet::syllableFrames / 2; tick + 4 < talkingTicks; tick += puppet::syllableFrames) {
    held.hiddenDuring(tick, tick + 4);
    t.picture(rig.picture("ajar", "kuchi")).during(tick, tick + 4);
  }
  return t;
}

Timeline head(const Rig& rig, const Acting& acting) {
  const puppet::Face& face = acting.parts.face;
  return headStrip(
      rig, only(acting.parts.atama),
      {pictureStrip(rig, "mayu", only(face.mayu)), eyeStrip(rig, only(face.eye)),
       mouth(rig, face.kuchi, acting.talkingTicks), pictureStrip(rig, "parts", only(face.yum)),
       puppet::sweatStrip(only(face.ase)), pictureStrip(rig, "parts", only(acting.parts.drawing))});
}

/// The knee folds while the leg swings forward, and straightens as it reaches for the ground.
void addRunningLeg(Timeline& t, const Layer& hips, const Rig& rig, float x, int phase) {
  // The keys fall on frames 0, 5, 12 and 20, and the loop ends on the 40 it began with, so that it
  // repeats without a jerk.
  const Keyframes fold{{0, 40}, {stride / 4, 110, Ease::out}, {stride * 3 / 5, 8, Ease::inOut}, {stride, 40}};
  const Layer& thigh =
      t.picture(rig.picture("thigh")).in(hips).at(x, 0).sway(Channel::turn, 52, -78, stride, phase);
  const Layer& knee = t.group().in(thigh).at(0, rig.thigh).animate({Channel::turn, Clock::loop, fold, phase});
  t.picture(rig.picture("shoe")).in(knee).at(0, rig.shin);
  t.picture(rig.picture("shin")).in(knee);
}

void addLegs(Timeline& t, const Layer& hips, const Rig& rig, const Acting& acting) {
  if (acting.running) {
    addRunningLeg(t, hips, rig, rig.hipSpread / 2, 0);
    addRunningLeg(t, hips, rig, -rig.hipSpread / 2, stride / 2);
  } else {
    t.clip(legStrip(rig, 1, only(acting.parts.feet.right))).in(hips).at(rig.hipSpread, 0);
    t.clip(legStrip(rig, -1, only(acting.parts.feet.left))).in(hips).at(-rig.hipSpread, 0);
  }
}

void addArms(Timeline& t, const Layer& trunk, const Rig& rig, const Acting& acting) {
  Layer& right = t.clip(armStrip(rig, only(acting.parts.arms.right))).in(trunk).at(rig.shoulder);
  if (acting.running) right.sway(Channel::turn, -16, 34, stride);

  const Point shoulder{-rig.shoulder.x, rig.shoulder.y};
  if (acting.carrying) {
    // Where a straight arm held out backwards would end, and 8 further on. It comes from the rig
    // alone, so with another look of the arm the box would not be at the hand.
    const Point hand = shoulder + Point{-rig.upperArm - rig.forearm - 8, 0};
    t.picture("rumika/box").in(trunk).at(hand).scaled(0.8F).turned(24).sway(Channel::turn, -8, 8, stride);
  }
  t.clip(armStrip(rig, only(acting.parts.arms.left))).in(trunk).at(shoulder).mirrored();
}

}  // namespace

Timeline actor(const puppet::Design& design, const Acting& acting) {
  const Rig& rig = design.rig;
  Timeline t;
  Layer& hips = t.group().at(0, -rig.hipHeight);
  Layer& trunk = t.group().in(hips).sway(Channel::stretchY, 0.985F, 1.02F, 46);
  if (acting.running) {
    // Two bobs in a stride, one for the step of each leg.
    hips.sway(Channel::y, -10, 2, stride / 2);
    trunk.turned(12);
  }
  t.clip(tailStrip(rig, only(acting.parts.atama))).in(trunk);
  addLegs(t, hips, rig, acting);
  t.picture(rig.picture("torso")).in(trunk);
  // The head turns back 10 of the trunk's 12 degrees, so that a runner looks ahead and not at the
  // ground.
  t.clip(head(rig, acting)).in(trunk).at(rig.neck).turned(acting.running ? -10 : 0);
  addArms(t, trunk, rig, acting);
  if (!acting.parts.frontparts.empty()) {
    puppet::addOverlay(acting.parts.frontparts, t, t.group().in(trunk).at(rig.neck));
  }
  return t;
}

}  // namespace rumika::movie
