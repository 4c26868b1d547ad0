/*
 * Fills the timelines of the movie's final shots, from the standoff over one tile to the winning
 * blow and the tea. The timelines must already have their length, since the camera and several
 * last keys read it. Moments such as leap, slam, blow and gone are named once, and poses, jolts,
 * flashes and words are keyed from them so that they fall together. Layers added later are drawn
 * over earlier ones, so the order of the calls matters.
 */
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/puppets/marks.hpp"
#include "content/timelines/story/movie/actor.hpp"
#include "content/timelines/story/movie/shots.hpp"
#include "content/timelines/story/movie/staging.hpp"

// The last act: one hand on the tower roof, and tea afterwards.
namespace rumika::movie {
namespace {

using namespace timelines;

/// All simples with a three-colour straight, drawn in a closed hand: a mangan.
constexpr std::array readyHand{3, 4, 5, 13, 14, 15, 23, 24, 25, 7, 7, 16, 17};
// Completes readyHand as the run 16, 17, 18, beside three other runs and the pair of sevens. The
// two must be changed together.
constexpr int wonWith = 18;
// teaHouse and fourAtTheTable both start their camera here and end it at the default framing. They
// are separate timelines, so room and guests stay in step only while both use the same framings
// and the same length.
constexpr Framing closeOnTable{{480, 310}, 1.1F};
constexpr puppet::Sides afloat{"dangle", "dangle"};

// A star flies along the x axis of its own turned group, so groups at 10, 46, 82 and so on up to
// 334 degrees make a ring. The reach cycles through 240, 310 and 380.
void addSparks(Timeline& t, Point middle, int frame) {
  for (int i = 0; i < 10; ++i) {
    const Layer& ray = t.group().from(frame).at(middle).turned(i * 36 + 10);
    t.picture("common/effects/star")
        .in(ray)
        .shiftX({{frame, 40}, {frame + 24, 240 + i % 3 * 70, Ease::out}})
        .zoom({{frame, 1.3}, {frame + 28, 0, Ease::in}});
  }
}

/// The stolen tiles burst out of the thief and rain down.
void addTileShower(Timeline& t, Point source, int frame) {
  // The remainders scatter the tiles the same way on every run. They end at most 720 left and 279
  // right of the source, after rising by 140 to 329. The last key lies 0 to 29 frames past the end
  // of the shot, so the cut catches them at different heights.
  for (int i = 0; i < 24; ++i) {
    t.picture(anyTile(i))
        .from(frame)
        .at(source)
        .scaled(0.7F)
        .shiftX({{frame, 0}, {t.length(), i * 211 % 1000 - 720, Ease::out}})
        .shiftY({{frame, 0},
                 {frame + 20, -140 - i * 53 % 190, Ease::out},
                 {t.length() + i * 7 % 30, 320, Ease::in}})
        .spin(40 + i * 3);
  }
}

}  // namespace

void faceOff(Timeline& t) {
  constexpr int leap = 47;
  // The jolt on frame 9 matches the key that ends the heroine's drop, so the two must move
  // together.
  addGround(t, 4, {{480, 300}, 1.06F}, {{480, 260}, 1.2F}, 9);
  const Acting looming{{{{}, "fierce", "grin"}, "kibari", "lightning", {"gu", "palm"}, afloat}};
  t.clip(actor(puppet::ramowDesign(), looming)).at(750, 440).scaled(-1.3F, 1.3F).with(bob(8, 70));

  const Layer& prize = t.group().at(490, 176).with(popIn(26, 14)).with(bob(5, 46));
  addRays(t, palette::gold, 160).in(prize).scaled(0.8F);
  t.picture(tilePicture(wonWith)).in(prize);

  const Acting braced{
      {{"cross", "fierce", "he"}, "kibari", {}, {"ward", "palm"}, {"braced", "lunge"}, "sprigAlert"}};
  const Acting reaching{
      {{"cross", "fierce", "wao"}, "rushing", {}, {"gu", "flail"}, {"trail", "lift"}, "sprigAlert"}};
  // The movement belongs to the group, so it runs on unbroken when the pose inside changes on
  // frame 47. She is squashed to 0.85 just after landing and to 0.88 on frame 46, just before the
  // leap.
  const Layer& heroine =
      t.group()
          .at(210, 460)
          .scaled(1.25F)
          .shift({{1, {-240, -300}}, {9, {}, Ease::in}, {leap, {}}, {t.length(), {170, -130}, Ease::out}})
          .stretchY(
              {{8, 1.05}, {11, 0.85}, {24, 1, Ease::back}, {leap - 1, 0.88, Ease::in}, {leap + 4, 1.04}});
  t.clip(actor(puppet::rumikaDesign(), braced)).in(heroine).during(1, leap - 1);
  t.clip(actor(puppet::rumikaDesign(), reaching)).in(heroine).from(leap);

  for (int i = 0; i < std::ssize(readyHand); ++i) {
    t.picture(tilePicture(readyHand[i])).at(58 + i * 64, 528).with(slideIn(8 + i * 2, {0, 110}, 8));
  }
}

void winningTile(Timeline& t) {
  constexpr int slam = 5;
  constexpr Point place{730, 400};
  addSunburst(t, palette::jade, palette::gold, place);
  const Layer& table = t.group().with(shake(slam, 16, 18));
  const int tiles = static_cast<int>(readyHand.size());
  // Counts back from the end of the hand: 17 lies nearest the winning tile, at x = 592, and 23
  // farthest, at x = 4. The jolts start on frames 7, 9 and so on up to 19, so a wave runs left
  // from the blow.
  for (int fromEnd = 1; fromEnd <= 7; ++fromEnd) {
    const int jolted = slam + fromEnd * 2;
    t.picture(tilePicture(readyHand[tiles - fromEnd]))
        .in(table)
        .at(place + Point{-40.0F - fromEnd * 98, 24})
        .scaled(1.5F)
        .shiftY({{jolted, 0}, {jolted + 5, -44, Ease::out}, {jolted + 12, 0, Ease::in}});
  }
  addShockWave(t, slam, 9).in(table).at(place);
  addSparks(t, place, slam);
  // The stamp starts on 0 and takes slam frames, so it lands just as the shake, shock wave, sparks
  // and flash begin.
  t.picture(tilePicture(wonWith)).in(table).at(place).scaled(2.1F).with(stampIn(0, slam));
  addWords(t, "tsumo", {330, 160}, 1).turned(-8);
  addFlash(t, slam, flashTicks);
}

void disbelief(Timeline& t) {
  addSunburst(t, palette::night, Colour::hex(0x7a5fe0), {650, 280});
  for (const float x : {420.0F, 890.0F}) {
    // The bolt at 890 gets a negative width, which mirrors it against the one at 420.
    t.picture("tower/props/bolt").at(x, -10).scaled(x < 650 ? 2 : -2, 2.4F).sway(Channel::alpha, 1, 0.4F, 24);
  }
  const Layer& lord = t.picture("movie/aghast")
                          .at(670, 596)
                          .zoom({{1, 0.95}, {7, 1.2, Ease::back}, {t.length(), 1.26}})
                          .with(shake(1, 12, t.length()));
  puppet::addOverlay("fluster", t, t.group().in(lord).at(0, -150).scaled(-1.9F, 1.9F));
  addWords(t, "what", {260, 250}, 1).scaled(0.92F).turned(8).with(shake(5, 6, t.length()));
}

void served(Timeline& t) {
  constexpr int dash = 44;
  constexpr int blow = 56;
  constexpr int gone = 88;
  constexpr Point target{690, 330};
  constexpr Point vanishingPoint{850, 70};
  addGround(t, 4, {{470, 300}, 1.1F}, {{490, 280}, 1.16F}, blow);
  addRays(t, palette::gold, 400).at(target).scaled(4).faded(0.6F).with(popIn(blow, 20));

  addTileShower(t, target, blow);

  const Acting cowering{
      {{{}, "wide", "henahena", "crack"}, "lowered", "fluster", {"shield", "shield"}, afloat}};
  const Acting struck{{{{}, "hurt", "koro", "crack"}, "yarare", {}, {"flail", "flail"}, {"dangle", "lift"}}};
  // The figures hang 140 below the group's origin, so he tumbles about a point above his feet. He
  // holds still for four frames after the blow, then makes two and a half turns. From (740, 330)
  // the shift comes to (110, -260), which ends exactly on the vanishing point.
  const Layer& lord = t.group()
                          .at(target + Point{50, 0})
                          .shift({{blow + 4, {}}, {gone, vanishingPoint - target - Point{50, 0}}})
                          .zoom({{blow + 4, 1}, {gone, 0}})
                          .turn({{blow + 4, 0}, {gone, 900}});
  t.clip(actor(puppet::ramowDesign(), cowering))
      .in(lord)
      .during(1, blow - 1)
      .at(0, 140)
      .scaled(-1.3F, 1.3F)
      .with(bob(2, 6));
  t.clip(actor(puppet::ramowDesign(), struck)).in(lord).during(blow, gone).at(0, 140).scaled(-1.3F, 1.3F);
  // Starts growing on frame 84, so it already shines where he shrinks to nothing on frame 88.
  t.picture("common/effects/spark")
      .at(vanishingPoint)
      .spin(60)
      .zoom({{gone - 4, 0}, {gone + 4, 2.4, Ease::out}, {gone + 20, 0}});

  const Acting gathering{
      {{"cross", "fierce", "wao"}, "kibari", {}, {"kibari", "kibari"}, {"horse", "horse"}, "sprigAlert"},
      dash};
  const Acting striking{
      {{"cross", "fierce", "wao"}, "rushing", {}, {"gu", "thrust"}, {"braced", "lunge"}, "sprigAlert"}};
  const Acting pleased{
      {{"calm", "toC", "warai"}, "proud", "sparkles", {"Vsign", "hip"}, {"tiptoe", "apart"}, "sprigAlert"}};
  const Layer& heroine = t.group().at(220, 490).scaled(1.3F).shiftX(
      {{dash - 10, 0}, {blow, 380, Ease::windUp}, {gone, 400, Ease::out}});
  t.picture("common/effects/shadow").in(heroine).scaled(0.8F);
  puppet::aura(palette::gold)(t, t.group().in(heroine).during(1, blow));
  t.clip(actor(puppet::rumikaDesign(), gathering)).in(heroine).during(1, dash + 3);
  t.clip(actor(puppet::rumikaDesign(), striking)).in(heroine).during(dash + 4, gone - 1);
  t.clip(actor(puppet::rumikaDesign(), pleased)).in(heroine).from(gone);

  t.picture("rumika/marks/impact")
      .during(blow, blow + 10)
      .at(target + Point{0, 50})
      .zoom({{blow, 0.7}, {blow + 3, 1.3, Ease::out}, {blow + 10, 0, Ease::in}});
  addWords(t, "served", {420, 80}, 2).turned(-4).with(popOut(blow + 8));
  addFlash(t, blow, flashTicks);
}

void teaHouse(Timeline& t) {
  const Layer& set = camera(t, closeOnTable, {});
  t.picture("teahouse/ground").in(set).opaque();
  // A soft shade for the mangan title to stand on, which the room shows through at its edges.
  t.picture("common/effects/glow")
      .at(480, 100)
      .scaled(13, 4.4F)
      .tinted(palette::ink)
      .faded(0.9F)
      .with(fadeIn(1, 8));
}

void fourAtTheTable(Timeline& t) {
  struct Guest {
    const puppet::Design& design;
    Point feet;
    float facing;
    puppet::Parts parts;
  };
  // clang-format off
  const Guest guests[]{
    {puppet::syumaiDesign(), {622, 498}, -1, {{"naki", "happy", "close", "blush"}, "tilted", "hearts", {"chest", "ladleUp"}, {"shy", "shy"}}},
    {puppet::yumchaDesign(), {352, 484}, 1, {{"calm", "happy", "warai"}, "proud", {}, {"chest", "fan"}, {"stand", "stand"}}},
    {puppet::saruDesign(), {812, 556}, -1, {{"high", "happy", "warai"}, "proud", {}, {"raise", "Vsign"}, {"apart", "lift"}}},
    {puppet::rumikaDesign(), {150, 556}, 1, {{"calm", "toC", "warai"}, "level", {}, {"hip", "offer"}, {"stand", "apart"}, "sprigAlert"}},
  };
  // clang-format on
  const Layer& set = camera(t, closeOnTable, {});
  // Steps of 23 are half of the 46 given to bob, so neighbours in the list move in opposition.
  int phase = 0;
  // The pair with the higher feet, at 498 and 484, is drawn first, then the pair at 556, and the
  // table over all four.
  for (const Guest& guest : guests) {
    t.clip(actor(guest.design, {guest.parts}))
        .in(set)
        .at(guest.feet)
        .scaled(guest.facing * 1.14F, 1.14F)
        .with(bob(4, 46, phase += 23));
  }
  t.picture("movie/props/table").in(set).at(480, 470);
  for (int i = 0; i < 7; ++i) t.picture(anyTile(i)).in(set).at(372 + i * 36, 482).scaled(0.54F);
  t.picture("ramow/sprite/glad").in(set).at(490, 446).scaled(0.9F).with(bob(8, 23)).with(popIn(10));
  addFlash(t, 1, flashTicks);
}

}  // namespace rumika::movie
