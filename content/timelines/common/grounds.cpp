/*
 * Builds the moving ground behind a battle for each opponent. The places table pairs a ground
 * picture with the function that adds its props, and groundOf lays the picture first and then
 * calls that function. The full and small grounds share the same props, and grounds puts the full
 * ones on successive frames of a single timeline.
 */
#include "content/timelines/common/grounds.hpp"

#include <array>
#include <string>

#include "content/timelines/common/motions.hpp"

// The grounds lie behind every battle, so each is one clip that never plays: a handful of props from the
// ground's own atlas page, moved by looping tracks.
namespace rumika::timelines {
namespace {

// The values are captured by copy because the motion is applied to a layer only after this
// function has returned.
Motion swing(float degrees, int period, int phase) {
  return [=](Layer& layer) { layer.sway(Channel::turn, -degrees, degrees, period, phase); };
}

void addSteam(Timeline& t, std::string_view picture, Point base, float size, int phase) {
  t.picture(picture)
      .at(base)
      .scaled(size)
      .faded(0.6F)
      .with(drift({0, -26}, 150, phase))
      .with(swing(7, 110, phase));
}

/// Petals or leaves, which tumble on the wind from somewhere right of `corner`.
void addFall(Timeline& t, std::string_view picture, Point corner, float spacing, Point way) {
  // Start heights come from the remainder, 0, 53, 16, 69, 32 and 85 below the corner, and each
  // piece has its own period, so the six don't fall as a row.
  for (int i = 0; i < 6; ++i) {
    const int period = 380 + i * 37;
    t.picture(picture)
        .at(corner.x + spacing * i, corner.y + i * 53 % 90)
        .with(drift(way, period, i * 149))
        .sway(Channel::x, -16, 16, 120 + i * 9)
        .spin(170 + i * 23);
  }
}

void addYardProps(Timeline& t) {
  t.picture("yard/props/cloud").at(40, 44).scaled(0.6F).faded(0.85F).with(drift({420, 0}, 3600, 900));
  // Both birds share one drift and so stay together, while their x serves as the phase of the wing
  // beat and sets them slightly apart. The stretch passes through 0 to a negative value, which
  // flips the picture for the downstroke.
  for (const Point place : {Point{120, 90}, Point{92, 106}}) {
    t.picture("yard/props/bird")
        .at(place)
        .scaled(0.7F)
        .with(drift({520, -70}, 900, 0))
        .sway(Channel::stretchY, 1.2F, -0.5F, 30, static_cast<int>(place.x));
  }
  addFall(t, "yard/props/petal", {730, 90}, 42, {-330, 330});
}

void addStreetProps(Timeline& t) {
  t.picture("street/props/cloud").at(260, 8).scaled(0.55F).faded(0.9F).with(drift({440, 0}, 3400, 1200));
  // The hook's x doubles as the phase of the swing, so the lanterns don't swing in step.
  for (const Point hook : {Point{22, 204}, Point{128, 204}, Point{832, 204}, Point{938, 204}}) {
    t.picture("street/props/lantern").at(hook).scaled(0.55F).with(swing(7, 170, static_cast<int>(hook.x)));
  }
  addSteam(t, "street/props/steam", {684, 140}, 0.55F, 0);
  addSteam(t, "street/props/steam", {322, 312}, 0.4F, 70);
}

void addPassProps(Timeline& t) {
  t.picture("pass/props/mist").at(400, 318).faded(0.5F).with(drift({170, 0}, 1100, 300));
  // The second mist is mirrored and drifts against the first with a different period, so the way
  // they overlap keeps changing.
  t.picture("pass/props/mist").at(560, 290).scaled(-0.8F, 0.8F).faded(0.4F).with(drift({-150, 0}, 1300, 950));
  t.picture("pass/props/branch").at(8, 96).scaled(1.5F).with(swing(5, 210, 0));
  t.picture("pass/props/branch").at(952, 70).scaled(-1.5F, 1.5F).with(swing(5, 240, 90));
  addFall(t, "pass/props/leaf", {40, 20}, 130, {220, 400});
}

void addMarketProps(Timeline& t) {
  for (const Point hook : {Point{70, -4}, Point{170, -18}, Point{800, -18}, Point{900, -4}}) {
    t.picture("market/props/lantern").at(hook).with(swing(6, 190, static_cast<int>(hook.x)));
  }
  addSteam(t, "market/props/steam", {180, 256}, 0.8F, 0);
  addSteam(t, "market/props/steam", {774, 250}, 0.8F, 50);
  addSteam(t, "market/props/steam", {890, 262}, 0.7F, 100);
  for (int i = 0; i < 5; ++i) {
    t.picture("market/props/ember")
        .at(90 + i * 195, 370)
        .with(drift({30, -250}, 330 + i * 41, i * 127))
        .sway(Channel::x, -12, 12, 130 + i * 11);
  }
}

void addTowerProps(Timeline& t) {
  // A bolt flashes on tick 2, dims, flares again on tick 12 and is gone by tick 34; the last key
  // keeps it dark until tick 420. The second bolt is 170 ticks out of phase, so the two are never
  // lit together.
  const Keyframes strike{{0, 0}, {2, 1}, {8, 0.35}, {12, 0.9}, {34, 0}, {420, 0}};
  t.picture("tower/props/bolt").at(330, 20).turned(8).animate({Channel::alpha, Clock::loop, strike, 0});
  t.picture("tower/props/bolt").at(650, 10).mirrored().animate({Channel::alpha, Clock::loop, strike, 170});
  t.picture("tower/props/cloud").at(200, 30).scaled(1.2F).with(drift({480, -10}, 760, 200));
  t.picture("tower/props/cloud").at(760, 226).scaled(-0.8F, 0.8F).with(drift({-520, 8}, 900, 500));
  for (int i = 0; i < 4; ++i) {
    t.picture("tower/props/gust")
        .at(-40, 130 + i * 115)
        .faded(0.5F)
        .with(drift({1000, -50}, 110 + i * 19, i * 47));
  }
}

struct Place {
  std::string_view picture;
  void (*addProps)(Timeline&);
};

// The index is the opponent's number, so the order matters. If opponentCount grew without a new
// entry here, this would still compile, but the added place would have a null addProps, which
// groundOf calls unchecked.
constexpr std::array<Place, opponentCount> places{{{"yard/ground", addYardProps},
                                                   {"street/ground", addStreetProps},
                                                   {"pass/ground", addPassProps},
                                                   {"market/ground", addMarketProps},
                                                   {"tower/ground", addTowerProps}}};

Timeline groundOf(const Place& place, std::string_view suffix) {
  Timeline t;
  // The ground is marked opaque and goes in before the props, which lie over it.
  t.picture(std::string(place.picture).append(suffix)).opaque();
  place.addProps(t);
  return t;
}

}  // namespace

Timeline ground(int opponent) {
  // An opponent outside the table makes at throw std::out_of_range.
  return groundOf(places.at(opponent), "");
}

Timeline smallGround(int opponent) {
  // Only the picture's name changes; the props keep the places and sizes they have on the full
  // ground.
  return groundOf(places.at(opponent), "-small");
}

Timeline grounds() {
  Timeline t = Timeline::still(opponentCount);
  // Frames count from 1, so opponent 0 is on frame 1 and opponent 4 on frame 5.
  for (int opponent = 0; opponent < opponentCount; ++opponent) t.clip(ground(opponent)).onFrame(opponent + 1);
  return t;
}

}  // namespace rumika::timelines
