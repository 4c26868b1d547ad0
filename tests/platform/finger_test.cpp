/*
 * Moves a finger over three neighbouring touch areas and compares the events, in order, with what
 * a diary noted. The fixture gives each pad a handler for every kind of event, so an unexpected
 * event fails a test as surely as a missing one. Tests then replace or reset handlers, or change
 * the frame of the root, to reach the special cases.
 */
#include <gmock/gmock.h>

#include "tests/platform/toy.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;

/// Three pads in a row, the middle one a unit wide, under a lid that is shut on frame 2.
class Pads : public testing::Test {
 protected:
  static Timeline padRow() {
    Timeline t = Timeline::still(3);
    for (const auto& [name, area] : {std::pair{"pad1", Rect{0, 0, 100, 100}},
                                     {"pad2", {100, 0, 1, 100}},
                                     {"pad3", {101, 0, 100, 100}}}) {
      Timeline pad;
      pad.touchArea(area);
      t.clip(name, pad).hiddenDuring(3, 3);
    }
    // This picture lies over the pads but has no touch area, so it does not keep the finger from
    // them.
    t.fill(gameArea, {});
    t.touchArea(gameArea).onFrame(2);
    return t;
  }

  Pads() {
    for (int index = 0; index < pads.size(); ++index) {
      // The clips are named from 1 while the array counts from 0.
      const std::string number = std::to_string(index + 1);
      pads[index].onEnter(diary.note("enter " + number));
      pads[index].onPress(diary.note("press " + number));
      pads[index].onRelease(diary.note("release " + number));
      pads[index].onLeave(diary.note("leave " + number));
      pads[index].onRollOut(diary.note("out " + number));
    }
  }

  // Root, pads, display and finger each refer to something declared above them, so this order has
  // to stay.
  Timeline timeline = padRow();
  Toy root{timeline};
  Children<Toy, 3> pads{root, "pad"};
  Display display{root};
  Finger& finger = display.finger();
  Diary diary;
};

TEST_F(Pads, AFastDragEntersEveryAreaThatItCrosses) {
  finger.down({10, 50});
  // The finger jumps from x = 10 to 190 in one event, so the pad between 100 and 101 is met only
  // if the whole path is followed.
  finger.up({190, 60});
  EXPECT_THAT(diary, ElementsAre("enter 1", "press 1", "leave 1", "enter 2", "leave 2", "enter 3",
                                 "release 3", "leave 3", "out 3"));
}

TEST_F(Pads, OnlyAFingerThatIsDownCountsAndACancelActsOnNothing) {
  finger.moveTo({150, 50});
  finger.up({150, 50});
  finger.down({10, 50});
  // A second press while the finger is down adds nothing, and the cancel brings a roll out but no
  // release.
  finger.down({150, 50});
  finger.cancel();
  EXPECT_THAT(diary, ElementsAre("enter 1", "press 1", "out 1"));
}

TEST_F(Pads, TheReleaseGoesToWhatLiesUnderTheFingerByThen) {
  root.onRelease(diary.note("release lid"));
  // This takes the place of the note for "press 1", which is why the diary lacks it. The lid is a
  // touch area of the root itself, so the root gets the release.
  pads[0].onPress([&] { root.stopAt(2); });
  finger.down({10, 50});
  finger.up({10, 50});
  EXPECT_THAT(diary, ElementsAre("enter 1", "leave 1", "release lid"));
}

TEST_F(Pads, AHandlerReplacesTheOneBeforeEvenWhileThatOneRuns) {
  pads[0].reset();
  pads[0].onPress([this, note = diary.note("first")] {
    pads[0].onPress(diary.note("second"));
    // `note` is a capture of the handler just replaced, so that handler must stay alive until it
    // returns.
    note();
  });
  for (int tap = 0; tap < 2; ++tap) {
    finger.down({10, 50});
    finger.up({10, 50});
  }
  EXPECT_THAT(diary, ElementsAre("first", "second"));
}

TEST_F(Pads, AnEventClimbsToAnAncestorsHandlerButNotFromAHiddenClip) {
  root.onPress(diary.note("press root"));
  pads[0].reset();
  // On frame 1 the pad has no handler left and the press climbs to the root; on frame 3 the pad is
  // hidden, so only one note is made.
  for (const int frame : {1, 3}) {
    root.stopAt(frame);
    finger.down({10, 50});
    finger.up({10, 50});
  }
  EXPECT_THAT(diary, ElementsAre("press root"));
}

}  // namespace
}  // namespace rumika
