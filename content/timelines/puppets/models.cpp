/*
 * Assembles the fighters' models from their designs, with one still frame and label for each pose.
 * The common model comes first, and captions and effects are then added on frames found by pose
 * label, so those labels must already be there. Finished models are kept and handed out as copies.
 * The haze helper serves both the opponents' own models and screens that draw a haze separately.
 */
#include "content/timelines/puppets/models.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/puppets/effects.hpp"
#include "content/timelines/puppets/figure.hpp"

namespace rumika {

const puppet::Design& puppet::opponentDesign(int opponent) {
  // The order is the opponent's number, which must be 0 to 4. Holding functions means that just
  // the chosen design is asked for.
  constexpr const Design& (*designs[])() = {bokujinDesign, yumchaDesign, saruDesign, syumaiDesign,
                                            ramowDesign};
  return designs[opponent]();
}

namespace timelines {
namespace {

using namespace puppet;

constexpr float gap = layout::opponentFeet.x - layout::heroineFeet.x;
constexpr float captionY = -160;

Layer& hazeOf(Timeline& t, const Rig& rig, Point feet) {
  return t.picture(rig.picture("haze")).at(feet + Point{0, -128}).scaled(7, 7.4F);
}

/// An opponent's haze comes and goes with it.
void addOwnHaze(Timeline& t, const Design& design) {
  constexpr int ticks = 30;
  // One steady layer serves the ordinary poses. Poses that fade get a layer of their own, so that
  // their entry keys do not touch it, and "none" gets no haze.
  Layer& steady = hazeOf(t, design.rig, {});
  int frame = 0;
  for (const Pose& pose : design.poses) {
    ++frame;
    if (pose.label == "fadein") {
      hazeOf(t, design.rig, {}).onFrame(frame).with(fadeIn(1, ticks, Clock::entry));
    } else if (pose.label.starts_with("fadeout")) {
      hazeOf(t, design.rig, {}).onFrame(frame).with(fadeOut(1, ticks, Clock::entry));
    } else if (pose.label == "kougeki") {
      // The haze stays at the home position, so it is gone from tick 8 to 26 and full again at 34,
      // the tick on which ramow's attack ends.
      hazeOf(t, design.rig, {}).onFrame(frame).fade({{3, 1}, {8, 0}, {26, 0}, {34, 1}}, Clock::entry);
    } else if (pose.label != "none") {
      steady.onFrame(frame);
    }
  }
}

/// `facing` is 1 for the heroine and -1 for an opponent.
Timeline model(const Design& design, float facing) {
  Timeline t = Timeline::still(static_cast<int>(design.poses.size()));
  // The haze is added before the body so that it lies behind it.
  if (facing < 0) addOwnHaze(t, design);
  Layer& body = t.clip(design.bodyName, figure(design.rig, design.body, design.poses)).scaled(facing, 1);
  int frame = 0;
  for (const Pose& pose : design.poses) {
    t.label(pose.label, ++frame);
    // Each call adds one more frame on which the body shows; bodiless poses leave it out and rely
    // on their scenery.
    if (pose.segment != bodiless) body.onFrame(frame);
    if (pose.scenery) pose.scenery(t, t.group().onFrame(frame).scaled(facing, 1));
  }
  return t;
}

Layer& addOn(Timeline& t, Label pose, std::string_view name, Timeline clip) {
  return t.clip(name, std::move(clip)).onFrame(t.frameOf(pose));
}

Timeline makeHeroine() {
  constexpr Point middle{gap / 2, captionY};
  Timeline t = model(rumikaDesign(), 1);
  // No poses are passed, so this second figure has just the looks of the rest parts and of the
  // attack's own changes.
  addOn(t, "kougeki2", "attackBody", figure(rumikaDesign().rig, rumikaAttack()));
  addOn(t, "tempai", "readyCaption", shoutCaption("ready", 60, palette::sky)).at(middle);
  addOn(t, "kougeki1", "attackCaption", shoutCaption("attack", 80, palette::gold)).at(middle);
  addOn(t, "chombo", "penaltyCaption", gloomyCaption("penalty", 80)).at(middle);
  t.clip("koutyakueff", stalemateEffect()).at(middle);

  // The blows land on her, except on the opponent when the attack is hers.
  const int attack = t.frameOf("kougeki2");
  const int struck = t.frameOf("kurau");
  t.clip("attackeff", hitEffect())
      .onFrame(attack)
      .onFrame(struck)
      .at(0, -120)
      .shiftX({{attack, gap - 36}, {struck, 24}});
  return t;
}

Timeline makeOpponent(int opponent) {
  const Design& design = opponentDesign(opponent);
  Timeline t = model(design, -1);
  // Captions hang on the timeline itself and not on the mirrored body, so their text is not
  // reversed; the middle of the screen lies at a negative x from here.
  addOn(t, "noten", "notenCaption", gloomyCaption("notReady", 60)).at(-gap / 2, captionY);
  if (&design == &yumchaDesign()) addOn(t, "normal3", "chime", chime()).at(-50, -240);
  if (&design == &ramowDesign()) addOn(t, "naki2", "shrinkCaption", shrinkCaption()).at(-10, -176);
  return t;
}

}  // namespace

// Each is made once: its copies, one for every story scene, then share the timelines of its children.

Timeline heroineModel() {
  static const Timeline heroine = makeHeroine();
  return heroine;
}

Timeline opponentModel(int opponent) {
  // The first call builds all five, whichever one is asked for.
  static const Timeline opponents[] = {makeOpponent(0), makeOpponent(1), makeOpponent(2), makeOpponent(3),
                                       makeOpponent(4)};
  return opponents[opponent];
}

void addHaze(Timeline& t, const Layer& within, int opponent, Point feet) {
  hazeOf(t, opponentDesign(opponent).rig, feet).in(within);
}

Layer& addBacklight(Timeline& t, const Layer& within, float figureScale) {
  return t.picture("common/effects/glow")
      .in(within)
      .at(0, -128 * figureScale)
      .scaled(3.2F * figureScale, 3.6F * figureScale)
      .tinted(palette::paper)
      .faded(0.55F);
}

}  // namespace timelines
}  // namespace rumika
