/*
 * Fills the timelines of the movie's opening shots, from the quiet harbour to the tile that lands
 * on the heroine's head. Neighbouring shots are built to match across the cut: a later one takes
 * up the camera, the position of the feet, the storm tint or the words where the one before left
 * them. Changing such a value in one shot therefore means changing it in its neighbour.
 */
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/puppets/models.hpp"
#include "content/timelines/story/movie/actor.hpp"
#include "content/timelines/story/movie/movie.hpp"
#include "content/timelines/story/movie/shots.hpp"
#include "content/timelines/story/movie/staging.hpp"

// The first act: a fine morning, until a gale makes off with the town's tiles.
namespace rumika::movie {
namespace {

using namespace timelines;

constexpr Colour stormLight = Colour::hex(0x6a6fae);
// Measured in the harbour picture, so whatever uses it must be placed in that picture's camera
// group.
constexpr Point towerTop{784, 60};

/// A ring of tiles that circles its origin; the half that passes `inFront` of it, or the other.
void addOrbit(Timeline& t, const Layer& middle, bool inFront) {
  constexpr int tiles = 14;
  constexpr int period = 112;
  // A tile is drawn in both halves of the ring, but its alpha is 1 in one half of the period and 0
  // in the other, jumping at frame 56. The two calls must share origin and period, or tiles would
  // double or vanish at the change.
  const Keyframes seen{
      {0, inFront ? 1 : 0}, {period / 2, inFront ? 0 : 1, Ease::jump}, {period, inFront ? 0 : 1}};
  for (int i = 0; i < tiles; ++i) {
    // Steps of 112 / 14 = 8 frames space the tiles evenly. Height and size run a quarter period
    // apart from x, which bends the path into an ellipse with the largest tiles at its lowest
    // point.
    const int phase = i * period / tiles;
    t.picture(anyTile(i))
        .in(middle)
        .sway(Channel::x, -290, 290, period, phase)
        .sway(Channel::y, -56, 56, period, phase + period / 4)
        .sway(Channel::zoom, 0.5F, 0.95F, period, phase + period / 4)
        .animate({Channel::alpha, Clock::loop, seen, phase});
  }
}

}  // namespace

void morningHarbour(Timeline& t) {
  const Layer& set = camera(t, {}, {{560, 320}, 1.22F});
  t.picture("harbour/ground").in(set).opaque();
  t.picture("harbour/props/junk")
      .in(set)
      .at(90, 520)
      .scaled(0.6F)
      .shiftX({{1, 0}, {t.length(), 40}})
      .with(bob(2, 60));
  // The gulls are outside the set, so the camera does not carry them. Larger ones fly farther, by
  // 240, 310 or 380. The stretch passes through zero to -0.7, which flips the picture like a
  // wingbeat.
  for (int i = 0; i < 5; ++i) {
    t.picture("harbour/props/gull")
        .at(60 + i * 70, 260 - i * 67 % 130)
        .scaled(1.2F + i % 3 * 0.4F)
        .shift({{1, {}}, {t.length(), {240.0F + i % 3 * 70, -70}}})
        .sway(Channel::stretchY, 1.3F, -0.7F, 22, i * 7);
  }
  // Added last, so that the closed doors cover the whole harbour until they part.
  addDoors(t, {{movieDoorsOpen, 0}, {movieDoorsOpen + 20, 1, Ease::inOut}});
}

void delivery(Timeline& t) {
  // The pan ends at (590, 330) with zoom 1.35 and the feet at (470, 530), which is exactly where
  // galeStrikes begins.
  addGround(t, 1, {{370, 330}, 1.35F}, {{590, 330}, 1.35F});
  const Layer& feet = t.group().at(0, 530).shiftX({{1, -60}, {24, 330, Ease::out}, {t.length(), 470}});
  addBacklight(t, feet, 1.4F);
  t.picture("common/effects/shadow").in(feet);
  const Acting cheerful{
      {{"calm", "toR", "warai"}, "kibari", {}, {"back", "raise"}, {}, "sprigAlert"}, 70, true, true};
  t.clip(actor(puppet::rumikaDesign(), cheerful)).in(feet).scaled(1.4F);
  addWords(t, "delivery", {640, 96}, 4).turned(-4);
}

void galeStrikes(Timeline& t) {
  // Derived from the movie's own frames, so the words follow when either constant is moved.
  constexpr int laugh = shotFrame(movieLaugh, movieGaleStrikes);
  addGround(t, 1, {{590, 330}, 1.35F}, {{590, 300}, 1.42F}, 1).tint({{1, palette::white}, {14, stormLight}});
  const Layer& feet = t.group().at(470, 530).shiftX({{1, 0}, {t.length(), 90, Ease::out}});
  t.picture("common/effects/shadow").in(feet);
  const Acting startled{
      .parts = {{"calm", "wide", "wao"}, "yarare", "surprise", {"back", "flail"}, {"apart", "lift"}},
      .carrying = true};
  t.clip(actor(puppet::rumikaDesign(), startled))
      .in(feet)
      .scaled(1.4F)
      .shiftY({{1, 0}, {7, -50, Ease::out}, {16, 0, Ease::in}})
      .sway(Channel::turn, 3, 10, 14);
  addGale(t, 20);
  addWords(t, "laugh", {330, 84}, laugh).turned(-5);
}

void lordOfTheGale(Timeline& t) {
  constexpr int boast = 62;
  addGround(t, 4, {{480, 330}, 1.2F}, {{480, 250}, 1.3F}, boast);
  const Layer& lord = t.group().at(480, 490).shiftY({{1, 330}, {26, 0, Ease::back}}).with(bob(8, 70));
  addBacklight(t, lord, 1.45F);
  t.picture("common/effects/swirl").in(lord).at(0, -190).scaled(4).tinted(palette::sky).faded(0.3F).spin(-70);
  const Layer& ring = t.group().in(lord).at(0, -96).turned(-7).with(popIn(14, 20));
  addOrbit(t, ring, false);

  const puppet::Sides afloat{"dangle", "dangle"};
  const Acting laughing{{{{}, "close", "wao"}, "proud", {}, {"hip", "hip"}, afloat}, boast};
  const Acting boasting{{{{}, "fierce", "grin"}, "kibari", "lightning", {"raise", "raise"}, afloat},
                        t.length()};
  const Layer& figure = t.group().in(lord).scaled(-1.45F, 1.45F);
  t.clip(actor(puppet::ramowDesign(), laughing)).in(figure).during(1, boast - 1).with(bob(3, 12));
  t.clip(actor(puppet::ramowDesign(), boasting)).in(figure).from(boast);

  // Must come after the figure: both halves hang in the same ring group, but this one has to be
  // drawn in front of him.
  addOrbit(t, ring, true);
  // Same words, place and angle as at the end of galeStrikes, already standing at the cut. They
  // leave on frame 52, ahead of the boast.
  addWords(t, "laugh", {330, 84}, -8).turned(-5).with(popOut(boast - 10));
  addWords(t, "mine", {480, 510}, boast);
  addFlash(t, boast, flashTicks);
}

void tilesLeaveTown(Timeline& t) {
  const Layer& set = camera(t, {{500, 290}, 1.05F}, {{600, 220}, 1.34F});
  t.picture("harbour/ground").in(set).opaque().tinted(stormLight);
  t.picture("common/effects/swirl").in(set).at(towerTop).scaled(2).tinted(palette::sky).faded(0.6F).spin(-40);
  // Tile 0 leaves on frame -20 and arrives on 16, tile 47 leaves on 27 and arrives on 63, so the
  // stream is already flowing when the shot opens. Different easing for x and y curves the flight.
  for (int i = 0; i < 48; ++i) {
    const Point home{150.0F + i * 137 % 760, 360.0F + i * 59 % 170};
    const int leaves = i - 20;
    const int arrives = leaves + 36;
    t.picture(anyTile(i))
        .in(set)
        .shiftX({{leaves, home.x}, {arrives, towerTop.x, Ease::windUp}})
        .shiftY({{leaves, home.y}, {arrives, towerTop.y, Ease::inOut}})
        .zoom({{leaves, 0}, {leaves + 6, 0.6}, {arrives, 0, Ease::in}})
        .spin(30 + i);
  }
  for (const float side : {-1.0F, 1.0F}) {
    t.picture("tower/props/cloud")
        .in(set)
        .at(towerTop + Point{side * 150, -14})
        .scaled(side * 1.3F, 1.3F)
        .with(slideIn(1, {side * 120, 0}, t.length()));
  }
  addWords(t, "mine", {480, 510}, -8);
}

void lastStraw(Timeline& t) {
  constexpr int bonk = 12;
  addGround(t, 1, {{480, 250}, 1.7F}, {{480, 250}, 1.8F}).tinted(stormLight);
  t.picture("portraits/rumika/bustDeadpan")
      .at(480, 590)
      .scaled(1.3F)
      .stretchY({{bonk, 1}, {bonk + 2, 0.92}, {bonk + 16, 1, Ease::elastic}});
  // Falls until frame 12, hops 80 up by frame 21, then drops out to the left by frame 42. The bust
  // is squashed from the same frame 12.
  t.picture("common/tiles/30")
      .at(470, 150)
      .shiftY({{1, -230}, {bonk, 0, Ease::in}, {bonk + 9, -80, Ease::out}, {bonk + 30, 480, Ease::in}})
      .shiftX({{bonk, 0}, {bonk + 30, -340}})
      .turn({{bonk, 0}, {bonk + 30, -400}});
  t.picture("movie/words/bonk").at(690, 120).turned(10).with(popIn(bonk, 6));
  t.picture("rumika/marks/anger").at(570, 250).scaled(1.8F).with(popIn(bonk + 14, 8)).with(pulse(0.2F, 10));
}

}  // namespace rumika::movie
