/*
 * Checks that the clock turns display times in seconds into sixty ticks a second, whatever the
 * display's rate, jitter or stalls.
 */
#include "app/tick_clock.hpp"

#include <gtest/gtest.h>

namespace rumika {
namespace {

TEST(TickClock, GivesSixtyTicksASecondOnAnyDisplay) {
  for (const int rate : {24, 30, 50, 60, 75, 90, 120, 144, 240}) {
    TickClock clock;
    int ticks = 0;
    // Ten seconds should give 600 ticks. The times start at 500, since a display's clock need not
    // start at zero.
    for (int frame = 0; frame < 10 * rate; ++frame) {
      ticks += clock.ticksDue(500 + static_cast<double>(frame) / rate);
    }
    EXPECT_NEAR(ticks, 600, 2) << rate << " Hz";
  }
}

TEST(TickClock, JitterAtSixtyHertzStillGivesEachFrameOneTick) {
  TickClock clock;
  // The frames come 0, 1 or 2 milliseconds early in turn, yet none may get zero ticks or two.
  for (int frame = 0; frame < 600; ++frame) ASSERT_EQ(clock.ticksDue(frame / 60.0 - frame % 3 * 0.001), 1);
}

TEST(TickClock, GivesUpTheTimeOfAStallAndSleepsUntilTheNextTick) {
  TickClock clock;
  clock.ticksDue(0);
  // Thirty seconds would be 1800 ticks; the surplus is dropped, so the next tick is due at its
  // usual distance.
  EXPECT_EQ(clock.ticksDue(30), TickClock::mostAtOnce);
  const double wait = clock.secondsUntilDue(30);
  EXPECT_EQ(clock.ticksDue(30 + wait - 0.001), 0);
  EXPECT_EQ(clock.ticksDue(30 + wait + 0.001), 1);
}

}  // namespace
}  // namespace rumika
