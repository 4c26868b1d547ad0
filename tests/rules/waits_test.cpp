#include <gtest/gtest.h>

#include "tests/rules/hands.hpp"

namespace rumika {
namespace {

TEST(Waits, MarksEveryTileThatCompletesTheHand) {
  const std::pair<const char*, const char*> cases[] = {
      {"12m456p789p123s77z", "3m"},
      {"1112345678999s", "123456789s"},
      {"1133m5577p22s114z", "4z"},
      {"1111m5577p22s114z", ""},  // Four of a kind are not two pairs.
      {"19m19p19s1234567z", "19m19p19s1234567z"},
      {"119m19p19s123456z", "7z"},
      {"pon:1m chi:324p kan:9s closedkan:1z 5z", "5z"},
      {"1111m234p567p789s", "1m"},   // A fifth copy is marked all the same.
      {"89m123p456p789p11z", "7m"},  // The white dragon does not follow the 9.
      {"5z1s123p456p789p11z", ""},
      {"pon:2z 1133m5577p22s", ""},
      {"23m456p11z", ""},  // Too few tiles as yet.
  };
  for (const auto& [tiles, waits] : cases) {
    SCOPED_TRACE(tiles);
    Hand hand(tiles);
    hand.engine.agaripai_judgefunc();
    EXPECT_EQ(hand.engine.agaripai_kouhoaiarray, countTiles(waits));
    EXPECT_EQ(hand.engine.tempaichk, std::ssize(parseTiles(waits)));
    EXPECT_EQ(hand.engine.tempaiflag, *waits != '\0');
  }
}

TEST(Waits, RonTestNeedsNoYakuAndClearsTheMarksButNotTheHand) {
  Hand hand("chi:123p 23m456p789s11z");
  RulesEngine& engine = hand.engine;
  const TileCounts before = engine.allmochihaiarray;
  for (const TileCode discard : {4, 5, tile::called, tile::none, 0}) {
    engine.agaripai_judgefunc();
    EXPECT_EQ(engine.ronpai_judgefunc(discard), discard == 4);
    EXPECT_EQ(engine.tempaichk, 0);
    EXPECT_EQ(engine.agaripai_kouhoaiarray, TileCounts{});
    EXPECT_EQ(engine.allmochihaiarray, before);
  }
}

TEST(Shanten, IsAGreedyCountOfTheConcealedTiles) {
  const std::pair<const char*, int> cases[] = {
      {"1122334455z1m5p9s", 9},   {"123m456p999s11z9m4z", 2}, {"pon:1z pon:2z 1234578m", 5},
      {"123m456p789s1111z", 2},   {"123m456p789s111z5m", 1},  // Never below 1.
      {"12s5z12p6z159m1234z", 6},                             // Dragons join no run.
      {"11113m1234567z9p", 7},   // Characters pair up around a gap however many there are...
      {"11113s1234567z9p", 8},   // ...the other suits only as singles.
      {"1245m1245p1245s1z", 5},  // The gap takes the 2 and the 4 before their neighbours can.
      {"1379m1379p1379s1z", 4},  // No more than four partial sets count.
  };
  for (const auto& [tiles, estimate] : cases) {
    Hand hand(tiles);
    hand.engine.agaripai_judgefunc();
    hand.engine.syantensuu_judgefunc();
    EXPECT_EQ(hand.engine.kettei_syantensuu, estimate) << tiles;
  }
}

}  // namespace
}  // namespace rumika
