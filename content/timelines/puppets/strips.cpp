/*
 * Builds the timelines from which a figure is put together, one for each part, where a label marks
 * the frames of one look. Plain parts go through `strip`, which gives a look a single frame; arms
 * and legs go through `limbStrip`, which gives it a stretch of frames with one swing for each look
 * it can be reached from. The angles come from the two tables, `gestures` and `steps`, and `legOf`
 * turns a step into joints that keep the foot on the ground. `addStillArm` and `addStillLeg` draw
 * the same limbs from the same tables without the swings.
 */
#include "content/timelines/puppets/strips.hpp"

#include <algorithm>
#include <cmath>

#include "content/timelines/puppets/look_up.hpp"

namespace rumika::puppet {
namespace {

/// Angles from hanging straight down, each joint's from the one before; outward is negative.
struct Gesture {
  Label label;
  float shoulder;
  float elbow;
  // Adds to the two angles before it: "gu" has its forearm at -66 + 108 = 42 and its hand at 62.
  float wrist;
  std::string_view hand;
  // Exactly 0 also marks a blow, whose joints `armStrip` swings in 2 ticks.
  float wave = 3;  ///< How far the forearm swings to and fro.
  int period = 120;
};

constexpr Gesture gestures[] = {
    {"pa", -24, 12, 4, "handRest"},
    {"gu", -66, 108, 20, "handFist", 5, 60},
    {"sashi", -84, -8, 0, "handPoint", 3, 40},
    {"kibari", -38, -78, 0, "handFist", 4, 8},
    {"back", -92, 0, 0, "handFist", 0},
    {"Vsign", -78, -44, -14, "handVee", 7, 40},
    {"palm", -76, -20, -66, "handPalm", 5, 60},
    {"ward", -72, 138, 22, "handFist", 4, 60},
    {"hip", -60, 82, 32, "handFist", 1},
    {"chest", -18, 112, 0, "handFist", 2},
    {"fidget", -30, 104, 0, "handFist", 8, 30},
    {"offer", -34, -58, -14, "handOpen", 9, 70},
    {"shield", -62, -92, 0, "handFist", 2, 8},
    {"flail", -104, -24, 0, "handOpen", 22, 14},
    {"raise", -112, -34, 0, "handFist", 5, 30},
    {"scratch", -98, -58, -30, "handOpen", 9, 16},
    {"droop", -13, 9, 0, "handRest", 3, 80},
    {"curtsy", -36, -12, -34, "handOpen", 2},
    {"thrust", -90, 0, -70, "handPalm", 0},
    {"fan", -66, -52, -16, "handFan", 11, 44},
    {"fanOut", -96, 0, 0, "handFan", 4, 20},
    {"ladle", -28, -58, 8, "handLadle"},
    {"ladleUp", -92, -44, 30, "handLadle", 6, 16},
    {"ladleDown", -92, 0, 58, "handLadle", 0},
};

// Hip and knee are mirrored by the leg's side, while the foot's angle is measured from the ground.
struct Step {
  Label label;
  float hip;
  float knee;
  float foot;  ///< From flat on the ground, toes down.
  // A planted leg is fitted to the ground by `legOf`; the others keep their length and swing
  // faster.
  bool planted = true;
  float tap = 0;  ///< How far the foot beats time.
};

constexpr Step steps[] = {
    {"stand", -3, 2, 0},
    {"apart", -17, 11, 0},
    {"horse", -52, 50, 0},
    {"lunge", -60, 60, 0},
    {"braced", -46, 6, 0},
    {"shy", 9, -20, 0},
    {"tap", -14, 8, -12, true, 12},
    {"tiptoe", -12, 26, 24},
    {"lift", -78, 98, 28, false},
    {"kick", -96, 0, -72, false},
    {"trail", -40, -38, 80, false},
    {"dangle", -12, 14, 38, false, 5},
    {"sit", -78, -6, -70, false, 3},
};

// A label holds one swing for each label of its strip. This checks that as many swings as the
// longer table has rows, now the 24 gestures, fit into one label's frames.
static_assert(std::max(std::size(gestures), std::size(steps)) * limbSwingFrames <= limbLabelFrames);

/// One label's frames of a limb's strip.
struct LimbLook {
  Labels labels;
  Label label;
  int first;

