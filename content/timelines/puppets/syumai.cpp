#include "content/timelines/puppets/crying.hpp"
#include "content/timelines/puppets/segments.hpp"

namespace rumika::puppet {
namespace {

Rig rig() {
  return {.group = "syumai",
          .hipHeight = 54,
          .hipSpread = 21,
          .neck = {2, -72},
          .shoulder = {39, -53},
          .upperArm = 24,
          .forearm = 23,
          .thigh = 23,
          .shin = 19,
          .trails = {{Trail::Anchor::onHead, {3, -114}, 0, -0.7F, {"pea"}}},
          .mouthRest = 4,
          .heldArms = {{"timid", {"chest", {}}, "fluster"}}};
}

// clang-format off
/// With his eyes shut he bounds across, brings the ladle down and bounces home.
Segment ladleBlow() {
  using enum Ease;
  return attack({
    {0},
    {.tick = 3, .ease = out, .x = -14, .lean = -10, .squash = 0.84F},
    {.tick = 6, .ease = linear, .x = 220, .y = -100, .spin = -10, .squash = 1.1F},
    {.tick = firstBlow, .ease = linear, .x = reach - 76, .y = -22, .lean = 8, .nod = -6},
    {.tick = lastBlow, .ease = out, .x = reach - 66, .lean = 6, .nod = -4, .squash = 0.9F},
    {.tick = 17, .x = reach - 68, .squash = 1.05F},
    {.tick = 23, .ease = linear, .x = 250, .y = -70, .spin = -12},
    {.tick = 29, .ease = linear},
    {.tick = 31, .ease = out, .squash = 0.86F},
    {34}});
}

/// He peeps in, thinks better of it, and comes after all.
Segment edgeIn() {
  return {"fadein", 292, 330, {
    {.x = -240, .alpha = 0},
    {.tick = 9, .ease = Ease::out, .x = -130, .lean = 16},
    {.tick = 17, .x = -146, .lean = 8},
    {.tick = 26, .ease = Ease::linear, .x = -70, .y = -34, .spin = 6},
    {.tick = 33, .ease = Ease::linear},
    {.tick = 35, .ease = Ease::out, .squash = 0.9F},
    {38}}};
}

// His tables' looks: the head "s2" is "level" and "s3" "bowed"; `yum` "s1" to "s4" are "none", "blush",
// "tears", "flush"; mouths "close", "grit", "henahena"; eyes "toR", "fierce". Of the arms, right "s2" to "s4"
// are "ladle", "ladleUp", "chest" and "kibari" brings the ladle down, left "s2" to "s4" "pa", "back",
// "raise"; of the feet, right "s3", "s4", "s6", "s7" are "stand", "apart", "shy", "dangle", left "s2" and
// "s4" to "s7" and "s9" "stand", "tiptoe", "apart", "kick", "shy", "dangle". The overlay "s3" clutches his
// chest and frets, and his sweat "s1" is a bead of it.
std::vector<Change> changes() {
  return {
    {172, {{}, {}, {}, {"raise", "ladleUp"}}},
    {180, {{{}, {}, {}, "blush"}, {}, {}, {"back", "ladleDown"}}},
    {182, {{}, {}, {}, {}, {"tiptoe", {}}}},
    {184, {{}, {}, {}, {"back", {}}}},
    {186, {{{}, {}, {}, "none"}}},
    {292, {{}, {}, {}, {"raise", "ladleUp"}}},
  };
}

std::vector<Pose> poses() {
  constexpr Sides square{"stand", "stand"};
  constexpr Sides shy{"shy", "shy"};
  constexpr Sides ladle{"pa", "ladle"};
  constexpr Sides straining{"kibari", "ladleDown"};
  constexpr Parts timid{{{}, "toR", "henahena"}, "bowed", "timid", {"none", "chest"}, shy};
  const auto cries = [](Sobbing how) { return crying("syumai", {44, -62}, how); };
  const auto idle = [&](Label yum, Label ase) { return Parts{{{}, "toR", "henahena", yum, ase}, timid.atama, timid.frontparts, timid.arms, shy}; };
  return {
    {"normal",   "ud",      {{{}, {}, "close"}, "level", "none", ladle, square}},
    {"Fpose",    "ud",      {{{}, "toR", "close", "none"}, "level", "none", ladle, square}},
    {"Bstart",   "pekori",  {{{}, "toR", "close", "none"}, "bowed", "timid", {"none", "chest"}, shy}},
    {"kibari",   "kibari",  {{{}, "fierce", "grit", "blush"}, "kibari", "none", straining, {"apart", "apart"}}},
    {"noten",    "kibari",  {{{}, "fierce", "grit", "blush"}, "kibari", "none", straining, square}},
    {"kougeki",  "kougeki", {{{}, "toR", "close", "none"}, "level", "none", ladle, square}},
    {"kurau",    "yarare",  {{{}, "toR", "close", "tears"}, "yarare", "none", ladle, {"kick", "stand"}}},
    {"naki",     bodiless,  {}, cries(Sobbing::wailing)},
    {"naki2",    bodiless,  {}, cries(Sobbing::wailing)},
    {"naki3",    bodiless,  {}, cries(Sobbing::tantrum)},
    {"naki4",    bodiless,  {}, cries(Sobbing::wailing)},
    {"skaiwa",   "ud",      idle("none", "none")},
    {"tarari",   "ud",      idle("none", "sweat")},
    {"TEREpose", "ud",      idle("flush", {})},
    {"fadein",   "fadein"},
    {"fadeout2", "fadeOUT", {{{}, "toR", "henahena", "flush"}, "level", "none", ladle, {"dangle", "dangle"}}},
    {"none",     "none"},
  };
}
// clang-format on

}  // namespace

const Design& syumaiDesign() {
  static const Design design{"SDsyumai",
                             rig(),
                             {{idle(2, 3), bow(62), stance(Colour::hex(0xff7a3c)), ladleBlow(), hit(211),
                               runAway("fadeOUT", 212, 290), empty(291, 291), edgeIn()},
                              changes(),
                              {stanceLoop}},
                             poses()};
  return design;
}

}  // namespace rumika::puppet
