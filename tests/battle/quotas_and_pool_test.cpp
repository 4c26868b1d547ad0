/*
 * Checks how the level of the quotas moves between hands, how the quotas are drawn from that
 * level, and how tiles leave the pool. Most tests write the inputs into the root's fields, script
 * the rolls and call one of the game's functions directly. The tests of the first hand's level and
 * of the deal go through a started battle instead, because there the order of the steps matters.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "tools/play/battle_steps.hpp"
#include "tools/play/tiles.hpp"

namespace rumika::play {
namespace {

/// The level that follows `level` when the roll is `roll`.
int nextLevel(Table& game, int opponent, bool ready, int level, int roll) {
  game.root.taisenTEKI = static_cast<OpponentId>(opponent);
  game.root.tempaiflag = ready;
  game.root.normalevel = level;
  // A fresh source drops what the call before left in the queue. Both rolls queued next are equal,
  // so the result depends on one number even if two are drawn.
  game.platform.random = ScriptedRandom();
  game.platform.random.queueRolls(100, {roll, roll});
  game.root.TUMOLVsetfunc();
  return game.root.normalevel;
}

/// Finds by rolling where each level from 4 down leads: "70:43" is 4 on a roll below 70, else 3.
std::string levelRule(Table& game, int opponent, bool ready) {
  std::string rule;
  for (int level = 4; level >= 0; --level) {
    const auto after = [&](int roll) { return nextLevel(game, opponent, ready, level, roll); };
    // Walks up to the first roll that leads elsewhere than a roll of 1 does. If none does, the
    // threshold ends at 101 and only one level is written. The text names just the results of
    // rolls 1 and 100, so it describes a level fully only while its rule has a single switch.
    int threshold = 1;
    while (threshold <= 100 && after(threshold) == after(1)) ++threshold;
    if (threshold <= 100) rule += std::to_string(threshold) + ':' + std::to_string(after(1));
    rule += std::to_string(after(100)) + ' ';
  }
  return rule;
}

TEST(QuotaLevel, MovesByTheOpponentsTable) {
  Table game;
  EXPECT_EQ(levelRule(game, 0, false), "4 3 2 1 0 ");
  EXPECT_EQ(levelRule(game, 1, false), "70:43 70:32 70:21 70:10 0 ");
  EXPECT_EQ(levelRule(game, 2, false), "60:01 60:42 60:21 60:10 1 ");
  EXPECT_EQ(levelRule(game, 3, false), "60:10 40:32 40:21 40:10 70:10 ");
  EXPECT_EQ(levelRule(game, 4, false), "20:01 80:34 80:23 80:10 50:01 ");
  EXPECT_EQ(levelRule(game, 1, true), "40:01 20:32 70:13 70:23 50:12 ");
  EXPECT_EQ(levelRule(game, 2, true), "50:32 50:42 50:32 50:23 50:12 ");
  EXPECT_EQ(levelRule(game, 3, true), "40:43 40:34 40:23 40:12 40:12 ");
  EXPECT_EQ(levelRule(game, 4, true), "30:04 50:34 50:34 50:32 50:12 ");

  // Level 5 lies above those that levelRule walks, so it is probed by itself: for opponent 1, a
  // roll of 49 leads to 1 and a roll of 50 to 2.
  EXPECT_EQ(nextLevel(game, 1, false, 5, 49), 1);
  EXPECT_EQ(nextLevel(game, 1, false, 5, 50), 2);
  EXPECT_EQ(nextLevel(game, 2, false, 5, 1), 4);
}

TEST(QuotaLevel, OfTheFirstHandComesFromTheBattleBeforeAndThenGivesWayToTheOpponentsOwn) {
  auto game = waitingToDraw();
  for (const auto& [opponent, startLevel] : {std::pair{OpponentId::ramow, 3},
                                             {OpponentId::syumai, 2},
                                             {OpponentId::saru, 2},
                                             {OpponentId::yumcha, 1}}) {
    game.tapWhenReady(game.view.backbtn);
    startFreeBattle(game, opponent);
    toDraw(game);
    EXPECT_EQ(game.root.normalevel, startLevel);
  }

  game.tapWhenReady(game.view.backbtn);
  // Shows which level the first hand's quotas use. At level 4 the first test passes below 1/5, so
  // 0.3 fails it and the 0 after it passes the second test, which gives a 3. At the start level of
  // 1 the first test passes below 1/3, and 0.3 would have given a 1.
  game.root.normalevel = 4;
  startFreeBattle(game, OpponentId::yumcha);
  game.platform.random.queue(0);    // The level stays.
  game.platform.random.queue(0.3);  // No 1 at level 4, but a 1 at the start level.
  game.platform.random.queue(0);
  toDraw(game);
  EXPECT_EQ(quotas(game)[1], 3);
}

TEST(Quotas, AreDrawnByFourTestsInTurn) {
  // One row for each level; an entry of 4 means that the test passes one time in four.
  const std::array<int, 4> odds[]{{3, 4, 8, 32}, {3, 4, 8, 24}, {4, 3, 6, 16}, {4, 3, 5, 12}, {5, 2, 4, 8}};
  // The quota by the first test that passes. The last entry, 2, is for a draw that fails all four.
  constexpr std::array sizes{1, 3, 3, 4, 2};
  Table game;
  game.root.taisenTEKI = OpponentId::yumcha;
  for (int level = 0; level <= 4; ++level) {
    for (int passing = 0; passing <= 4; ++passing) {
      game.root.normalevel = level;
      game.platform.random.queue(0);  // The roll on which this opponent keeps the level.
      // Tests after the one that passes are not drawn, so nothing is queued for them. At level 0
      // with `passing` 1, the draws are just above 1/3, which fails, and just below 1/4, which
      // passes and gives a 3.
      for (int test = 0; test <= std::min(passing, 3); ++test) {
        game.platform.random.queue(1.0 / odds[level][test] + (test == passing ? -1e-9 : 1e-9));
      }
      game.root.syokinormasetfunc();
      const std::vector<int> queue = quotas(game);
      EXPECT_EQ(queue[0], 2);
      EXPECT_EQ(queue[1], sizes[passing]) << "level " << level;
      EXPECT_EQ(std::accumulate(queue.begin(), queue.end(), 0), 13);
    }
  }
}

TEST(Quotas, HoldNoFourBeforeAYakumanStage) {
  Table game;
  game.root.taisenTEKI = OpponentId::ramow;
  game.root.RUAskillset[PlayerSkillKind::yakumanStage] = 1;
  // Nothing is queued, so the hands are random. By the odds above, level 3 would put a 4 in the
  // second quota of about one hand in thirty, so 200 hands would hardly miss it.
  for (int hand = 0; hand < 200; ++hand) {
    // Set anew for each hand, because drawing the quotas can also move the level.
    game.root.normalevel = 3;
    game.root.syokinormasetfunc();
    ASSERT_THAT(quotas(game), testing::Each(testing::Lt(4)));
  }
}

TEST(Deal, TakesTwentyFiveCellsAndEightDoraAndFixesTheUraDora) {
  auto game = waitingToDraw();
  const TileCounts& pool = game.root.allhaiarray;
  // The sum starts at 1, where the tile kinds begin. The 25 cells and 8 dora make 33 tiles, which
  // leaves 103.
  EXPECT_EQ(std::accumulate(pool.begin() + 1, pool.end(), 0), 136 - 33);
  EXPECT_THAT(std::vector(game.root.doranum.begin() + 4, game.root.doranum.end()),
              testing::ElementsAreArray(parseTiles("3p671z")));
}

TEST(PoolDraw, TurnsDownAKindByTheCopiesLeft) {
  struct Case {
    int copies, roll;
    bool taken;
  };
  Table game;
  for (const Case& draw : {Case{3, 19, false},
                           {3, 20, true},
                           {2, 24, false},
                           {2, 25, true},
                           {1, 19, false},
                           {1, 20, true},
                           {4, 1, true}}) {
    // Only west and the kind under test are in the pool, so a draw that turns the kind down has to
    // end at west.
    game.root.allhaiarray = countTiles("3333z");
    game.root.allhaiarray[5] = draw.copies;
    game.platform.random = ScriptedRandom();
    game.platform.random.queueRolls(33, {9, 5});
    game.platform.random.queueRolls(100, {draw.roll, 100});
    EXPECT_EQ(game.root.pannelnewnumberfunc(), draw.taken ? 5 : tile::west) << draw.copies;
    // A bool counts as 0 or 1 here: a refused kind keeps all its copies and a taken one loses
    // exactly one.
    EXPECT_EQ(game.root.allhaiarray[5], draw.copies - draw.taken);
  }
}

}  // namespace
}  // namespace rumika::play
