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
          .mouthRest = 2};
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

std::vector<Change> changes() {
  return {
    {108, {{"cross", "toR", "grin"}, "proud", {}, {"hip", "Vsign"}}},
    {174, {{}, "rushing", {}, {"chest", "chest"}, {"lift", "lift"}}},
    {180, {{{}, {}, "wao"}, {}, "back", {"back", "gu"}, {"lift", "kick"}}},
    {188, {{"high", "happy", "warai"}, {}, "none", {"flail", "flail"}, {"horse", "horse"}}},
    {222, {{"cross", "toR", "grin", "none"}, "proud", "none", {"hip", "Vsign"}, {"horse", "horse"}}},
  };
}

std::vector<Pose> poses() {
  constexpr Sides apart{"apart", "apart"};
  constexpr Sides horse{"horse", "horse"};
  return {
    {"normal",    "ud",      {{"calm", "toR", "smug", "none"}, "level", "none", {"hip", "pa"}, apart}},
    {"Fpose",     "ud",      {{"cross", "toR", "grin", "none"}, "level", "none", {"scratch", "palm"}, {"apart", "lift"}}},
    {"Bstart",    "pekori",  {{"calm", "close", "smug", "none"}, "bowed", "none", {"curtsy", "curtsy"}, apart}},
    {"kibari",    "kibari",  {{"cross", "fierce", "grit", "none"}, "kibari", "none", {"kibari", "kibari"}, horse}},
    {"noten",     "kibari",  {{"cross", "fierce", "warai", "none"}, "kibari", "none", {"hip", "sashi"}, horse}},
    {"kougeki",   "kougeki", {{"cross", "fierce", "grin", "none"}, "kibari", "none", {"gu", "gu"}, horse}},
    {"kurau",     "yarare",  {{"naki", "hurt", "koro", "none"}, "yarare", "dizzy", {"flail", "flail"}, {"apart", "kick"}}},
    {"naki",      "ud",      {{"naki", "hurt", "koro", "tears"}, "proud", "fountain", {"droop", "chest"}, {"shy", "shy"}}},
    {"naki2"},
    {"naki3"},
    {"normal2",   "ud",      {{"high", "toR", "grin", "none"}, "level", "none", {"hip", "offer"}, apart}},
    {"normal3",   "ud",      {{"cross", "fierce", "warai", "none"}, "proud", "sparkles", {"hip", "Vsign"}, {"apart", "lift"}}},
    {"normal4",   "ud",      {{"high", "close", "smug", "none"}, "proud", "none", {"hip", "hip"}, {"apart", "tap"}}},
    {"mojimoji",  "ud",      {{"naki", "happy", "grin", "blush"}, "tilted", "ase", {"scratch", "pa"}, {"shy", "shy"}}},
    {"mojimoji2", "ud",      {{"naki", "teary", "henahena", "blush"}, "lowered", "none", {"fidget", "fidget"}, {"shy", "shy"}}},
    {"fadein",    "fadein",  {{"high", "happy", "warai", "none"}, "rushing", "none", {"flail", "flail"}, {"lift", "lift"}}},
    {"fadeout",   "fadeout", {{"naki", "hurt", "grit", "tears"}, "kibari", "fluster", {"raise", "raise"}, horse}},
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
