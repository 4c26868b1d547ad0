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
          .mouthRest = 4};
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

std::vector<Change> changes() {
  return {
    {108, {{{}, "toR"}, "level", {}, {"fidget", "fidget"}}},
    {172, {{"cross", "hurt", "grit"}, "rushing", {}, {"raise", "ladleUp"}, {"dangle", "lift"}}},
    {180, {{{}, {}, "wao"}, {}, "back", {"back", "ladleDown"}}},
    {182, {{}, {}, {}, {}, {"apart", "apart"}}},
    {188, {{"naki", "wide", "o"}, "level", "fluster", {"chest", "ladle"}}},
    {292, {{"naki", "toR", "henahena", "blush"}, "tilted", "ase", {"fidget", "fidget"}, {"shy", "shy"}}},
  };
}

std::vector<Pose> poses() {
  constexpr Sides square{"stand", "stand"};
  constexpr Sides shy{"shy", "shy"};
  constexpr Parts timid{{"naki", "toR", "close", "none"}, "level", "none", {"chest", "ladle"}, square};
  const auto cries = [](Sobbing how) { return crying("syumai", {44, -62}, how); };
  return {
    {"normal",   "ud",      timid},
    {"Fpose",    "ud",      {{"calm", "toR", "henahena", "none"}, "level", "none", {"chest", "ladle"}, {"apart", "apart"}}},
    {"Bstart",   "pekori",  {{"naki", "close", "close", "blush"}, "bowed", "fluster", {"pa", "pa"}, square}},
    {"kibari",   "kibari",  {{"cross", "hurt", "grit", "blush"}, "kibari", "none", {"kibari", "kibari"}, {"apart", "apart"}}},
    {"noten",    "kibari",  {{"cross", "fierce", "o", "none"}, "kibari", "none", {"kibari", "ladleUp"}, square}},
    {"kougeki",  "kougeki", timid},
    {"kurau",    "yarare",  {{"naki", "hurt", "koro", "none"}, "yarare", "dizzy", {"flail", "flail"}, {"stand", "kick"}}},
    {"naki",     bodiless,  {}, cries(Sobbing::wailing)},
    {"naki2",    bodiless,  {}, cries(Sobbing::wailing)},
    {"naki3",    bodiless,  {}, cries(Sobbing::tantrum)},
    {"naki4",    bodiless,  {}, cries(Sobbing::sniffing)},
    {"skaiwa",   "ud",      {{"naki", "toR", "o", "none"}, "tilted", "none", {"fidget", "fidget"}, shy}},
    {"tarari",   "ud",      {{"naki", "wide", "henahena", "none"}, "level", "fluster", {"fidget", "fidget"}, shy}},
    {"TEREpose", "ud",      {{"naki", "happy", "close", "blush"}, "tilted", "hearts", {"scratch", "chest"}, shy}},
    {"fadein",   "fadein"},
    {"fadeout2", "fadeOUT", {{"naki", "happy", "close", "blush"}, "proud", "hearts", {"chest", "flail"}, {"dangle", "dangle"}}},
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
