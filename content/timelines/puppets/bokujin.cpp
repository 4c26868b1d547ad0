#include "content/timelines/common/palette.hpp"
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
          .mouthRest = 2,
          .rest = {{{}, "toR", "close"}, "level", "none", {"hip", "offer"}}};
}

/// A dummy rocks on its post where others bob.
Segment rocking() {
  return {"ud", 2, 61, {{.lean = -2}, {.tick = 30, .lean = 2, .nod = 2}, {.tick = 59, .lean = -2}}, "ud"};
}

// clang-format off
/// No pose sets a part of the dummy: it stands as it was made, and only idles or braces itself.
std::vector<Pose> poses() {
  return {
    {"normal",  "ud"},
    {"Fpose",   "ud"},
    {"Bstart",  "ud"},
    {"kibari",  "kibari"},
    {"noten",   "ud"},
    {"kougeki"},
    {"kurau"},
    {"naki"},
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
