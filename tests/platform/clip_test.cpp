/*
 * Pins down the order in which clips enter, move and run their actions, with small timelines made
 * for each case. Handlers are attached before the display is built, because building it enters the
 * first frame and runs the actions there. After that a move takes effect at once, while playing
 * advances one frame a tick.
 */
#include <gmock/gmock.h>

#include "tests/platform/toy.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Clip, AMoveEntersTheChildrenBeforeItRunsTheFramesAction) {
  Timeline t(5);
  t.clip("child", Timeline(3)).during(2, 3);
  t.label("open", 2).stopOn({1});
  Toy root(t);
  Toy child(root, "child");
  Diary diary;
  child.on(1, diary.note("child"));
  root.on(2, diary.note("root"));
  Display display(root);  // NOLINT(*-const-correctness): the clips change it.

  // Frame 2 brings the child in, so the child's first action is noted before the root's.
  root.stopAt("open");
  EXPECT_THAT(diary, ElementsAre("child", "root"));

  root.playFrom(2);
  EXPECT_EQ(diary.size(), 2) << "a move to the frame shown runs nothing";
  EXPECT_TRUE(root.isPlaying());
}

TEST(Clip, AStopOrMoveMadeByTheActionWins) {
  const Timeline t(9);
  Toy root(t);
  Diary diary;
  root.stopOn({1, 3});
  root.on(5, [&] { root.stopAt(8); });
  root.on(5, diary.note("overtaken"));
  Display display(root);

  // Frame 3 is a stop frame, and its stop outweighs the request to play.
  root.playFrom(3);
  EXPECT_FALSE(root.isPlaying());
  // The first action on frame 5 moves the root to 8, so the second action on that frame is
  // dropped.
  root.playFrom(5);
  tick(display, 3);
  EXPECT_EQ(root.currentFrame(), 8);
  EXPECT_THAT(diary, IsEmpty());
}

TEST(Clip, TimingDoesNotDependOnTheOrderOfTheTree) {
  for (const bool starterFirst : {true, false}) {
    for (const int runnerFrom : {1, 2}) {
      Timeline t;
      t.clip(starterFirst ? "starter" : "runner", Timeline(30));
      t.clip(starterFirst ? "runner" : "starter", Timeline(30));
      Toy root(t);
      Toy starter(root, "starter");
      Toy runner(root, "runner");
      Display display(root);
      unsigned arrival = 0;
      unsigned firstHandled = 0;
      starter.on(2, [&] {
        // Puts the runner on frame 2 during tick 1, whether or not it has already moved in that
        // tick.
        runner.playFrom(2);
        runner.onTick([&] { firstHandled = firstHandled != 0 ? firstHandled : display.now(); });
      });
      runner.on(19, [&] { arrival = display.now(); });
      runner.playFrom(runnerFrom);

      tick(display, 25);
      // From frame 2 to frame 19 are 17 ticks, counted from tick 1. The new tick handler first
      // runs on tick 2, in either order of the tree.
      EXPECT_EQ(arrival, 1 + 17);
      EXPECT_EQ(firstHandled, 2);
    }
  }
}

TEST(Clip, AnActionMayTakeItsOwnClipAwayAndBringItBack) {
  Timeline t = Timeline::still(2);
  t.clip("scene", Timeline(10)).onFrame(1);
  Toy root(t);
  Toy scene(root, "scene");
  Diary diary;
  scene.on(1, diary.note("began"));
  scene.on(4, [&] {
    // The scene exists on the root's first frame only, so this removes it while its own action is
    // running. The return to frame 1 creates it anew: it begins again, and what was left of the
    // old frame's actions does not run.
    root.stopAt(2);
    scene.playFrom(7);
    EXPECT_FALSE(scene.isPlaying()) << "an absent clip ignores moves";
    root.stopAt(1);
  });
  scene.on(4, diary.note("stale"));
  Display display(root);

  tick(display, 3);
  EXPECT_THAT(diary, ElementsAre("began", "began"));
  EXPECT_EQ(scene.currentFrame(), 1);
}

TEST(Clip, AbsentIsNotHidden) {
  Timeline t = Timeline::still(3);
  t.clip("child", Timeline(50)).during(1, 2).hiddenDuring(2, 2);
  Toy root(t);
  Toy child(root, "child");
  Display display(root);
  int handled = 0;
  child.onTick([&] { ++handled; });
  child.onPress([] {});

  root.stopAt(2);
  tick(display, 4);
  EXPECT_FALSE(child.isVisible());
  // A hidden child plays on, from frame 1 to frame 5 in four ticks.
  EXPECT_EQ(child.currentFrame(), 5);

  root.stopAt(3);
  tick(display, 4);
  root.stopAt(1);
  display.tick();
  EXPECT_EQ(child.currentFrame(), 2);
  // Being absent dropped the tick and press handlers: the child plays again from its first frame,
  // but the count stays at the 4 from before.
  EXPECT_EQ(handled, 4);
  EXPECT_EQ(child.handlerOf(Touch::press), nullptr);
}

TEST(Clip, AFirstActionCanMoveASiblingThatEntersWithIt) {
  Timeline t;
  t.clip("early", Timeline());
  t.clip("late", Timeline(5));
  Toy root(t);
  Toy early(root, "early");
  Toy late(root, "late");
  Diary diary;
  early.on(1, [&] { late.stopAt(4); });
  late.on(1, diary.note("first"));
  late.on(4, diary.note("fourth"));
  Display display(root);  // NOLINT(*-const-correctness): the clips change it.

  // The move asked for by the earlier sibling does not skip the first action of the later one.
  EXPECT_THAT(diary, ElementsAre("first", "fourth"));
  EXPECT_EQ(late.currentFrame(), 4);
}

TEST(Clip, APictureSetNeverPlaysAndShowsTheNearestFrame) {
  const Timeline t = Timeline::pictureSet("common/digits");
  Toy digit(t);
  Display display(digit);

  // Frames outside the set are brought to its nearest end: -4 becomes 1 and 500 becomes 10. The
  // tick shows that playing does not start.
  digit.playFrom(-4);
  display.tick();
  EXPECT_EQ(digit.currentFrame(), 1);
  digit.stopAt(500);
  EXPECT_EQ(digit.currentFrame(), 10);
}

TEST(ClipDeathTest, WhatIsMissingIsNamed) {
  Timeline t;
  Toy root(t);
  EXPECT_DEATH(Toy(root, "ghost"), "no such child: root.ghost");
  EXPECT_DEATH(root.stopAt("nowhere"), "no such label: nowhere");
  EXPECT_DEATH(t.picture("common/unheard-of"), "no such picture");
}

}  // namespace
}  // namespace rumika
