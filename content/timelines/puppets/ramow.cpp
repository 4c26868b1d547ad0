#include "content/timelines/common/motions.hpp"
#include "content/timelines/puppets/look_up.hpp"
#include "content/timelines/puppets/marks.hpp"
#include "content/timelines/puppets/segments.hpp"
#include "content/timelines/puppets/strips.hpp"

namespace rumika::puppet {
namespace {

Rig rig() {
  return {.group = "ramow",
          .hipHeight = 71,
          .hipSpread = 13,
          .neck = {1, -66},
          .shoulder = {26, -52},
          .upperArm = 25,
          .forearm = 24,
          .thigh = 31,
          .shin = 29,
          .hover = 6,
          .trails = {{Trail::Anchor::back, {0, -62}, 0, 0.28F, {"cloak"}},
                     {Trail::Anchor::behindHead, {0, -46}, 0, 0.25F, {"mane"}}},
          .mouthRest = 3,
          .heldArms = {{"charged", {"raise", "raise"}, "lightning"},
                       {"blast", {{}, "thrust"}, "whirlwind"},
                       {"bowing", {"chest", {}}},
                       {"shaken", {"shield", {}}, "fluster"},
                       {"going", {"chest", {}}}}};
}

/// The very small wind sprite that was inside all along, afloat beside its fallen mask.
Dressing sprite(std::string_view mood, Label mouth, Label overlay) {
  return [=](Timeline& t, const Layer& ground) {
    t.picture("ramow/parts/shadow").in(ground).at(20, 0).scaled(0.4F);
    t.picture("ramow/sprite/mask").in(ground).at(-40, -10);
    const Layer& afloat = t.group().in(ground).at(20, -44).with(timelines::bob(7, 90));
    const Layer& body = t.picture("ramow/sprite/" + std::string(mood))
                            .in(afloat)
                            .stretchY({{1, 0.75}, {26, 1, Ease::elastic}}, Clock::entry)
                            .sway(Channel::turn, -4, 4, 130);
    t.clip("kuchi", mouthStrip("ramow/sprite", {&mouth, 1})).in(body);
    addOverlay(overlay, t, t.group().in(afloat).at(0, -24).scaled(0.6F));
  };
}

/// A swirl of wind, at its widest `peak` ticks after it is shown, behind which one shape becomes another.
void addSwirl(Timeline& t, const Layer& ground, int peak) {
  t.picture("common/effects/swirl")
      .in(ground)
      .at(10, -96)
      .spin(-24)
      .zoom({{peak - 20, 0}, {peak, 2, Ease::out}, {peak + 20, 0, Ease::in}}, Clock::entry);
}

void addGust(Timeline& t, const Layer& ground) {
  addSwirl(t, ground, 1);
}

void confession(Timeline& t, const Layer& ground) {
  sprite("shy", "henahena", "ase")(t, ground);
  addGust(t, ground);
}

/// The storm lord blows away in a swirl, and leaves the sprite.
void unmasking(Timeline& t, const Layer& ground) {
  sprite("crying", "koro", "fountain")(t, ground);
  const Layer& middle = t.group().in(ground).at(10, -120);
  t.picture("ramow/figure")
      .in(middle)
      .at(0, 110)
      .scaled(-0.68F, 0.68F)
      .zoom({{8, 1}, {36, 0.2, Ease::in}}, Clock::entry)
      .with(timelines::shake(1, 9, 30, Clock::entry))
      .with(timelines::fadeOut(32, 4, Clock::entry));
  addSwirl(t, ground, 34);
}

// clang-format off
/// He sweeps forward and looses a whirlwind.
Segment galeBlow() {
  using enum Ease;
  return attack({
    {0},
    {.tick = 4, .ease = out, .x = -30, .y = -30, .lean = -14, .squash = 1.06F},
    {.tick = firstBlow, .ease = in, .x = reach - 120, .y = -6, .spin = 6, .lean = 8, .nod = -10},
    {.tick = 20, .ease = out, .x = reach - 100, .lean = 6, .nod = -6},
    {.tick = 32, .x = -8, .y = -16, .spin = -6},
    {34}});
}

Segment agitation() {
  return {"douyou", 211, 235, {
    {.x = -12, .lean = -7},
    {.tick = 6, .x = -6, .lean = -5, .nod = 3},
    {.tick = 12, .x = -13, .lean = -8},
    {.tick = 18, .x = -7, .lean = -5, .nod = -3},
    {.tick = 24, .x = -12, .lean = -7}}, "douyou"};
}

Segment vanishing() {
  return {"fadeout", 236, 259, {
    {0},
    {.tick = 12, .squash = 0.85F},
    {.tick = 23, .ease = Ease::in, .y = -220, .squash = 2.4F, .size = 0.5F, .alpha = 0}}};
}

// His tables give his head alone, which shows his mask's face with it: "s1" is carried "level" with eyes
// "toR" and mouth "close", "s2" "kibari", "fierce", "grin", "s3" "bowed" with both shut, "s4" "lowered",
// "wide", "henahena" and "yarare" "yarare", "hurt", "koro", the last two cracked. Of the arms, right "s1" to
// "s5" are "hip", "raise", "curtsy", "flail", "chest", left "s1" to "s4" "hip", "raise", "gu", "droop"; his
// feet hang. The overlay "s1" raises both arms in lightning, "s2" looses the whirlwind with the right,
// "s3" bows with the left on his chest, "s4" shields his face with the left, and "s5" takes the left away.
struct Head {
  Label label;
  Parts parts;
};

constexpr Head heads[] = {
    {"s1", {{{}, "toR", "close", "none"}, "level"}},
    {"s2", {{{}, "fierce", "grin", "none"}, "kibari"}},
    {"s3", {{{}, "close", "close", "none"}, "bowed"}},
    {"s4", {{{}, "wide", "henahena", "crack"}, "lowered"}},
    {"yarare", {{{}, "hurt", "koro", "crack"}, "yarare"}},
};

Parts posed(Label look, Label overlay, Sides arms, Sides feet = {"dangle", "dangle"}) {
  Parts parts = lookUp(heads, look).parts;
  parts.frontparts = overlay;
  parts.arms = arms;
  parts.feet = feet;
  return parts;
}

std::vector<Change> changes() {
  return {
    {171, {{}, {}, {}, {"raise", "raise"}}},
    {180, {{}, {}, "blast", {"gu", "none"}}},
    {186, {{}, {}, "none", {"raise", "raise"}}},
  };
}

std::vector<Pose> poses() {
  const Parts shaken = posed("s4", "shaken", {"none", "flail"});
  return {
    {"normal",  "ud",      posed("s1", "none", {"hip", "hip"})},
    {"Fpose",   "ud",      posed("s1", "none", {"hip", "hip"})},
    {"Bstart",  "pekori",  posed("s3", "bowing", {"none", "curtsy"})},
    {"kibari",  "kibari",  posed("s2", "charged", {"none", "none"}, {})},
    {"noten",   "kibari",  posed("s2", "charged", {"none", "none"}, {})},
    {"kougeki", "kougeki", {{}, {}, "none"}},
    {"kurau",   "yarare",  posed("yarare", "none", {"hip", "hip"})},
    {"naki",    "douyou",  shaken},
    {"naki2",   bodiless,  {}, unmasking},
    {"naki3"},
    {"sreturn", "ud",      posed("s1", "none", {"droop", "chest"})},
    {"odoroki", "douyou",  shaken},
    {"gokuu",   bodiless,  {}, confession},
    {"gokuu2",  bodiless,  {}, sprite("glad", "warai", "sparkles")},
    {"fadeout", "fadeout", posed("s1", "going", {"none", "chest"})},
    {"none",    bodiless,  {}, addGust},
  };
}
// clang-format on

}  // namespace

const Design& ramowDesign() {
  static const Design design{
      "SDramow",
      rig(),
      {{idle(1, 2), bow(61), stance(Colour::hex(0x9a7bff)), galeBlow(), hit(210), agitation(), vanishing()},
       changes(),
       {stanceLoop}},
      poses()};
  return design;
}

}  // namespace rumika::puppet
