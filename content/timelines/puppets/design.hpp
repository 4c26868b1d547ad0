#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/timeline.hpp"

/// What tells one fighter from another. Every figure is designed facing right, with its origin between its
/// feet; an opponent's is mirrored as a whole. Angles are clockwise degrees.
namespace rumika::puppet {

using Label = std::string_view;

/// Adds layers to a timeline, all of them `in` the given one.
using Dressing = std::function<void(Timeline&, const Layer&)>;

/// Each label is the name of a picture in the fighter's sheet of that part.
struct Face {
  Label mayu;
  Label eye;
  Label kuchi;
  Label yum;  ///< A detail, such as a blush or tears, or "none".
  Label ase;  ///< A bead of sweat that runs down the brow, or "none".
};

/// The right limb is the one nearer to the other fighter.
struct Sides {
  Label left;
  Label right;
};

/// The label that each part takes; a part without one stays as it is.
struct Parts {
  Face face;
  Label atama;  ///< How the head is carried, and with it all that trails in the wind.
  Label frontparts;
  Sides arms;
  Sides feet;
  Label drawing;
  /// What trails from the back, where it has a look of its own; else it follows the head.
  Label sippo;
};

/// A look of the overlay that draws the arms itself, in these gestures, for the poses whose arms show
/// nothing; a side without one is left bare. It may also carry an overlay of the shared table, and draw the
/// legs in these steps, held still beneath the arms, for the poses whose feet show nothing; there it draws
/// the pose's own arms again, over the legs.
struct HeldArms {
  Label label;
  Sides arms;
  Label mark;
  Sides legs;
};

/// Something that hangs from the figure and moves in the wind, as a chain of one or more pictures.
struct Trail {
  enum class Anchor { back, behindHead, onHead };

  Anchor anchor;
  Point root;
  float angle;
  float give;  ///< How far it yields to the wind; 1 for a ribbon.
  std::vector<std::string_view> links;
  float linkLength = 28;
};

/// The measures of a jointed figure. The neck and shoulder are measured from the hips.
struct Rig {
  std::string group;  ///< Its folder under content/art.
  float hipHeight;
  float hipSpread;
  Point neck;
  Point shoulder;
  float upperArm;
  float forearm;
  float thigh = 0;  ///< A figure without legs has a stand.
  float shin = 0;
  bool hands = true;
  bool fringe = false;
  float hover = 0;
  std::vector<Trail> trails;
  /// Pictures on the head that tell its drawings apart; a fresh figure shows the first.
  std::vector<Label> drawings;
  /// The frame of a syllable on which the mouth comes to rest once a line is typed out: 2, 3, 4 or 6, so
  /// that the fighters of a scene fall silent a moment apart.
  int mouthRest = 6;
  std::vector<HeldArms> heldArms;
  /// What a fresh figure shows, before a pose sets its parts.
  Parts rest;

  std::string picture(std::string_view name, std::string_view sheet = "parts") const {
    return group + '/' + std::string(sheet) + '/' + std::string(name);
  }
};

/// How the whole body is held, so many ticks into a segment.
struct Posture {
  int tick = 0;
  Ease ease = Ease::inOut;
  float x = 0;
  float y = 0;
  float spin = 0;    ///< Of the whole figure, about its hips.
  float lean = 0;    ///< Of all above the hips.
  float nod = 0;     ///< Of the head alone.
  float stoop = 0;   ///< How far it bends towards the viewer; 1 for a full bow.
  float crouch = 0;  ///< How far the hips sink while the feet stay put.
  float squash = 1;  ///< Its height; it grows wider as it grows shorter.
  float size = 1;
  float alpha = 1;
};

/// A stretch of a body's timeline.
struct Segment {
  Label label;
  int first;
  int last;
  std::vector<Posture> postures;
  /// Where it goes on from its last frame; without a label it holds there.
  Label loop;
  Dressing behind;
  /// It stops on `loop` instead of playing on from it.
  bool holdsOnLoop = false;
};

struct InnerLabel {
  Label label;
  int frame;
};

/// Parts that change in the course of a segment.
struct Change {
  int frame;
  Parts parts;
};

struct Body {
  std::vector<Segment> segments;
  std::vector<Change> changes;
  std::vector<InnerLabel> innerLabels;
};

struct Pose {
  Label label;
  /// The segment that it starts; without one the body goes on as it was.
  Label segment;
  Parts parts;
  /// Shown in front of the figure for as long as the pose lasts.
  Dressing scenery;
};

/// In place of a segment: the pose takes the body away.
inline constexpr Label bodiless = "bodiless";

struct Design {
  Label bodyName;
  Rig rig;
  Body body;
  /// One for each frame of the model, "normal" first.
  std::vector<Pose> poses;
};

/// A mouth's strip gives each label this many frames: the mouth itself, and then half open.
inline constexpr int syllableFrames = 12;

/// A limb's strip gives each label `limbLabelFrames` frames: a swing of `limbSwingFrames` from each of the
/// strip's labels in turn, ending in a stop.
inline constexpr int limbSwingFrames = 12;
inline constexpr int limbLabelFrames = 32 * limbSwingFrames;

/// Every attack strikes three blows, this many ticks apart.
inline constexpr int blowGap = 2;

/// Blinking repeats after this many ticks; as each round begins, everybody's eyes are open.
inline constexpr int blinkCycle = 440;

const Design& rumikaDesign();
/// The frames of the heroine's body that her behaviour acts on as well: her V sign goes up, and in a penalty
/// she sinks into gloom.
inline constexpr int rumikaVsignUp = 286;
inline constexpr int rumikaGloom = 492;
/// The heroine's dash and blows, which a body of their own performs. The first blow lands on this tick of it.
const Body& rumikaAttack();
inline constexpr int rumikaFirstBlow = 10;
const Design& bokujinDesign();
const Design& yumchaDesign();
const Design& saruDesign();
const Design& syumaiDesign();
const Design& ramowDesign();
/// The storm lord is heard to go so many ticks into his fade-out, as he begins to rise.
inline constexpr int ramowRisingTick = 16;

/// Opponent 0 to 4.
const Design& opponentDesign(int opponent);

}  // namespace rumika::puppet
