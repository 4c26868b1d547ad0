#include "content/timelines/puppets/marks.hpp"
#include "content/timelines/puppets/segments.hpp"

namespace rumika::puppet {
namespace {

Rig rig() {
  return {.group = "saru",
          .hipHeight = 55,
          .hipSpread = 10,
          .neck = {2, -52},
          .shoulder = {18, -41},
          .upperArm = 24,
          .forearm = 24,
          .thigh = 23,
          .shin = 22,
          .trails = {{Trail::Anchor::back, {-12, -2}, 6, -0.25F, {"tail"}},
                     {Trail::Anchor::back, {-14, -49}, 48, 1, {"scarfRoot", "scarfTip"}}},
          .mouthRest = 2,
          .heldArms = {{"together", {"curtsy", "curtsy"}},
                       {"aghast", {"raise", "raise"}, "fluster"},
                       {"weeping", {"chest", {}}, "fountain"}}};
}

// clang-format off
/// A somersault into a flying kick, and another back.
Segment flyingKick() {
  using enum Ease;
  return attack({
    {0},
    {.tick = 3, .ease = out, .x = -16, .lean = 14, .crouch = 16, .squash = 0.88F},
    {.tick = 6, .ease = linear, .x = 240, .y = -110, .spin = 170},
    {.tick = firstBlow, .ease = linear, .x = reach + 4, .y = -48, .spin = 322},
    {.tick = lastBlow + 2, .ease = out, .x = reach + 30, .y = -52, .spin = 312},
    {.tick = 22, .ease = linear, .x = 290, .y = -120, .spin = 170},
    {.tick = 29, .ease = linear},
    {.tick = 31, .ease = out, .crouch = 14, .squash = 0.9F},
    {34}});
}

Segment dropIn() {
  using enum Ease;
  return {"fadein", 212, 230, {
    {.x = -120, .y = -420, .spin = -360},
    {.tick = 10, .ease = linear},
    {.tick = 12, .ease = out, .crouch = 16, .squash = 0.84F},
    {.tick = 18, .ease = back}}, "ud", dust(11)};
}

Segment leapAway() {
  using enum Ease;
  return {"fadeout", 231, 290, {
    {0},
    {.tick = 18, .lean = 12, .crouch = 18, .squash = 0.86F},
    {.tick = 44, .ease = linear, .x = -240, .y = -440, .spin = -540},
    {.tick = 50, .ease = linear, .x = -290, .y = -520, .spin = -660, .alpha = 0}}};
}

// His tables' looks: the head "s1", "s2", "s3", "s5" are carried "tilted", "level", "proud", "lowered", with
// the eyes "happy", "toR", "fierce", "hurt"; mouths "s1" to "s5" are "smug", "grin", "warai", "grit", "koro";
// brows "s1", "s2", "s4" "calm", "cross", "naki"; the tail "s1" and "s2" "level" and "poised"; tears "s1"
// none and "s2" "tears". Of the arms, right "s2" to "s5" are "pa", "scratch", "kibari", "gu", left "s1",
// "s2" and "s4" to "s6" "pa", "hip", "kibari", "gu", "back"; his foot "s1", "s2", "s4" is "apart", "horse",
// "lift", on both legs. The overlay "s1" holds his hands together, "s2" is dizziness, "s3" sparkles, "s4"
// throws up his arms in a fluster and "s5" weeps with one hand to his eyes.
std::vector<Change> changes() {
  return {
    {180, {{}, {}, {}, {"back", {}}, {"apart", "apart"}}},
    {188, {{}, {}, {}, {"gu", {}}, {"horse", "horse"}}},
    {222, {{"cross", "fierce", "grit", "none"}, "proud", "none", {"kibari", "kibari"}, {"apart", "apart"}, {}, "poised"}},
  };
}

std::vector<Pose> poses() {
  constexpr Sides apart{"apart", "apart"};
  constexpr Sides horse{"horse", "horse"};
  constexpr Sides bare{"none", "none"};
  return {
    {"normal",    "ud",      {{"calm", "toR", "smug"}, "level", "none", {"hip", "pa"}, apart, {}, "level"}},
    {"Fpose",     "ud",      {{"calm", "toR", "smug"}, "level", "none", {"hip", "pa"}, apart, {}, "level"}},
    {"Bstart",    "pekori",  {{"cross", "fierce", "grin"}, "proud", "together", bare, apart, {}, "poised"}},
    {"kibari",    "kibari",  {{"cross", "fierce", "grit"}, "proud", {}, {"kibari", "kibari"}, apart, {}, "poised"}},
    {"noten",     "kibari",  {{{}, "fierce", "grin"}, "proud", {}, {"kibari", "kibari"}, apart, {}, "poised"}},
    {"kougeki",   "kougeki", {{"cross", "toR", "grin"}, "level", "none", {"gu", "gu"}, horse, {}, "poised"}},
    {"kurau",     "yarare",  {{}, {}, "dizzy", {"gu", "scratch"}, horse, {}, "poised"}},
    {"naki",      "ud",      {{"naki", "hurt", "koro"}, "lowered", "weeping", {"none", "pa"}, {}, {}, "poised"}},
    {"naki2"},
    {"naki3"},
    {"normal2",   "ud",      {{"calm", "happy", "warai", "none"}, "tilted", "none", {"pa", "scratch"}, apart, {}, "level"}},
    {"normal3",   "ud",      {{"cross", "fierce", "grit", "none"}, "proud", "none", {"kibari", "kibari"}, apart, {}, "poised"}},
    {"normal4",   "ud",      {{"calm", "happy", "smug", "none"}, "tilted", "none", {"pa", "scratch"}, apart, {}, "level"}},
    {"mojimoji",  "ud",      {{"cross", "toR", "grin", "none"}, "level", "together", bare, apart, {}, "poised"}},
    {"mojimoji2", "ud",      {{"cross", "fierce", "grin", "tears"}, "proud", "together", bare, apart, {}, "level"}},
    {"fadein",    "fadein",  {{"cross", "toR", "grin", "none"}, "level", "sparkles", {"gu", "gu"}, {"lift", "lift"}, {}, "poised"}},
    {"fadeout",   "fadeout", {{"cross", "toR", "grin", "tears"}, "level", "aghast", bare, {"lift", "lift"}, {}, "poised"}},
    {"none",      bodiless},
  };
}
// clang-format on

}  // namespace

const Design& saruDesign() {
  static const Design design{
      "SDsaru",
      rig(),
      {{idle(2, 6), bow(62), stance(Colour::hex(0x7dff6a)), flyingKick(), hit(211), dropIn(), leapAway()},
       changes(),
       {stanceLoop}},
      poses()};
  return design;
}

}  // namespace rumika::puppet