  /// Carries `quantity(label)` to this look's from each of the others', in so many ticks. From "none", where
  /// the limb was not shown, it appears in this look at once.
  template <typename Quantity>
  Keyframes keys(int ticks, Ease ease, Quantity quantity) const {
    // The swings lie one after another in the order of `labels`: each jumps to the old look's
    // value and eases to this look's. `ticks` must stay below `limbSwingFrames`, or a swing would
    // run into the next one's jump.
    Keyframes keys;
    int start = first;
    for (const Label from : labels) {
      // "none" has no row in the tables, so it must not reach `quantity`.
      keys.emplace_back(start, quantity(from == "none" ? label : from), Ease::jump);
      keys.emplace_back(start + ticks, quantity(label), ease);
      start += limbSwingFrames;
    }
    return keys;
  }
};

// The swing from the label at index i to the one at index j begins on frame 1 + j *
// limbLabelFrames + i * limbSwingFrames and stops on its own last frame. Reordering the labels
// therefore moves every swing. "none" keeps its frames and stops but draws nothing.
Timeline limbStrip(Labels labels,
                   const std::function<void(const LimbLook&, Timeline&, const Layer&)>& dress) {
  const int count = static_cast<int>(labels.size());
  Timeline t(std::max(1, count * limbLabelFrames));
  int first = 1;
  for (const Label label : labels) {
    t.label(label, first);
    for (int swing = 1; swing <= count; ++swing) t.stopOn({first + swing * limbSwingFrames - 1});
    if (label != "none") {
      dress({labels, label, first}, t, t.group().during(first, first + limbLabelFrames - 1));
    }
    first += limbLabelFrames;
  }
  return t;
}

float heightOf(float length, float degrees) {
  // The factor turns degrees into radians. The cosine makes a tilt to either side count alike.
  return length * std::cos(degrees * 0.0174533F);
}

/// Where a step puts the joints of one leg.
struct Leg {
  float sink;
  float growth;
  float hip;
  float knee;
  float ankle;
};

Leg legOf(const Rig& rig, float side, const Step& step) {
  const float shinAngle = step.hip + step.knee;
  // The hips stay at one height, so a bent leg reaches the ground half by growing and half by sinking.
  const float height = heightOf(rig.thigh, step.hip) + heightOf(rig.shin, shinAngle);
  // With a thigh of 25 and a shin of 24, "lunge" has angles -60 and 0 and stands 12.5 + 24 = 36.5
  // high. It sinks by 6.25 and grows by 1.171 to 42.75, and together these make 49 again.
  const float sink = step.planted ? (rig.thigh + rig.shin - height) / 2 : 0;
  // The ankle takes back the tilt of the shin, so a foot of 0 lies flat whatever the leg does.
  // Without a sink the growth is exactly 1.
  return {sink, 1 + sink / height, side * step.hip, side * step.knee, step.foot - side * shinAngle};
}

/// Shows a layer only while the eyes are shut, or only while they are open.
void blink(Layer& layer, bool shut, int phase) {
  // The two pictures of a pair get opposite values at the same ticks, so one hides just as the
  // other shows.
  const float closed = shut ? 1 : 0;
  const float open = 1 - closed;
  Keyframes keys{{0, open}};
  // One blink, then two close together, each 6 ticks long. `blinkCycle` must come after 402, and
  // the cycle ends open as it began.
  for (const int tick : {170, 380, 396}) {
    keys.insert(keys.end(), {{tick, closed, Ease::jump}, {tick + 6, open, Ease::jump}});
  }
  keys.emplace_back(blinkCycle, open);
  layer.animate({Channel::alpha, Clock::loop, keys, phase});
}

}  // namespace

// The label at index n sits on frame n + 1. "none" still takes up its frame, or the labels after
// it would shift.
Timeline strip(Labels labels, const std::function<void(Label, Timeline&, const Layer&)>& dress) {
  Timeline t = Timeline::still(std::max(1, static_cast<int>(labels.size())));
  int frame = 0;
  for (const Label label : labels) {
    t.label(label, ++frame);
    if (label != "none") dress(label, t, t.group().onFrame(frame));
  }
  return t;
}

Timeline pictureStrip(const Rig& rig, std::string_view sheet, Labels labels) {
  return strip(labels, [&](Label label, Timeline& t, const Layer& look) {
    t.picture(rig.picture(label, sheet)).in(look);
  });
}

Timeline eyeStrip(const Rig& rig, Labels labels) {
  // Hip heights of 59, 55 and 54 give phases of 103, 115 and 78; two fighters of one height would
  // share a phase.
  const int phase = static_cast<int>(rig.hipHeight * 37) % 160;  // No two fighters blink together.
  return strip(labels, [&](Label label, Timeline& t, const Layer& look) {
    Layer& eyes = t.picture(rig.picture(label, "eye")).in(look);
    // These looks keep their picture throughout and get no blink.
    if (label == "close" || label == "happy" || label == "hurt") return;
    blink(eyes, false, phase);
    // Needs the same phase as the open eyes, or both pictures or neither would show for a moment.
    blink(t.picture(rig.picture("close", "eye")).in(look), true, phase);
  });
}

Timeline mouthStrip(const std::string& sheet, Labels labels) {
  Timeline t(syllableFrames * static_cast<int>(labels.size()));
  Layer& ajar = t.picture(sheet + "/ajar");
  int first = 1;
  for (const Label label : labels) {
    const int opens = first + syllableFrames / 2;
    t.label(label, first);
    t.picture(sheet + '/' + std::string(label)).during(first, opens - 1);
    first += syllableFrames;
    // `first` already points at the next label, so this ends on the last frame of the current one.
    // The single "ajar" layer serves the second half of every label.
    ajar.during(opens, first - 1);
  }
  return t;
}

Timeline sweatStrip(Labels labels) {
  return strip(labels, [](Label, Timeline& t, const Layer& look) {
    t.picture("rumika/marks/sweat").in(look).at(-48, -84).shiftY({{1, 0}, {60, 16, Ease::out}}, Clock::entry);
  });
}

Timeline armStrip(const Rig& rig, Labels labels) {
  return limbStrip(labels, [&](const LimbLook& look, Timeline& t, const Layer& group) {
    const Gesture& gesture = lookUp(gestures, look.label);
    const bool blow = gesture.wave == 0;
    const auto swing = [&](float Gesture::*joint, int ticks) {
      return look.keys(blow ? 2 : ticks, Ease::back,
                       [&](Label label) { return lookUp(gestures, label).*joint; });
    };
    // Each joint settles a little after the one before.
    const Layer& upper = t.picture(rig.picture("upperArm")).in(group).turn(swing(&Gesture::shoulder, 8));
    // The sway sits on the elbow's group, so forearm and hand swing as one while the upper arm
    // keeps still.
    const Layer& elbow = t.group()
                             .in(upper)
                             .at(0, rig.upperArm)
                             .turn(swing(&Gesture::elbow, 10))
                             .sway(Channel::turn, -gesture.wave, gesture.wave, gesture.period);
    if (rig.hands) {
      t.picture(rig.picture(gesture.hand)).in(elbow).at(0, rig.forearm).turn(swing(&Gesture::wrist, 11));
    }
    t.picture(rig.picture("forearm")).in(elbow);
  });
}

// Hangs its layers exactly as `armStrip` does; a change to the joints there belongs here too.
void addStillArm(const Rig& rig, Label gesture, Timeline& t, const Layer& shoulder) {
  const Gesture& held = lookUp(gestures, gesture);
  const Layer& upper = t.picture(rig.picture("upperArm")).in(shoulder).turned(held.shoulder);
  const Layer& elbow = t.group().in(upper).at(0, rig.upperArm).turned(held.elbow);
  if (rig.hands) t.picture(rig.picture(held.hand)).in(elbow).at(0, rig.forearm).turned(held.wrist);
  t.picture(rig.picture("forearm")).in(elbow);
}

Timeline legStrip(const Rig& rig, float side, Labels labels) {
  return limbStrip(labels, [&](const LimbLook& look, Timeline& t, const Layer& group) {
    const Step& step = lookUp(steps, look.label);
    const auto swing = [&](float Leg::*joint) {
      return look.keys(step.planted ? 5 : 3, Ease::out,
                       [&](Label label) { return legOf(rig, side, lookUp(steps, label)).*joint; });
    };
    // Knee, shin and shoe hang in the thigh's layer, so its sink and growth carry the whole leg.
    const Layer& thigh = t.picture(rig.picture("thigh"))
                             .in(group)
                             .shiftY(swing(&Leg::sink))
                             .zoom(swing(&Leg::growth))
                             .turn(swing(&Leg::hip));
    const Layer& knee = t.group().in(thigh).at(0, rig.thigh).turn(swing(&Leg::knee));
    Layer& shoe = t.picture(rig.picture("shoe"))
                      .in(knee)
                      .at(0, rig.shin)
                      .scaled(1 / legOf(rig, side, step).growth)
                      .turn(swing(&Leg::ankle));
    if (step.tap != 0) shoe.sway(Channel::turn, -step.tap, step.tap, step.planted ? 20 : 110);
    t.picture(rig.picture("shin")).in(knee);
  });
}

// Sets the joints of `legStrip` at once from a single `legOf`, yet a step with a tap still beats
// time.
void addStillLeg(const Rig& rig, float side, Label step, Timeline& t, const Layer& hip) {
  const Step& held = lookUp(steps, step);
  const Leg leg = legOf(rig, side, held);
  const Layer& thigh =
      t.picture(rig.picture("thigh")).in(hip).at(0, leg.sink).scaled(leg.growth).turned(leg.hip);
  const Layer& knee = t.group().in(thigh).at(0, rig.thigh).turned(leg.knee);
  Layer& shoe =
      t.picture(rig.picture("shoe")).in(knee).at(0, rig.shin).scaled(1 / leg.growth).turned(leg.ankle);
  if (held.tap != 0) shoe.sway(Channel::turn, -held.tap, held.tap, held.planted ? 20 : 110);
  t.picture(rig.picture("shin")).in(knee);
}

}  // namespace rumika::puppet
