/*
 * Checks what a finished battle pays: a score and rank, experience, ZUK and capsules. The fixture
 * writes an ending into the root's fields, scripts the dice and has BATTLEhousyuufunc work out the
 * payment, which the tests read back from the root. The root lives through a whole test, so
 * totals, counts and story progress build up from one payment to the next. The last test takes
 * another way and earns capsules from the video on the menu.
 */
#include <gmock/gmock.h>

#include "app/screens.hpp"
#include "tools/play/menu_steps.hpp"
#include "tools/play/table.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Outcome = BattleOutcome;

/// How a battle has ended.
struct Ending {
  // The defaults describe a plain win that scores 150, so a case names only what sets it apart.
  Outcome outcome = Outcome::won;
  int hitPoints = 1000;
  int laterHands = 0;
  int specialMoves = 0;
  int overkill = 1;
  bool yakuman = false;
  OpponentId opponent = OpponentId::saru;
};

// The capsule slots are refilled from `capsulesHeld` at each payment, so a test that wants them
// occupied must change that member and not the root.
class Rewards : public testing::Test {
 protected:
  /// Pays for the battle. The dice give `rolls` in hundredths, and then their highest numbers.
  void pay(const Ending& ending, const std::vector<int>& rolls = {}) {
    root.syoubukekka = ending.outcome;
    root.ruaHP = ending.outcome == Outcome::lost ? 0 : ending.hitPoints;
    root.taikyokukeikacount = ending.laterHands;
    root.skilldonecount = ending.specialMoves;
    root.overkillcount = ending.overkill;
    root.yakumandoneflug = ending.yakuman;
    root.taisenTEKI = ending.opponent;
    root.haveGACHAarray = capsulesHeld;
    // Drops the rolls that the payment before did not use, which would otherwise be taken first by
    // this one.
    game.platform.random = ScriptedRandom();
    game.platform.random.queue(0.5);  // The blind's row.
    for (const int roll : rolls) game.platform.random.queueRolls(100, {roll});
    // A capsule test passes on a roll below its threshold, so a 100 fails each test for which the
    // caller gave no roll.
    game.platform.random.queueRolls(100, {100, 100, 100, 100, 100, 100});
    root.BATTLEhousyuufunc();
  }

  /// The two capsules as one number: 21 is a grade 2 and a grade 1.
  int capsules() const { return root.getGACHA1 * 10 + root.getGACHA2; }

  Table game;
  // Refers into `game`, and so must be declared after it.
  GameRoot& root = game.root;
  std::array<CapsuleGrade, 4> capsulesHeld{};
};

// Level 6 needs 120 experience, so against the tutorial's opponent a win pays exactly its score.
TEST_F(Rewards, ScoreAWinByHowItWasWon) {
  struct Case {
    Ending ending;
    int score, rank;
  };
  // Fractions are cut only after the parts are added: four later hands alone give 183 and an
  // overkill of 1000 alone gives 166, but together they give 200 and not 199. Hit points scale the
  // result instead: 670 of them turn 150 into 120 and 100 into 80, four fifths each time.
  const Case cases[]{{{}, 150, 2},
                     {{.overkill = 0}, 216, 1},
                     {{.overkill = 999}, 150, 2},
                     {{.overkill = 1000}, 166, 2},
                     {{.overkill = 3000}, 183, 2},
                     {{.overkill = 5000}, 233, 1},
                     {{.yakuman = true}, 316, 1},
                     {{.laterHands = 4}, 183, 2},
                     {{.laterHands = 16}, 166, 2},
                     {{.laterHands = 4, .overkill = 1000}, 200, 2},
                     {{.specialMoves = 2}, 133, 2},
                     {{.specialMoves = 3}, 100, 3},
                     {{.hitPoints = 670}, 120, 3},
                     {{.hitPoints = 670, .specialMoves = 3}, 80, 4},
                     {{.hitPoints = 10, .specialMoves = 3}, 40, 5}};
  root.ruaLV = 6;
  for (Case win : cases) {
    win.ending.opponent = OpponentId::bokujin;
    pay(win.ending);
    EXPECT_THAT(std::tie(root.getEXP, root.rankBATTLE), FieldsAre(win.score, win.rank));
  }
  // Wins over the tutorial's opponent pay no ZUK and do not enter the battle counts.
  EXPECT_EQ(root.ZUKcount, 0);
  EXPECT_THAT(root.BATTLEcountarray, testing::Each(0));

  // The rank depends on the opponent too, as the same ending gave rank 1 above.
  pay({.yakuman = true, .opponent = OpponentId::yumcha});
  EXPECT_EQ(root.rankBATTLE, 2);
}

