/*
 * Builds the heroine's figure as tables: a rig of joints and pictures, the segments that move her
 * body, the changes that swap her looks on the way, and the poses that other code asks for by
 * name. A pose names a segment by its label and gives the looks to begin with; the segment then
 * runs its postures, and `changes()` alters the looks at fixed frames. Labels, frame ranges,
 * changes and inner labels therefore depend on each other: move a segment and the frames in the
 * other tables must move with it. Her attack is a separate body that counts its frames from 1.
 */
#include "content/timelines/common/palette.hpp"
#include "content/timelines/puppets/marks.hpp"
#include "content/timelines/puppets/segments.hpp"

namespace rumika::puppet {
namespace {

// Thigh and shin add up to 49, the height that `legOf` keeps between hip and ankle for every
// planted step, so changing either length moves the ground under all of those steps.
Rig rig() {
  // Both trails are made of the same eight pieces, hung to the left and to the right behind her
  // head, so the list is written once and copied into each.
  const std::vector<std::string_view> ribbon{"ribbon1", "ribbon2", "ribbon3", "ribbon4",
                                             "ribbon5", "ribbon6", "ribbon7", "ribbon8"};
  return {.group = "rumika",
          .hipHeight = 59,
          .hipSpread = 10,
          .neck = {1, -57},
          .shoulder = {17, -45},
          .upperArm = 22,
          .forearm = 22,
          .thigh = 25,
          .shin = 24,
          .fringe = true,
          .trails = {{Trail::Anchor::behindHead, {-53, -80}, 16, 1.2F, ribbon, 11},
                     {Trail::Anchor::behindHead, {60, -80}, -8, 1.15F, ribbon, 11}},
          .drawings = {"sprigAtEase", "sprigAlert"},
          // Beaten, she sits slumped on the ground with her legs splayed before her, drawn by the look of her
          // defeat, which draws her arms again in the table's gesture so that her hands lie over her legs.
          .heldArms = {{"make", {"pa", "pa"}, "make", {"sit", "sit"}}}};
}

// clang-format off
std::vector<Segment> segments() {
  using enum Ease;
  // Ticks count from a segment's own first frame: "Vsign" starts at 218, so its tick 82 is frame
  // 300. The segments follow on without a gap, and no posture may lie beyond the last frame. A
  // field that a posture leaves out falls back to its default and is not carried over from the
  // posture before; that is how `{.tick = 26, .ease = in}` brings her down to her place again, and
  // why "make" repeats `.x = -14, .y = 42` for as long as she is on the ground.
  return {
    idle(2, 4),
    {"kamae", 62, 112, {
      {0},
      {.tick = 7, .lean = 8, .crouch = 14, .squash = 0.92F},
      {.tick = 17, .ease = out, .y = -62, .spin = -6, .squash = 1.06F},
      {.tick = 26, .ease = in},
      {.tick = 29, .ease = out, .lean = 8, .crouch = 14, .squash = 0.9F},
      {.tick = 38, .ease = back, .lean = 4, .crouch = 7},
      {.tick = 50, .lean = 2, .crouch = 3}}, {}, dust(27)},
    {"pup", 113, 147, {
      {0},
      {.tick = 6, .lean = 9, .nod = 6, .crouch = 15, .squash = 0.92F},
      {.tick = 12, .ease = out, .lean = -6, .crouch = 2, .squash = 1.07F},
      {.tick = 24, .lean = -2, .crouch = 8},
      {.tick = 34, .crouch = 4}}, {}, aura(palette::sky)},
    {"tempai", 148, 217, {
      {0},
      {.tick = 7, .lean = 9, .crouch = 16, .squash = 0.9F},
      {.tick = 16, .ease = out, .y = -44, .lean = -7, .squash = 1.07F},
      {.tick = 25, .ease = in},
      {.tick = 29, .ease = out, .crouch = 15, .squash = 0.92F},
      {.tick = 42, .ease = back, .crouch = 7}}, "lp2", aura(palette::gold), true},
    {"Vsign", 218, 354, {
      {.crouch = 6},
      {.tick = 14, .lean = -5, .squash = 1.04F},
      {.tick = 40, .crouch = 6},
      {.tick = 55, .lean = 12, .nod = 8, .crouch = 17, .squash = 0.9F},
      {.tick = 68, .ease = out, .y = -66, .spin = -8, .squash = 1.06F},
      {.tick = 78, .ease = in},
      {.tick = 82, .ease = out, .lean = -3, .crouch = 8, .squash = 0.95F},
      {.tick = 95, .ease = out, .y = -14, .spin = -4},
      {.tick = 105, .ease = in},
      {.tick = 109, .ease = out, .lean = 3, .crouch = 8, .squash = 0.95F},
      {.tick = 122, .ease = out, .y = -14, .spin = 4},
      {.tick = 132, .ease = in},
      {.tick = 136, .ease = out, .lean = -3, .crouch = 8, .squash = 0.95F}}, "lp3", addTriumph},
    {"make", 355, 450, {
      {0},
      {.tick = 5, .x = -8, .y = -18, .spin = -12},
      {.tick = 13, .ease = in, .x = -14, .y = 42, .lean = -8},
      {.tick = 18, .ease = out, .x = -14, .y = 32, .lean = -4},
      {.tick = 23, .ease = in, .x = -14, .y = 42},
      {.tick = 35, .x = -14, .y = 42, .lean = 5, .nod = 3},
      {.tick = 65, .x = -14, .y = 42, .lean = -2},
      {.tick = 95, .x = -14, .y = 42, .lean = 5, .nod = 3}}, "lp4", dust(14)},
    {"bikkuri", 451, 461, {
      {.squash = 0.88F},
      {.tick = 4, .ease = out, .x = -10, .y = -34, .lean = -10, .squash = 1.1F},
      {.tick = 10, .ease = in, .x = -16, .lean = -9}}},
    {"gennari", 462, 540, {
      {.crouch = 6},
      {.tick = 6, .ease = back, .lean = -8, .squash = 1.06F},
      {.tick = 29, .lean = -8, .squash = 1.05F},
      {.tick = 38, .ease = bounce, .lean = 3, .stoop = 0.5F, .crouch = 12, .squash = 0.95F},
      {.tick = 58, .lean = 4, .stoop = 0.7F, .crouch = 14, .squash = 0.95F},
      {.tick = 78, .lean = 2, .stoop = 0.4F, .crouch = 10}}},
  };
}

// The heroine's parts, by the looks that her tables name: brows "s1" are "cross" and "s2" "calm"; of the feet,
// left "s1" to "s4" are "braced", "stand", "horse", "dangle", and right "s1" to "s6" "lunge", "apart",
// "tiptoe", "stand", "horse", "kick". Her ribbons always take one look, so her head keeps one carriage.
constexpr Label ribbons = "level";

// These frames are numbered on the whole figure's timeline, not from the start of a segment. Frame
// 360 is tick 5 of "make", as she is thrown up, and 368 is tick 13, when she reaches the ground at
// y 42. From there the overlay "make" shows her legs in the step "sit", which is why both of her
// own feet turn to "none" on that very frame. An empty entry names no look for its part.
std::vector<Change> changes() {
  return {
    {261, {{{}, "close", "he"}}},
    {276, {{{}, {}, "o"}}},
    {rumikaVsignUp, {{"calm", "toC", "warai"}, {}, {}, {"Vsign", "pa"}, {"horse", "tiptoe"}}},
    {360, {{}, {}, "none", {}, {"dangle", "kick"}}},
    {368, {{"naki", "close", "henahena"}, ribbons, "make", {"pa", "pa"}, {"none", "none"}}},
    {rumikaGloom, {{"naki", "close", "koro"}, ribbons, {}, {"pa", "pa"}, {{}, "tiptoe"}}},
  };
}

// The second column has to be the label of a segment above, or `bodiless`. Many poses share "ud",
// the light bobbing, and differ in face, overlay and arms alone, so a longer or shorter idle
// touches every one of them. A row with nothing but a name gives neither a segment nor looks.
std::vector<Pose> poses() {
  constexpr Label second = "sprigAlert";
  constexpr Sides talking{"stand", "tiptoe"};
  // "kibari", "tempai" and "Vsign" begin with these same looks and differ in the segment they
  // play; in "Vsign" the changes from frame 261 on then open her face and arms.
  constexpr Parts straining{{"cross", "toR", "o"}, ribbons, "none", {"kibari", "kibari"}, {"horse", "horse"}};
  // Poses for talk keep ribbons, feet and drawing fixed, so that passing from one to another moves
  // her face, arms and overlay but not her stance.
  const auto story = [&](Face face, Label overlay, Sides arms) {
    return Parts{face, ribbons, overlay, arms, talking, second};
  };
  return {
    {"normal",   "ud",      {{"calm", "toR", "close"}, ribbons, "none", {"pa", "pa"}, {"stand", "stand"}}},
    {"Fpose",    "ud",      {{"cross", "toR", "he"}, ribbons, "none", {"gu", "pa"}, {"stand", "apart"}, second}},
    {"Bstart",   "kamae",   {{"cross", "toR", "he"}, ribbons, "none", {"gu", "sashi"}, {"braced", "lunge"}}},
    {"kibari",   "pup",     straining},
    {"tempai",   "tempai",  straining},
    {"kougeki1"},
    {"kougeki2", bodiless},
    {"guard",    "ud",      {{"cross", "toR", "o"}, ribbons, "guard", {"kibari", "kibari"}, {"stand", "apart"}, second}},
    {"kurau",    "ud",      {{"naki", "close", "henahena"}, ribbons, "none", {"pa", "pa"}, {"horse", "apart"}, second}},
    {"koutyaku"},
    {"chombo",   "gennari"},
    {"Vsign",    "Vsign",   straining},
    {"make",     "make",    {{"naki", "close", "koro"}, ribbons, "none", {"pa", "pa"}, {"braced", "lunge"}}},
    {"kaiwa1",   "ud",      story({"cross", "toR", "paku1"}, "none", {"gu", "pa"})},
    {"kaiwa2",   "ud",      story({"cross", "toR", "close"}, "none", {"gu", "pa"})},
    {"kaiwa3",   "ud",      story({"cross", "toR", "close"}, "none", {"pa", "pa"})},
    {"kaiwa4",   "ud",      story({"cross", "close", "jito2"}, "none", {"pa", "sashi"})},
    {"kaiwa5",   "ud",      story({"cross", "close", "jito2"}, "ase", {"pa", "sashi"})},
    {"jito1",    "ud",      story({"cross", "dayoon", "jito1"}, "none", {"pa", "pa"})},
    {"jito2",    "ud",      story({"calm", "dayoon", "jito2"}, "ase", {"pa", "pa"})},
    {"jito3",    "ud",      story({"cross", "dayoon", "he"}, "none", {"pa", "pa"})},
    {"jito4",    "ud",      story({"calm", "dayoon", "henahena"}, "ase", {"pa", "pa"})},
    {"asesashi", "ud",      story({"cross", "close", "jito2"}, "ase", {"pa", "sashi"})},
    {"odoroki",  "bikkuri", {{"calm", "toR", "wao"}, ribbons, "none", {"pa", "pa"}, {"stand", "stand"}}},
    {"ikari",    "ud",      story({"cross", "dayoon", "jito1"}, "ikari", {"pa", "pa"})},
    {"ikari2",   "ud",      story({"cross", "dayoon", "jito1"}, "ikari", {"gu", "sashi"})},
  };
}

/// Two punches and a rising kick, which turns into a back flip home.
Body attackBody() {
  using enum Ease;
  // Looks go by frame and postures by tick, one apart: the look at frame 10 meets tick 9, and
  // "kick" at frame 15 meets tick 14, where she leaves the ground. With `reach` at 520 she goes
  // out to 546, then back through 534, 290 and 110 to 0. The spin adds up along the way, -18, -50,
  // -200, -310, -360, and the last two postures must repeat -360: left out, it would fall back to
  // its default and she would whirl round once more after landing.
  return {
    {{"kougeki", 1, 40, {
      {.crouch = 6},
      {.tick = 4, .ease = out, .x = -26, .lean = -12, .crouch = 15, .squash = 0.92F},
      {.tick = rumikaFirstBlow, .ease = in, .x = reach - 24, .y = -8, .lean = 20, .nod = -12, .squash = 0.94F},
      {.tick = 12, .x = reach + 4, .lean = 12, .nod = -8, .crouch = 8},
      {.tick = 14, .x = reach + 26, .y = -28, .spin = -18, .lean = -10},
      {.tick = 17, .ease = linear, .x = reach + 14, .y = -70, .spin = -50},
      {.tick = 24, .ease = linear, .x = 290, .y = -120, .spin = -200},
      {.tick = 29, .ease = linear, .x = 110, .y = -80, .spin = -310},
      {.tick = 33, .ease = linear, .spin = -360},
      {.tick = 35, .ease = out, .spin = -360, .lean = 9, .crouch = 15, .squash = 0.9F},
      {.tick = 39, .spin = -360, .crouch = 2}}, {}, slipstream(6, rumikaFirstBlow + 1)}},
    {{1,  {{"cross", "fierce", "he", "none"}, "kibari", "none", {"ward", "palm"}, {"horse", "horse"}, "sprigAlert"}},
     {6,  {{}, "rushing", {}, {"back", "kibari"}, {"trail", "lift"}}},
     {10, {{{}, {}, "wao"}, {}, {}, {"gu", "back"}}},
     {13, {{}, {}, {}, {"gu", "thrust"}, {"braced", "lunge"}}},
     {15, {{}, {}, {}, {"back", "gu"}, {"dangle", "kick"}}},
     {17, {{}, {}, "back", {"back", "back"}}},
     {27, {{}, {}, "none", {"gu", "pa"}}},
     {29, {{{}, {}, "close"}, "kibari", {}, {}, {"braced", "lunge"}}}}};
}
// clang-format on

}  // namespace

// The inner labels are the points to which "tempai", "Vsign" and "make" return. A loop is seamless
// when its label's posture equals the segment's last one: "lp3" at 300 is tick 82 and matches tick
// 136, and "lp4" at 390 is tick 35 and matches tick 95. "lp2" at 196 is tick 48, after the last
// posture of "tempai" at tick 42.
const Design& rumikaDesign() {
  // Built on the first call and kept until the program ends, so the reference may be held and the
  // tables are not made again.
  static const Design design{
      "SDrua", rig(), {segments(), changes(), {{"lp2", 196}, {"lp3", 300}, {"lp4", 390}}}, poses()};
  return design;
}

// Kept apart from the design, since its frames 1 to 40 would clash with the numbering there. Like
// the design it is built once, on first use.
const Body& rumikaAttack() {
  static const Body body = attackBody();
  return body;
}

}  // namespace rumika::puppet
