/*
 * Builds small timelines, draws them through a display and checks the resulting quads: their
 * positions, area, count and colour. The timelines run by ticks or are stopped on a chosen frame,
 * and the expected numbers follow from the keys given.
 */
#include <gmock/gmock.h>

#include "tests/platform/toy.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;

struct Drawn {
  explicit Drawn(const Timeline& timeline) : root(timeline) {}

  // Draws into the same list each time, so the reference shows the newest drawing and lasts only
  // as long as this object.
  const DrawList& list() {
    display.draw(quads);
    return quads;
  }

  // Must stay above `display`, which is built from it, since members are initialised in the order
  // of declaration.
  Toy root;
  Display display{root};
  DrawList quads;
};

// Sums the shoelace formula over the quads. Corners running from top left to top right and on
// round count as positive, and overlapping quads count twice.
float areaOf(const DrawList& list) {
  float twice = 0;
  for (const Quad& quad : list) {
    for (std::size_t index = 0; index < 4; ++index) {
      const Point from = quad.corners[index].position;
      const Point to = quad.corners[(index + 1) % 4].position;
      twice += from.x * to.y - to.x * from.y;
    }
  }
  return twice / 2;
}

TEST(Drawing, MotionsAddUpThroughGroupsEachOnItsOwnClock) {
  Timeline t(11);
  const Layer& group = t.group().at(100, 0).scaled(2).shiftX({{1, 0}, {11, 50}});
  t.fill({0, 0, 10, 10}, {}).in(group).from(6).shiftY({{1, 0}, {5, 40}}, Clock::entry);
  Drawn drawn(t);

  tick(drawn.display, 5);
  drawn.root.stop();
  tick(drawn.display, 2);
  const Point corner = drawn.list().at(0).corners[0].position;
  // Five ticks lead from frame 1 to 6, where the group has shifted 25 of its 50: 100 + 25 = 125.
  // The entry clock starts at 1 on frame 6 and runs on after the stop, to 3, which gives 20,
  // doubled by the group to 40.
  EXPECT_FLOAT_EQ(corner.x, 125);
  EXPECT_FLOAT_EQ(corner.y, 40);
}

TEST(Drawing, EveryEaseLeavesAndArrivesWithoutAJump) {
  for (const Ease ease : {Ease::linear, Ease::in, Ease::out, Ease::inOut, Ease::back, Ease::windUp,
                          Ease::elastic, Ease::bounce}) {
    const Track track{Channel::x, Clock::frame, {{0, 0}, {1000, 1, ease}}};
    for (int frame = 0; frame < 1000; ++frame) {
      // An even step would be 0.001, so the bound leaves room for steep eases but not for a jump.
      ASSERT_NEAR(track.valueAt(frame), track.valueAt(frame + 1), 0.02) << static_cast<int>(ease);
    }
  }
}

TEST(Drawing, AChildThatHoldsOnlyAChildOfItsOwnIsDrawnAndOneOnABlankFrameIsNot) {
  Timeline leaf;
  leaf.fill({0, 0, 10, 10}, {});
  Timeline box = Timeline::still(2);
  box.clip(std::move(leaf)).onFrame(1);
  Timeline t;
  t.clip("box", std::move(box)).at(5, 0);
  Toy root(t);
  Clip child(root, "box");
  const Display display(root);
  DrawList list;

  display.draw(list);
  ASSERT_EQ(list.size(), 1U);
  EXPECT_FLOAT_EQ(list[0].corners[0].position.x, 5);
  child.stopAt(2);
  // The list still holds the first quad, so this also shows that drawing starts from an empty
  // list.
  display.draw(list);
  EXPECT_TRUE(list.empty());
}

TEST(Drawing, ATurnedPictureIsCutToItsClipRectangle) {
  Timeline t;
  t.fill(Rect::centred(100, 100), {}).turned(45).clippedTo(Rect::centred(100, 100));
  // Each corner sticks out by 70.71 - 50 = 20.71 and loses 20.71 squared, about 428.9; 10000 less
  // four of these is 8284.3.
  EXPECT_NEAR(areaOf(Drawn(t).list()), 8284.3, 0.5) << "a regular octagon";
}

TEST(Drawing, WhatLiesBeneathAnOpaqueScreenIsLeftOutOnlyWhileItIsCovered) {
  Timeline t = Timeline::still(3);
  t.fill({0, 0, 10, 10}, {});
  t.fill(gameArea, {}).opaque().shiftX({{1, 5}, {2, 0}}).fade({{2, 1}, {3, 0.5}});
  t.fill({0, 0, 10, 10}, {1, 0, 0}).faded(0.5F).additive();
  Drawn drawn(t);

  std::vector<std::size_t> counts;
  for (const int frame : {1, 2, 3}) {
    drawn.root.stopAt(frame);
    counts.push_back(drawn.list().size());
  }
  // On frame 1 the screen is 5 aside and on frame 3 half faded, so the fill beneath counts; on
  // frame 2 it is covered.
  EXPECT_THAT(counts, ElementsAre(3, 2, 3));
  EXPECT_THAT(drawn.quads.back().rgba, ElementsAre(128, 0, 0, 0));
}

}  // namespace
}  // namespace rumika
