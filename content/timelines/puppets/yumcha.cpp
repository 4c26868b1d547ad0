#include "content/timelines/puppets/crying.hpp"
#include "content/timelines/puppets/segments.hpp"

namespace rumika::puppet {
namespace {

Rig rig() {
  return {.group = "yumcha",
          .hipHeight = 57,
          .hipSpread = 9,
          .neck = {1, -55},
          .shoulder = {16, -44},
          .upperArm = 21,
          .forearm = 20,
          .thigh = 24,
          .shin = 23,
          .fringe = true,
          .trails = {{Trail::Anchor::behindHead, {-59, -52}, 4, 0.55F, {"ringlet"}},
                     {Trail::Anchor::behindHead, {64, -52}, -10, 0.35F, {"ringlet"}},
                     {Trail::Anchor::onHead, {-2, -99}, -6, -0.18F, {"teapot"}}},
          .mouthRest = 3};
}

// clang-format off
/// She glides in, flings her tea and skips home.
Segment teaThrow() {
  using enum Ease;
  return attack({
    {0},
    {.tick = 4, .ease = out, .x = -24, .lean = -14, .crouch = 8},
    {.tick = firstBlow, .ease = in, .x = reach - 130, .y = -14, .lean = 16, .nod = 14},
    {.tick = lastBlow + 4, .ease = out, .x = reach - 116, .lean = 8, .nod = 6, .crouch = 4},
    {.tick = 24, .ease = linear, .x = 250, .y = -54, .spin = -12},
    {.tick = 30, .ease = linear},
    {.tick = 32, .ease = out, .crouch = 8, .squash = 0.94F},
    {34}});
}

std::vector<Change> changes() {
  return {
    {108, {{{}, "dayoon", "smug"}, "proud", {}, {"hip", "fan"}, {"stand", "stand"}}},
    {172, {{"cross", "fierce", "grit"}, "rushing", {}, {"back", "chest"}, {"trail", "dangle"}}},
    {180, {{{}, {}, "wao"}, {}, "splash", {"raise", "fanOut"}}},
    {182, {{}, {}, {}, {}, {"tiptoe", "apart"}}},
    {186, {{"calm", "happy", "warai"}, "proud"}},
    {194, {{}, {}, "none", {"hip", "fan"}, {"stand", "stand"}}},
  };
}

std::vector<Pose> poses() {
  constexpr Sides prim{"stand", "stand"};
  constexpr Parts poised{{"calm", "toR", "smug", "none"}, "level", "none", {"hip", "fan"}, prim};
  constexpr Parts straining{{"cross", "fierce", "grit", "none"}, "kibari", "none", {"kibari", "kibari"}, {"apart", "apart"}};
  const auto cries = [](Sobbing how) { return crying("yumcha", {18, -69}, how); };
  return {
    {"normal",   "ud",      poised},
    {"Fpose",    "ud",      {{"cross", "toR", "smug", "none"}, "proud", "none", {"hip", "fan"}, {"stand", "tiptoe"}}},
    {"Bstart",   "pekori",  {{"calm", "close", "close", "none"}, "bowed", "none", {"curtsy", "curtsy"}, {"shy", "tiptoe"}}},
    {"kibari",   "kibari",  straining},
    {"noten",    "kibari",  {{"cross", "happy", "warai", "none"}, "kibari", "none", {"hip", "fan"}, prim}},
    {"kougeki",  "kougeki", poised},
    {"kurau",    "yarare",  {{"naki", "hurt", "koro", "none"}, "yarare", "dizzy", {"flail", "flail"}, {"stand", "lift"}}},
    {"naki",     bodiless,  {}, cries(Sobbing::wailing)},
    {"naki2",    bodiless,  {}, cries(Sobbing::sniffing)},
    {"naki3",    bodiless,  {}, cries(Sobbing::tantrum)},
    {"normal2",  "ud",      {{"calm", "dayoon", "smug", "none"}, "proud", "none", {"hip", "fan"}, {"stand", "tiptoe"}}},
    {"normal3",  "ud",      {{"calm", "happy", "warai", "none"}, "proud", "sparkles", {"chest", "fan"}, {"stand", "tiptoe"}}},
    {"ira",      "ud",      {{"cross", "dayoon", "he", "none"}, "level", "ikari", {"hip", "hip"}, {"stand", "tap"}}},
    {"ira2",     "ud",      {{"cross", "fierce", "wao", "none"}, "kibari", "ikari", {"kibari", "sashi"}, {"apart", "apart"}}},
    {"mojimoji", "ud",      {{"naki", "teary", "henahena", "blush"}, "tilted", "none", {"fidget", "fidget"}, {"shy", "shy"}}},
    {"fadeout",  "fadeOUT", {{"naki", "hurt", "koro", "blush"}, "yarare", "fluster", {"flail", "flail"}, {"dangle", "lift"}}},
    {"none",     "none"},
  };
}
// clang-format on

}  // namespace

const Design& yumchaDesign() {
  static const Design design{"SDyumcha",
                             rig(),
                             {{idle(2, 2), bow(62), stance(Colour::hex(0xff9ad0)), teaThrow(), hit(211),
                               runAway("fadeOUT", 212, 290), empty(291, 292)},
                              changes(),
                              {stanceLoop}},
                             poses()};
  return design;
}

}  // namespace rumika::puppet
