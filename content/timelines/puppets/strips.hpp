#pragma once

#include <span>

#include "content/timelines/puppets/design.hpp"

/// A strip is the timeline of one part of a figure, with a label for each look that the part can take.
namespace rumika::puppet {

using Labels = std::span<const Label>;

/// A still strip whose looks are drawn by `dress(label, timeline, group)`. The label "none" is empty.
Timeline strip(Labels labels, const std::function<void(Label, Timeline&, const Layer&)>& dress);

/// The pictures of those names in one of the rig's sheets.
Timeline pictureStrip(const Rig& rig, std::string_view sheet, Labels labels);
/// Open eyes blink.
Timeline eyeStrip(const Rig& rig, Labels labels);
/// Each label starts `syllableFrames` frames. The sheet has a picture for each, and one named "ajar".
Timeline mouthStrip(const std::string& sheet, Labels labels);
/// Every look but "none" is a bead of sweat that runs down the brow, from the neck.
Timeline sweatStrip(Labels labels);
/// A right arm, from the shoulder; a left arm is its mirror image. Each label starts `limbLabelFrames`
/// frames.
Timeline armStrip(const Rig& rig, Labels labels);
/// A right arm held still in one gesture, from the shoulder at the origin of `shoulder`.
void addStillArm(const Rig& rig, Label gesture, Timeline& t, const Layer& shoulder);
/// A leg, from the hip. `side` is 1 for the right and -1 for the left.
Timeline legStrip(const Rig& rig, float side, Labels labels);
/// A leg held still in one step, from the hip at the origin of `hip`; `side` is as for `legStrip`.
void addStillLeg(const Rig& rig, float side, Label step, Timeline& t, const Layer& hip);

/// The face's strips, to be placed in a head.
struct FaceStrips {
  Timeline mayu;
  Timeline eye;
  Timeline kuchi;
  Timeline yum;
  Timeline ase;
  Timeline drawing;
};

/// The head, from the neck. It plays from a label to a stop, swinging into that carriage.
Timeline headStrip(const Rig& rig, Labels labels, FaceStrips face);
/// What trails from the back, from the hips; it has the labels of the head.
Timeline tailStrip(const Rig& rig, Labels labels);

}  // namespace rumika::puppet
