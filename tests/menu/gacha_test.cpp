/*
 * Plays the capsule page through taps and scripted rolls, then tests the draw behind it by itself.
 * The page tests follow a capsule from its slot to the prize, the progress record and the save.
 * The draw tests feed rolls that sit exactly on either side of a threshold, so a limit that moves
 * by one fails. Rolls are used up in the order in which they were queued, so each script must
 * follow the order of the draw: tile, move, count, experience, currency.
 */
#include "menu/capsule_draw.hpp"
#include "tests/menu/menu_table.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;

// Leaving runs the level check, which saves below level 100 only; from there the prize waits for another
// save.
TEST(Gacha, OpensTheFirstCapsuleShowsItsPrizeAndSavesOnLeavingBelowLevelOneHundred) {
  for (const int level : {99, 100}) {
    SCOPED_TRACE(level);
    MenuTable game("haveGACHAarray = 3 1 2 2\nEXPcount = 1000\nruaLV = " + std::to_string(level));
    // The white dragon; two uses of the forced ron; the best tier of experience; the second of currency.
    game.platform.random.queueRolls(34, {10});
    // The capsule is of grade 3. For the move, 10 fails against 10 and 29 passes below 30; for the
    // count, 15 fails against 15 and 24 passes below 25, which leaves two uses. Then 24 passes
    // below 25 for experience, while 15 fails and 19 passes below 20 for currency.
    game.platform.random.queueRolls(100, {10, 29, 15, 24, 24, 15, 19});
    game.platform.random.queueRolls(20, {20, 3});
    openCapsule(game);
    // Leftover rolls would mean that the draw took another path than the one scripted.
    EXPECT_TRUE(game.platform.random.exhausted());

    const GachaPanel& gacha = game.main.gachagamen;
    const GachaCapsuleAnime::Prize& prize = gacha.gatyaTAP.prize;
    EXPECT_THAT(
        (std::array{prize.shownTile(), prize.ruaskill.skillname.currentFrame(),
                    prize.ruaskill.skillcount.currentFrame(), prize.EXPdis.shown(), prize.ZUKdis.shown()}),
        ElementsAre(10, 5, 3, 4000, 460));

    game.tap(gacha.Ebtn);
    const ProgressRecord& now = game.progress();
    // The opened capsule leaves the front, the others move up one slot, and a zero fills the end.
    EXPECT_THAT(now.haveGACHAarray, ElementsAre(1, 2, 2, 0));
    EXPECT_THAT((std::array{now.PAIcomparray[9], now.RUAALLskillcount[PlayerSkillKind::forcedRon],
                            now.ZUKcount, now.ruaLV}),
                ElementsAre(1, 2, 460, 100));
    EXPECT_EQ(game.savedProgress() == now, level < 100);
    EXPECT_EQ(game.main.statesboard.ZUKdis.shown(), 460);
    EXPECT_TRUE(game.main.gtya[0].naka.isAt(1));
    EXPECT_FALSE(game.main.gtya[3].naka.isVisible());
  }
}

TEST(Gacha, OpensOnlyAtRestAndOnlyOnceAVisit) {
  MenuTable game("ruaLV = 5\nhaveGACHAarray = 1 1");
  GachaPanel& gacha = game.main.gachagamen;
  game.tap(game.main.gtya[0]);
  EXPECT_EQ(game.platform.speaker.music, numberOf(BgmCue::gacha));
  game.tick(20);
  // This tap comes too early: after 200 more ticks both capsules are still there, and neither the
  // way out nor the main page takes a touch.
  game.tap(gacha.gatyaTAP);
  game.tick(200);
  EXPECT_EQ(game.root.gachakazoerufunc(), 2);
  EXPECT_FALSE(game.canTouch(gacha.Ebtn));
  EXPECT_FALSE(game.canTouch(game.main.Abtn));

  // One tap on every tick would spend both capsules if a visit allowed more than one opening.
  for (int taps = 0; taps < 100; ++taps, game.tick()) game.tap(gacha.gatyaTAP);
  EXPECT_EQ(game.root.gachakazoerufunc(), 1);
  EXPECT_EQ(game.platform.speaker.music, 0);
}

