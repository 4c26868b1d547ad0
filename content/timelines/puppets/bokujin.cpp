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
                     {Trail::Anchor::onHead, {8, -85}, 0, -0.6F, {"sprout"}}},
          .mouthRest = 2};
}

/// A dummy rocks on its post where others bob.
Segment rocking() {
  return {"ud", 2, 61, {{.lean = -2}, {.tick = 30, .lean = 2, .nod = 2}, {.tick = 59, .lean = -2}}, "ud"};
}

// clang-format off
std::vector<Pose> poses() {
  constexpr Parts atEase{{{}, "toR", "close"}, "level", "none", {"hip", "offer"}};
  constexpr Point neck{0, -126};
  return {
    {"normal",  "ud",     atEase},
    {"Fpose",   "ud",     {{{}, "fierce", "close"}, "level", "none", {"ward", "shield"}}},
    {"Bstart",  "ud",     atEase},
    {"kibari",  "kibari", {{{}, "fierce", "wao"}, "kibari", "none", {"kibari", "kibari"}}},
    {"noten",   "ud",     atEase},
    {"kougeki"},
    {"kurau",   {},       {{{}, "hurt", "wao"}, "yarare", {}, {"flail", "flail"}}, overlayAt("dizzy", neck)},
    {"naki",    {},       {{{}, "hurt", "close"}, "lowered", {}, {"droop", "droop"}}, overlayAt("dizzy", neck)},
    {"naki2"},
    {"naki3"},
  };
}
// clang-format on

}  // namespace

const Design& bokujinDesign() {
  static const Design design{
      "SDbokujin", rig(), {{rocking(), stance(palette::gold)}, {}, {stanceLoop}}, poses()};
  return design;
}

}  // namespace rumika::puppet
