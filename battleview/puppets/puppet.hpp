#pragma once

#include "content/timelines/puppets/design.hpp"
#include "core/game_root.hpp"

namespace rumika {

/// A mouth. Played from a label, it moves for as long as a line is being typed, whoever speaks it; then it
/// rests on frame `rest` of a syllable until it is played again.
class TextWaitAnime : public GameClip {
 public:
  TextWaitAnime(Clip& parent, std::string_view name, int rest);
};

/// An arm or a leg.
class LimbAnime : public Clip {
 public:
  using Clip::Clip;

  /// Swings there from the label that it was last given.
  void swingTo(puppet::Label label);
  /// Whether it rests on that label or is on its way there.
  bool shows(puppet::Label label) const;
};

/// The segment of a body's design that has this label, whose ends its behaviour may act on.
const puppet::Segment& segmentOf(const puppet::Body& design, puppet::Label label);

/// The body of a jointed figure. It loops its segments and changes its parts as its design says.
class PuppetBody : public GameClip {
 public:
  PuppetBody(Clip& parent, std::string_view name, const puppet::Body& design, int mouthRest);

  /// Plays each part that has a label from it.
  void take(const puppet::Parts& parts);

  Clip frontparts{*this, "frontparts"};
  Clip atama{*this, "atama"};
  Clip mayu{atama, "mayu"};
  Clip eye{atama, "eye"};
  TextWaitAnime kuchi;
  Clip yum{atama, "yum"};
  Clip ase{atama, "ase"};
  Clip drawing{atama, "drawing"};
  Clip sippo{*this, "sippo"};
  LimbAnime Larm{*this, "Larm"};
  LimbAnime Rarm{*this, "Rarm"};
  LimbAnime Lfoot{*this, "Lfoot"};
  LimbAnime Rfoot{*this, "Rfoot"};

 protected:
  /// Sounds the three beats of an attack, from its first blow.
  void blowsFrom(int frame);
  void endOn(int frame, AnimEndCode ended);
};

/// A fighter, posed by `stopAt(label)`. The pose that it already shows goes on undisturbed, and one that is
/// replaced before its callback frame never calls back.
class PoseModel : public GameClip {
 protected:
  using GameClip::GameClip;

  /// Makes each pose's frame start its segment of the body and set its parts.
  void bindPoses(const puppet::Design& design, PuppetBody& body);
};

/// A caption or glint that plays once when its pose begins, with one sound, and holds its last frame.
class CaptionAnime : public GameClip {
 public:
  CaptionAnime(Clip& parent, std::string_view name, int soundFrame, SoundCue cue, Action onEnd = {});
};

}  // namespace rumika
