/*
 * Drives jointed figures from design data. A pose starts a segment of the body and hands out
 * labels to its parts; changes at set frames of the body hand out more, and a segment's last frame
 * loops or holds. Ordinary parts play straight from a label, while limbs pick a swing that suits
 * where they come from. The design is held by reference throughout, so it must outlive the
 * figures.
 */
#include "battleview/puppets/puppet.hpp"

#include "content/timelines/puppets/look_up.hpp"

namespace rumika {

TextWaitAnime::TextWaitAnime(Clip& parent, std::string_view name, int rest) : GameClip(parent, name) {
  // The timeline is cut into blocks of equal length, one for each syllable. A block repeats from
  // its last frame until `textwaitflag` is set, then stops at its rest frame; a rest of 1 is the
  // block's first frame.
  for (int first = 1; first < lastFrame(); first += puppet::syllableFrames) {
    on(first + rest - 1, [this] {
      if (root().textwaitflag) stop();
    });
    on(first + puppet::syllableFrames - 1, [this, first] { playFrom(first); });
  }
}

void LimbAnime::swingTo(puppet::Label label) {
  // The limb's current block tells which label it was last given: 0 for the first block, 1 for the
  // second. Each label's block holds one swing for every starting label, in the same order, so
  // this number picks the swing.
  const int from = (currentFrame() - 1) / puppet::limbLabelFrames;
  playFrom(timeline().frameOf(label) + from * puppet::limbSwingFrames);
}

bool LimbAnime::shows(puppet::Label label) const {
  const int frames = currentFrame() - timeline().frameOf(label);
  return frames >= 0 && frames < puppet::limbLabelFrames;
}

const puppet::Segment& segmentOf(const puppet::Body& design, puppet::Label label) {
  return puppet::lookUp(design.segments, label);
}

// `kuchi` hangs from `atama`, which is declared before it and is therefore already built here.
PuppetBody::PuppetBody(Clip& parent, std::string_view name, const puppet::Body& design, int mouthRest)
    : GameClip(parent, name), kuchi(atama, "kuchi", mouthRest) {
  for (const puppet::Change& change : design.changes) {
    on(change.frame, [this, &change] { take(change.parts); });
  }
  for (const puppet::Segment& segment : design.segments) {
    // Without a loop label the segment gets no action on its last frame.
    if (segment.loop.empty()) continue;
    on(segment.last,
       [this, &segment] { segment.holdsOnLoop ? stopAt(segment.loop) : playFrom(segment.loop); });
  }
}

void PuppetBody::take(const puppet::Parts& parts) {
  const std::pair<Clip&, puppet::Label> moves[] = {{mayu, parts.face.mayu},
                                                   {eye, parts.face.eye},
                                                   {kuchi, parts.face.kuchi},
                                                   {yum, parts.face.yum},
                                                   {ase, parts.face.ase},
                                                   {atama, parts.atama},
                                                   {sippo, parts.sippo.empty() ? parts.atama : parts.sippo},
                                                   {frontparts, parts.frontparts},
                                                   {drawing, parts.drawing}};
  for (const auto& [part, label] : moves) {
    // An empty label means no change: the part goes on with what it was playing.
    if (!label.empty()) part.playFrom(label);
  }
  const std::pair<LimbAnime&, puppet::Label> swings[] = {
      {Larm, parts.arms.left}, {Rarm, parts.arms.right}, {Lfoot, parts.feet.left}, {Rfoot, parts.feet.right}};
  for (const auto& [limb, label] : swings) {
    if (!label.empty()) limb.swingTo(label);
  }
}

void PuppetBody::blowsFrom(int frame) {
  soundOn(frame, SoundCue::blow1);
  soundOn(frame + puppet::blowGap, SoundCue::blow2);
  soundOn(frame + 2 * puppet::blowGap, SoundCue::blow3);
}

void PuppetBody::endOn(int frame, AnimEndCode ended) {
  on(frame, [this, ended] { root().BattleAnimeEndfunc(ended); });
}

void PoseModel::bindPoses(const puppet::Design& design, PuppetBody& body) {
  for (const puppet::Pose& pose : design.poses) {
    if (pose.segment == puppet::bodiless) continue;
    on(pose.label, [&body, &pose] {
      // A pose with an empty segment lets the body play on and changes only the parts. Otherwise
      // the segment starts first and the pose's parts are handed out after it.
      if (!pose.segment.empty()) body.playFrom(pose.segment);
      body.take(pose.parts);
    });
  }
}

CaptionAnime::CaptionAnime(Clip& parent, std::string_view name, int soundFrame, SoundCue cue, Action onEnd)
    : GameClip(parent, name) {
  soundOn(soundFrame, cue);
  stopOn({lastFrame()});
  // With no callback given, the caption just holds its last frame and reports nothing.
  if (onEnd) on(lastFrame(), std::move(onEnd));
}

}  // namespace rumika