TEST(Gacha, WithoutACapsuleGrantsNothingAndShowsNoEarlierPrize) {
  MenuTable game("ruaLV = 5\nhaveGACHAarray = 2");
  const GachaPanel& gacha = game.main.gachagamen;
  openCapsule(game);
  game.tap(gacha.Ebtn);
  // Taken after the only capsule is spent, so that the empty visit can be compared with it. The
  // same prize clip serves both visits, which is why its parts must be hidden again.
  const ProgressRecord before = game.savedProgress();

  openCapsule(game);
  EXPECT_FALSE(gacha.gatyaTAP.prize.p5.isVisible());
  EXPECT_FALSE(gacha.gatyaTAP.prize.ruaskill.isVisible());
  game.tap(gacha.Ebtn);
  EXPECT_TRUE(game.canTouch(game.main.Abtn));
  EXPECT_TRUE(game.savedProgress() == before);
}

/// Rolls that each just fail `thresholds`, but for that of row `taken`, which just passes.
void queueChain(ScriptedRandom& random, const std::vector<int>& thresholds, std::size_t taken) {
  // A roll passes when it is below its threshold. With thresholds 15 and 20 and row 1 taken, this
  // queues 15, which just fails, and 19, which just passes. When `taken` equals the number of
  // thresholds, each of them fails and no passing roll is queued.
  for (std::size_t row = 0; row <= taken && row < thresholds.size(); ++row) {
    random.queueRolls(100, {thresholds[row] - (row == taken ? 1 : 0)});
  }
}

TEST(CapsuleDraw, EveryMoveAndCountFallsAtItsThreshold) {
  struct Grade {
    std::vector<int> kinds;
    std::vector<int> kindTests;
    std::vector<std::vector<int>> countTests;
  };
  // clang-format off
  const Grade grades[]{
      {{8, 4, 6, 5, 9, 0, 1, 2, 3, 7}, {2, 3, 3, 3, 10, 10, 20, 20, 20},
       {{5}, {10, 5}, {3, 10}, {3, 10}, {5, 10}, {10, 15}, {10, 15}, {15, 15}, {15, 15}, {15, 15}}},
      {{8, 4, 6, 5, 9, 0, 1, 2, 3, 7}, {5, 8, 3, 3, 10, 10, 20, 20, 20},
       {{5}, {10, 15}, {10, 20}, {10, 20}, {15, 20}, {20, 25}, {20, 25}, {25, 25}, {15, 25}, {15, 25}}},
      {{8, 4, 6, 5}, {10, 30, 40}, {{35}, {15, 25}, {15, 25}, {35, 35}}}};
  // clang-format on
  for (int grade = 1; grade <= 3; ++grade) {
    const auto& [kinds, kindTests, countTests] = grades[grade - 1];
    // There is one more kind than there are tests: the last kind is what remains when every test
    // has failed.
    for (std::size_t row = 0; row < kinds.size(); ++row) {
      for (std::size_t failed = 0; failed <= countTests[row].size(); ++failed) {
        SCOPED_TRACE(testing::Message() << "grade " << grade << ", row " << row << ", failed " << failed);
        ScriptedRandom random;
        random.queueRolls(34, {1});
        queueChain(random, kindTests, row);
        queueChain(random, countTests[row], failed);
        const CapsulePrize prize = drawPrize(grade, 0, random);
        EXPECT_EQ(numberOf(prize.skill), kinds[row]);
        // The first count test gives the most uses and each failure takes one away. With two tests
        // that makes 3, 2 or 1 uses.
        EXPECT_EQ(prize.uses, static_cast<int>(countTests[row].size() - failed) + 1);
      }
    }
  }
}

TEST(CapsuleDraw, EveryTierOfExperienceAndCurrencyFallsAtItsThreshold) {
  constexpr int experienceOf1000[3][3]{{100, 66, 50}, {333, 250, 200}, {800, 750, 666}};
  constexpr int mostCurrency[3][3]{{100, 60, 30}, {500, 400, 150}, {1000, 800, 600}};
  for (int grade = 1; grade <= 3; ++grade) {
    for (std::size_t tier = 0; tier < 3; ++tier) {
      ScriptedRandom random;
      // A roll of 1 is below the first threshold of each grade, so move and count take one roll
      // each and the next chain starts at the experience.
      random.queueRolls(100, {1, 1, 1});  // The tile, the move and its count.
      queueChain(random, grade == 3 ? std::vector{25, 30} : std::vector{15, 20}, tier);
      queueChain(random, {15, 20}, tier);
      random.queueRolls(100, {100, 100});
      const CapsulePrize prize = drawPrize(grade, 1000, random);
      EXPECT_EQ(prize.experience, experienceOf1000[grade - 1][tier]) << grade << ' ' << tier;
      EXPECT_EQ(prize.currency, mostCurrency[grade - 1][tier]) << grade << ' ' << tier;
    }
  }
}

}  // namespace
}  // namespace rumika::play
