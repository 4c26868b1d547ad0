/*
 * Checks that rolls stay within 1 to 34 at the extremes of the source, and that a seeded source
 * repeats a known sequence.
 */
#include <gtest/gtest.h>

#include "platform/headless/scripted_random.hpp"

namespace rumika {
namespace {

TEST(Random, ARollStaysOnTheDieAtBothEndsOfTheSource) {
  ScriptedRandom random;
  random.queue(0.0);
  random.queue(1.0 - 0x1p-53);
  EXPECT_EQ(random.roll(34), 1);
  EXPECT_EQ(random.roll(34), 34);
}

TEST(Random, ASeedGivesThePublishedSplitMixSequence) {
  SeededRandom random(0);
  // The top 53 bits, scaled by 2 to the power -53, give a number from 0 up to but excluding 1.
  EXPECT_EQ(random.next(), static_cast<double>(0xe220a8397b1dcdafULL >> 11) * 0x1p-53);
  EXPECT_EQ(random.next(), static_cast<double>(0x6e789e6aa1b965f4ULL >> 11) * 0x1p-53);
}

}  // namespace
}  // namespace rumika
