#include "content/timelines/puppets/crying.hpp"
#include "content/timelines/puppets/marks.hpp"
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
          .mouthRest = 3,
          .heldArms = {{"curtsy", {"curtsy", "curtsy"}}}};
}

// clang-format off
/// She glides in, flings her tea and skips home.
Segment teaThrow() {
  using enum Ease;
  Segment segment = attack({
    {0},
    {.tick = 4, .ease = out, .x = -24, .lean = -14, .crouch = 8},
    {.tick = firstBlow, .ease = in, .x = reach - 130, .y = -14, .lean = 16, .nod = 14},
    {.tick = lastBlow + 4, .ease = out, .x = reach - 116, .lean = 8, .nod = 6, .crouch = 4},
    {.tick = 24, .ease = linear, .x = 250, .y = -54, .spin = -12},
    {.tick = 30, .ease = linear},
    {.tick = 32, .ease = out, .crouch = 8, .squash = 0.94F},
    {34}});
  segment.behind = [first = segment.first, last = segment.last](Timeline& t, const Layer& feet) {
    slipstream(5, firstBlow + 1)(t, feet);
    addTeaSplash(t, t.group().in(feet).at(160, -138).during(first + firstBlow, last));
  };
  return segment;
}

// Her tables' looks: the head "s2" is "proud" and "s3" "bowed"; `yum` "s1" to "s3" are "none", "blush",
// "tears"; mouths "smug", "grit", "he"; eyes "toR", "fierce", "teary"; brows "calm", "naki". Of the arms,
// right "s2" to "s5" are "fan", "chest", "offer", "sashi", left "s2" to "s7" "hip", "raise", "back", "fan",
// "chest", "flail"; of the feet, right "s2" to "s6" "tiptoe", "stand", "apart", "tap", "shy", left "s2" to
// "s8" "stand", "shy", "trail", "apart", "lift", "tap", "tiptoe". The overlay "s1" is her curtsy, "s2" anger.
std::vector<Change> changes() {
  return {
    {172, {{}, {}, {}, {"back", "chest"}}},
    {180, {{{}, {}, {}, "blush"}, {}, {}, {"raise", "kibari"}}},
    {182, {{}, {}, {}, {}, {"trail", {}}}},
    {184, {{}, {}, {}, {"raise", {}}}},
    {186, {{{}, {}, {}, "none"}}},
  };
}

std::vector<Pose> poses() {
  constexpr Parts poised{{{}, "toR", "smug", "none"}, "proud", "none", {"hip", "fan"}, {"stand", "stand"}};
  constexpr Parts straining{{{}, "fierce", "grit", "blush"}, "kibari", "none", {"kibari", "kibari"}, {"apart", "apart"}};
  constexpr Sides talking{"fan", "offer"};
  constexpr Sides standing{"tiptoe", "shy"};
  const auto cries = [](Sobbing how) { return crying("yumcha", {18, -69}, how); };
  return {
    {"normal",   "ud",      poised},
    {"Fpose",    "ud",      poised},
    {"Bstart",   "pekori",  {{{}, "toR", "smug", "none"}, "bowed", "curtsy", {"none", "none"}, {"shy", "tiptoe"}}},
    {"kibari",   "kibari",  straining},
    {"noten",    "kibari",  {{{}, "fierce", "grit", "blush"}, "kibari", "none", {"kibari", "kibari"}, {"stand", "stand"}}},
    {"kougeki",  "kougeki", poised},
    {"kurau",    "yarare",  {{{}, "toR", "smug", "tears"}, "yarare", "none", {"hip", "fan"}, {"lift", "stand"}}},
    {"naki",     bodiless,  {}, cries(Sobbing::wailing)},
    {"naki2",    bodiless,  {}, cries(Sobbing::wailing)},
    {"naki3",    bodiless,  {}, cries(Sobbing::tantrum)},
    {"normal2",  "ud",      {{"calm", "toR", "smug", "none"}, "proud", "none", talking, standing}},
    {"normal3",  "ud",      {{"calm", "toR", "he", "none"}, "proud", "none", talking, standing}},
    {"ira",      "ud",      {{"calm", "fierce", "he", "none"}, "proud", "ikari", {"chest", "sashi"}, {"tap", "tap"}}},
    {"ira2",     "ud",      {{"naki", "toR", "he", "none"}, "proud", "none", talking, standing}},
    {"mojimoji", "ud",      {{"naki", "teary", "he", "blush"}, "proud", "none", talking, standing}},
    {"fadeout",  "fadeOUT", {{"naki", "teary", "he", "blush"}, "proud", "none", {"flail", "offer"}, {"stand", "stand"}}},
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
