#include "content/timelines/common/motions.hpp"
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
          .mouthRest = 3};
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

std::vector<Change> changes() {
  return {
    {108, {{{}, "fierce", "grin"}, "proud", "lightning", {"hip", "offer"}}},
    {171, {{{}, "fierce", "grin"}, "rushing", {}, {"raise", "raise"}}},
    {180, {{{}, {}, "wao"}, {}, "whirlwind", {"gu", "thrust"}}},
    {196, {{{}, {}, "grin"}, "proud", "none", {"offer", "offer"}}},
  };
}

std::vector<Pose> poses() {
  constexpr Sides afloat{"dangle", "dangle"};
  constexpr Parts shaken{{{}, "wide", "henahena", "crack"}, "yarare", "fluster", {"flail", "shield"}, afloat};
  return {
    {"normal",  "ud",      {{{}, "toR", "close", "none"}, "level", "none", {"hip", "hip"}, afloat}},
    {"Fpose",   "ud",      {{{}, "toR", "grin", "none"}, "proud", "none", {"gu", "palm"}, afloat}},
    {"Bstart",  "pekori",  {{{}, "close", "close", "none"}, "bowed", "none", {"hip", "curtsy"}, afloat}},
    {"kibari",  "kibari",  {{{}, "fierce", "wao"}, "kibari", "lightning", {"kibari", "kibari"}}},
    {"noten",   "kibari",  {{{}, "fierce", "grin"}, "kibari", "lightning", {"raise", "raise"}}},
    {"kougeki", "kougeki", {{}, {}, "none"}},
    {"kurau",   "yarare",  {{{}, "hurt", "koro", "crack"}, "yarare", "dizzy", {"flail", "flail"}, {"dangle", "lift"}}},
    {"naki",    "douyou",  shaken},
    {"naki2",   bodiless,  {}, unmasking},
    {"naki3"},
    {"sreturn", "ud",      {{{}, "teary", "henahena", "crack"}, "lowered", "gloom", {"droop", "droop"}, afloat}},
    {"odoroki", "douyou",  shaken},
    {"gokuu",   bodiless,  {}, confession},
    {"gokuu2",  bodiless,  {}, sprite("glad", "warai", "sparkles")},
    {"fadeout", "fadeout", {{{}, "close", "close"}, "kibari", "none", {"chest", "chest"}, afloat}},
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
