#include "content/timelines/common/palette.hpp"
#include "content/timelines/puppets/marks.hpp"
#include "content/timelines/puppets/segments.hpp"

namespace rumika::puppet {
namespace {

Rig rig() {
  return {.group = "bokujin",
          .hipHeight = 40,
          .hipSpread = 0,
          .neck = {0, -86},
          .shoulder = {36, -66},
          .upperArm = 22,
          .forearm = 24,
          .hands = false,
          .trails = {{Trail::Anchor::behindHead, {-45, -65}, 30, 1, {"bandEnds"}},
                     {Trail::Anchor::onHead, {8, -85}, 0, -0.6F, {"sprout"}}}};
}

/// A dummy rocks on its post where others bob.
Segment rocking() {
  return {"ud", 2, 61, {{.lean = -2}, {.tick = 30, .lean = 2, .nod = 2}, {.tick = 59, .lean = -2}}, "ud"};
}

/// Beaten, a dummy tips back on its stand and wobbles to rest at a slant.
Segment topple() {
  return {"topple",
          212,
          252,
          {{0},
           {.tick = 4, .spin = 7, .squash = 0.94F},
           {.tick = 18, .ease = Ease::elastic, .x = -10, .spin = -17},
           {.tick = 40, .x = -10, .spin = -17}}};
}

// clang-format off
std::vector<Pose> poses() {
  constexpr Parts atEase{{{}, "toR", "close"}, "level", "none", {"hip", "offer"}};
  constexpr Point neck{0, -126};
  return {
    {"normal",  "ud",     atEase},
    {"Fpose",   "ud",     {{{}, "fierce", "close"}, "level", "none", {"ward", "shield"}}},
    {"Bstart",  "pekori", {{{}, "close", "close"}, "bowed", "none", {"curtsy", "curtsy"}}},
    {"kibari",  "kibari", {{{}, "fierce", "wao"}, "kibari", "none", {"kibari", "kibari"}}},
    {"noten",   "ud",     atEase},
    {"kougeki"},
    {"kurau",   "yarare", {{{}, "hurt", "wao"}, "yarare", {}, {"flail", "flail"}}, overlayAt("dizzy", neck)},
    {"naki",    "topple", {{{}, "hurt", "close"}, "lowered", {}, {"droop", "droop"}}, overlayAt("dizzy", neck)},
    {"naki2"},
    {"naki3"},
  };
}
// clang-format on

}  // namespace

const Design& bokujinDesign() {
  static const Design design{
      "SDbokujin",
      rig(),
      {{rocking(), bow(62), stance(palette::gold), hit(211), topple()}, {}, {stanceLoop}},
      poses()};
  return design;
}

}  // namespace rumika::puppet
