/*
 * Builds the two full-screen adverts from shared parts: a stage clipped to the game area, a band
 * below it, and touchable clips for closing and for the link. Frame 1 stays blank because the
 * scenery starts on frame 2. In the video, the countdown, the bar, the dumplings and the hints all
 * take their timing from one constant, the frame at which the reward is earned.
 */
#include "content/timelines/adverts/full_screen.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "platform/display/display.hpp"

namespace rumika::timelines {
namespace {

// The video's close control also appears here, not at the reward, so it can be pressed before
// "watched" is reached.
constexpr int ready = 24;
constexpr int videoSeconds = 5;
// The count starts on frame 2, with the picture. At 60 ticks per second this would be frame 302.
constexpr int watched = 2 + videoSeconds * ticksPerSecond;
constexpr Point closePlace{912, 48};
constexpr float bandMiddle = 611;

Timeline advert(int length) {
  return Timeline(length).label("ready", ready).label("end", length);
}

/// A dimmed ground with rays that turn around `focus`. Returns the group for all that stands on it.
const Layer& addStage(Timeline& t, std::string_view ground, Point focus) {
  // The clip keeps the enlarged rays out of the band below.
  const Layer& stage = t.group().from(2).clippedTo(gameArea);
  t.picture(ground).in(stage).tint({{2, palette::ink}, {14, Colour::hex(0x86747e)}});
  addRays(t, palette::gold, 1500).in(stage).at(focus).scaled(2.4F).faded(0.3F);
  return stage;
}

/// Says plainly what this is, and what to do about it.
void addBand(Timeline& t) {
  t.fill({0, gameArea.bottom(), screenArea.width, screenArea.height - gameArea.height}, palette::ink).from(2);
  t.picture("adverts/labels/houseAdvert").from(2).at(108, bandMiddle);
}

// The text is aligned right, so a longer hint grows leftwards. The layer is returned for the
// caller to set its frames.
Layer& addHint(Timeline& t, std::string_view words) {
  return t.text(words, {22, palette::paper, Align::right}).at(940, bandMiddle);
}

void addSteam(Timeline& t, const Layer& dish, Point from) {
  for (const int wisp : {-1, 0, 1}) {
    // Phases of 0, 40 and 80 spread the wisps evenly over the loop of 120. Each is transparent at
    // both ends, which hides the jump back down.
    const int phase = 40 * (wisp + 1);
    t.picture("adverts/dishes/steam")
        .in(dish)
        .at(from + Point{38.0F * static_cast<float>(wisp), 0})
        .animate({Channel::y, Clock::loop, {{0, 10}, {120, -34}}, phase})
        .animate({Channel::alpha, Clock::loop, {{0, 0}, {40, 0.8}, {120, 0}}, phase});
  }
}

// The area is measured from the cross, not from the corner of the screen.
Timeline closeControl(Rect area) {
  Timeline t;
  t.picture("adverts/labels/close").with(popIn(1, 12, Clock::entry));
  t.touchArea(area);
  return t;
}

Timeline link() {
  Timeline t = Timeline().sinkWhenHeld();
  t.picture("adverts/labels/link").with(popIn(1, 12, Clock::entry)).with(pulse(0.03F));
  t.touchArea(Rect::centred(300, 84));
  return t;
}

void addCountdown(Timeline& t) {
  constexpr Point place{52, 48};
  t.picture("adverts/labels/dial").from(2).at(place);
  for (int left = videoSeconds; left > 0; --left) {
    // At 60 ticks per second, 5 shows on frames 2 to 61 and 1 on frames 242 to 301. The check
    // follows on 302, with neither a gap nor an overlap.
    const int first = watched - left * ticksPerSecond;
    t.picture(numbered("common/digits/", left))
        .during(first, first + ticksPerSecond - 1)
        .at(place)
        .with(popIn(first));
  }
  t.picture("common/icons/check").from(watched).at(place).scaled(0.8F).with(stampIn(watched));
  t.fill({0, 0, screenArea.width, 6}, palette::gold)
      .from(2)
      .at(0, gameArea.bottom())
      .stretchX({{2, 0}, {watched, 1}});
}

/// One dumpling drops into the steamer for each second, and they all hop when it is full.
void addSteamer(Timeline& t, const Layer& stage) {
  // One seat for each second: a shorter video will not compile until seats are removed, and a
  // longer one needs more of them.
  constexpr Point seats[videoSeconds] = {{-52, -26}, {52, -26}, {-104, 10}, {104, 10}, {0, 24}};
  const Layer& dish = t.group().in(stage).at(350, 372).with(popIn(4, 14));
  t.picture("adverts/dishes/steamerBack").in(dish);
  int drop = 20;
  for (const Point seat : seats) {
    // The second key at height 0 holds the dumpling in its seat until the hop; without it, the
    // dumpling would start to rise as soon as it had landed.
    t.picture("adverts/dishes/dumpling")
        .in(dish)
        .from(drop)
        .at(seat)
        .shiftY({{drop, -420},
                 {drop + 18, 0, Ease::in},
                 {watched, 0},
                 {watched + 8, -36, Ease::out},
                 {watched + 28, 0, Ease::bounce}})
        .stretchY({{drop + 17, 1.1}, {drop + 20, 0.72}, {drop + 44, 1, Ease::elastic}})
        .sway(Channel::turn, -3, 3, 80, drop);
    // Slightly less than a second apart, so that the last one has settled before the hop. At 60
    // ticks per second it drops on frame 236 and settles by 280.
    drop += ticksPerSecond - 6;
  }
  // Added after the dumplings, so that they sit inside the steamer.
  t.picture("adverts/dishes/steamerFront").in(dish);
  addSteam(t, dish, {0, -34});
}

}  // namespace

Timeline teaHouseAdvert() {
  Timeline t = advert(40);
  const Layer& stage = addStage(t, "teahouse/ground", {330, 400});
  t.picture("portraits/rumika/bustDeadpan")
      .in(stage)
      .at(750, 590)
      .scaled(1.25F)
      .with(slideIn(4, {360, 0}, 16))
      .with(bob());
  const Layer& dish = t.group().in(stage).at(320, 470).with(popIn(8, 14));
  t.picture("adverts/dishes/teaSet").in(dish);
  addSteam(t, dish, {110, -84});
  t.picture("adverts/titles/tea").in(stage).at(320, 140).with(popIn(14, 14));
  addBand(t);
  addHint(t, "タップで閉じる  TAP TO CLOSE").from(ready).with(fadeIn(ready));
  // The clip's position cancels the negative corner, -912 + 912 = 0, so the area covers the whole
  // screen while the cross stays in its place.
  t.clip("close", closeControl({-closePlace.x, -closePlace.y, screenArea.width, screenArea.height}))
      .from(ready)
      .at(closePlace);
  return t;
}

Timeline dumplingVideo() {
  // The 30 frames after the reward leave room for the hop, which ends 28 frames after it.
  Timeline t = advert(watched + 30).label("watched", watched);
  const Layer& stage = addStage(t, "market/ground", {350, 330});
  t.picture("portraits/syumai/bust")
      .in(stage)
      .at(790, 590)
      .scaled(1.3F)
      .with(slideIn(4, {360, 0}, 30))
      .with(bob());
  addSteamer(t, stage);
  t.picture("adverts/titles/dumplings").in(stage).at(350, 104).with(popIn(10, 14));
  addBand(t);
  addCountdown(t);
  addHint(t, "最後まで見るとごほうび  WATCH FOR A REWARD").during(2, watched - 1);
  addHint(t, "ごほうび獲得！ ×で戻る  REWARD EARNED").from(watched).tinted(palette::gold);
  t.clip("link", link()).from(ready).at(350, 530);
  t.clip("close", closeControl(Rect::centred(88, 88))).from(ready).at(closePlace);
  return t;
}

}  // namespace rumika::timelines
