/*
 * Builds captions and effects as short timelines, each to be played from its first frame.
 * Keyframes are counted in frames of that timeline, and the ones that others must keep time with,
 * such as `chimeWidest` and `stalemateGone`, come from the header. The two fight effects start
 * their layers on frame 2, which leaves frame 1 empty as a place to rest.
 */
#include "content/timelines/puppets/effects.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/puppets/design.hpp"

namespace rumika::puppet {
namespace {

using namespace timelines;

Layer& caption(Timeline& t, std::string_view picture) {
  return t.picture("rumika/captions/" + std::string(picture));
}

}  // namespace

// The stamp starts on frame 1 and lands 6 frames later, on the frame where the shake and the shock
// wave begin. The exit starts at `length` - 9, so `length` must exceed 16 for the caption to land
// first.
Timeline shoutCaption(std::string_view picture, int length, Colour rays) {
  constexpr int lands = 7;
  Timeline t(length);
  const Layer& all = t.group().during(1, length - 1).with(popOut(length - 9)).with(shake(lands, 9));
  addRays(t, rays, 400).in(all).scaled(1.3F).with(popIn(lands - 2));
  addShockWave(t, lands, 4).in(all).scaled(1.4F, 0.8F);
  caption(t, picture).in(all).scaled(1.1F).turned(-5).with(stampIn(1, lands - 1)).with(pulse(0.04F, 20));
  return t;
}

// The words fall 150 until frame 22, tip by 7 degrees until frame 34, and sink slowly by 16 more.
// With a `length` below 43, the fade would begin before they have finished tipping.
Timeline gloomyCaption(std::string_view picture, int length) {
  Timeline t(length);
  caption(t, picture)
      .during(1, length - 1)
      .scaled(1.15F)
      .shiftY({{1, -150}, {22, 0, Ease::bounce}, {length, 16, Ease::in}})
      .turn({{22, 0}, {34, 7, Ease::bounce}})
      .with(fadeIn(1, 4))
      .with(fadeOut(length - 9));
  return t;
}

Timeline shrinkCaption() {
  Timeline t(60);
  caption(t, "shrink").with(popIn(shrinkCaptionIn)).with(bob(3, 70));
  return t;
}

Timeline chime() {
  Timeline t(16);
  t.picture("rumika/marks/sparkle")
      .zoom({{1, 0}, {chimeWidest, 2.2, Ease::out}, {16, 0, Ease::in}})
      .turn({{1, -45}, {16, 45}});
  return t;
}

Timeline hitEffect() {
  constexpr Point blows[] = {{0, 22}, {8, 38}, {-4, 4}};
  constexpr Point flights[] = {{-120, -90}, {110, -110}, {-130, 40}, {120, 50}, {10, -150}};
  Timeline t = Timeline(26).stopOn({1});
  const Layer& all = t.group().from(2);
  t.picture("common/effects/glow")
      .in(all)
      .scaled(2)
      .tinted(palette::gold)
      .faded(0.5F)
      .additive()
      .with(ripple(2, 1.8F, 8));
  addShockWave(t, 6, 3.4F, 14).in(all);
  // The blows start on frames 2, 4 and 6, and each lasts four frames, so they overlap. The shock
  // wave above is timed to the third; a new `blowGap` or number of blows would part them.
  int frame = 2;
  for (const Point place : blows) {
    t.picture("rumika/marks/impact")
        .in(all)
        .during(frame, frame + 3)
        .at(place)
        .turned(place.y)
        .zoom({{frame, 0.45}, {frame + 1, 0.62, Ease::out}, {frame + 4, 0, Ease::in}});
    frame += blowGap;
  }
  // The offset is the flight reversed, so each star starts from the centre and comes to rest at
  // its `flight` point.
  for (const Point flight : flights) {
    t.picture("rumika/marks/star")
        .in(all)
        .at(flight)
        .spin(30)
        .with(slideIn(4, flight * -1, 20))
        .zoom({{6, 0}, {11, 1.5}, {26, 0, Ease::in}});
  }
  return t;
}

Timeline stalemateEffect() {
  constexpr int length = 60;
  constexpr int gusts = 4;
  Timeline t(length);
  // Gone by the time the next hand's banner unrolls.
  const Layer& all = t.group().from(2).with(fadeOut(stalemateGone - 8, 8));
  // Curling gusts sweep between the fighters, each carrying dry leaves that tumble in its wake.
  for (int gust = 0; gust < gusts; ++gust) {
    const auto y = static_cast<float>(gust * 97 % 200 - 90);
    const int start = 2 + gust * 6;
    const float size = 1.1F - 0.12F * static_cast<float>(gust % 3);
    const Layer& wind = t.group()
                            .in(all)
                            .at(0, y)
                            .shiftX({{start, 640}, {start + 30, -640}})
                            .shiftY({{start, 10}, {start + 30, -18, Ease::inOut}});
    t.picture("rumika/marks/gust")
        .in(wind)
        .scaled(size)
        .zoom({{start, 0.8}, {start + 15, 1.1}, {start + 30, 0.9}});
    for (int leaf = 0; leaf < 3; ++leaf) {
      // The wind blows from right to left, so a positive offset puts the leaves in its wake, at
      // 70, 116 and 162.
      const auto behind = static_cast<float>(70 + leaf * 46);
      t.picture("common/effects/leaf")
          .in(wind)
          .at(behind, static_cast<float>(leaf * 23 % 50 - 14))
          .scaled(1.6F - 0.25F * static_cast<float>(leaf))
          .tinted(leaf == 1 ? Colour::hex(0xc8772e) : Colour::hex(0xd9a441))
          .spin(leaf % 2 == 0 ? -40 : 28)
          .with(bob(14, 24, gust * 11 + leaf * 7));
    }
  }
  caption(t, "stalemate").in(all).scaled(1.1F).with(popIn(stalemateCaptionIn)).sway(Channel::turn, -3, 3, 40);
  return t;
}

}  // namespace rumika::puppet