TEST_F(Rewards, PayByTheOutcomeTheOpponentAndTheHandsPlayed) {
  root.ruaLV = 10;
  pay({.outcome = Outcome::won, .laterHands = 7});
  // Integer division makes 500 * 183 / 120 come to 762, so the win pays 448 + 762 = 1210
  // experience. The multiplication has to come first, or the fraction would be lost too early.
  EXPECT_THAT(std::tie(root.getEXP, root.getZUK), FieldsAre(16 * 2 * 7 * 2 + 500 * 183 / 120, 2 * 10 * 20));
  pay({.outcome = Outcome::drawn, .laterHands = 7});
  EXPECT_THAT(std::tie(root.getEXP, root.getZUK), FieldsAre(12 * 2 * 7 + 500 * 110 / 300, 2 * 8 * 5));
  pay({.outcome = Outcome::lost, .laterHands = 7});
  EXPECT_THAT(std::tie(root.getEXP, root.getZUK), FieldsAre(12 * 2 * 7 + 500 * 18 / 500, 2 * 8 * 3));
  // The draw counts as a battle but neither as a win nor as a loss.
  EXPECT_THAT(std::tie(root.BATTLEcountarray[1], root.wincountarray[1], root.losecountarray[1]),
              FieldsAre(3, 1, 1));

  root.ruaLV = 1;
  // One below the largest int, so that even the small pay of a loss would overflow a plain sum.
  root.ZUKcount = std::numeric_limits<int>::max() - 1;
  pay({.outcome = Outcome::lost});
  EXPECT_EQ(root.getEXP, 10);
  EXPECT_EQ(root.ZUKcount, std::numeric_limits<int>::max());
}

TEST_F(Rewards, AddABonusForAStoryStageOnce) {
  // At the highest level the battle itself pays no experience, so the 180 below is the stage's
  // bonus alone. The draw does not clear the stage, and the second win finds it cleared and pays
  // only its own 120 ZUK.
  root.ruaLV = maxLevel;
  root.storyselected = 6;
  pay({.outcome = Outcome::drawn});
  EXPECT_EQ(root.storyclearcount, 0);
  pay({});
  EXPECT_THAT(std::tie(root.getEXP, root.getZUK, root.storyclearcount), FieldsAre(180, 120 + 420, 6));
  EXPECT_TRUE(root.firstBATTLEflug);
  pay({});
  EXPECT_THAT(std::tie(root.getEXP, root.getZUK), FieldsAre(0, 120));
}

TEST_F(Rewards, RollTheCapsulesByRank) {
  struct Case {
    Ending ending;
    std::vector<std::pair<int, int>> tests;  ///< A threshold, and the capsules for a roll just below it.
    int otherwise;
  };
  const Case ranks[]{{{.yakuman = true}, {{50, 32}, {50, 21}}, 11},
                     {{}, {{25, 22}, {30, 21}, {30, 21}}, 11},
                     {{.specialMoves = 3}, {{10, 22}, {30, 21}, {40, 11}}, 10},
                     {{.hitPoints = 670, .specialMoves = 3}, {{5, 21}, {30, 11}}, 10},
                     {{.outcome = Outcome::lost}, {{5, 11}, {30, 11}}, 10}};
  for (const Case& rank : ranks) {
    std::vector<int> rolls;
    for (const auto& [threshold, pair] : rank.tests) {
      // Each round passes one test further on. At the first rank a roll of 49 gives 32, then 50
      // and 49 give 21, and 50 and 50 give 11. Raising the last roll to its threshold afterwards
      // makes that test fail, so that the next one is reached.
      rolls.push_back(threshold - 1);
      pay(rank.ending, rolls);
      EXPECT_EQ(capsules(), pair) << "rank " << root.rankBATTLE;
      ++rolls.back();
    }
    pay(rank.ending, rolls);
    EXPECT_EQ(capsules(), rank.otherwise) << "rank " << root.rankBATTLE;
  }
  // After a loss, passing the first test leads to one more roll: a 24 takes the second capsule
  // away and a 25 leaves it.
  pay({.outcome = Outcome::lost}, {4, 24});
  EXPECT_EQ(capsules(), 10);
  pay({.outcome = Outcome::lost}, {4, 25});
  EXPECT_EQ(capsules(), 11);
}

TEST_F(Rewards, ShowOnlyTheCapsulesThatFindASlot) {
  capsulesHeld = {1, 1, 1, 0};
  // A roll of 1 wins two capsules of grade 2. The first takes the one free slot, and the second
  // finds none and is reported as 0.
  pay({}, {1});
  EXPECT_EQ(capsules(), 20);
  EXPECT_THAT(root.haveGACHAarray, ElementsAre(1, 1, 1, 2));
  capsulesHeld = {1, 1, 1, 1};
  pay({}, {1});
  EXPECT_EQ(capsules(), 0);
}

TEST_F(Rewards, ForTheMenusVideoAreTwoCapsulesSavedAndShown) {
  toMainPage(game);
  const std::pair<std::array<int, 3>, int> cases[]{
      {{4}, 32}, {{5, 14}, 22}, {{5, 15, 29}, 21}, {{5, 15, 30}, 11}};
  for (const auto& [rolls, pair] : cases) {
    root.haveGACHAarray = {};
    game.platform.random = ScriptedRandom();
    // Entries left out of the array are 0. They only fill the queue, as an earlier roll has then
    // settled the capsules.
    game.platform.random.queueRolls(100, {rolls[0], rolls[1], rolls[2]});
    game.platform.bannerAds.onRewardReceived();
    // Reads the stored record and not the root, so the reward has to save by itself.
    EXPECT_THAT(game.savedProgress().haveGACHAarray, ElementsAre(pair / 10, pair % 10, 0, 0));
  }
  EXPECT_TRUE(game.screens.OP.menubasic.mainPage.gtya[1].isAt(2));
}

}  // namespace
}  // namespace rumika::play
