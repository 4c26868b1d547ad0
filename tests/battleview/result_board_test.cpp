/*
 * Ends a battle in each game and checks what the result board then shows: backdrop, verdict, gain
 * lines, rewards and the review prompt laid over it. `Result` starts the board in its constructor,
 * a test then overwrites fields on `root`, and `toGains` runs the clock until the board stops
 * playing. The overwrites have to come before that run, since the board reads them on its way.
 */
#include <gmock/gmock.h>

#include "tools/play/win_steps.hpp"

namespace rumika {
namespace {

/// A game whose result board has just started. The board reads the rewards later, so a test may change them.
struct Result : play::BattleTable {
  explicit Result(BattleOutcome outcome, OpponentId opponent = OpponentId::yumcha)
      : BattleTable({.opponent = opponent, .level = 50}) {
    // The overkill figure expected below is worked out from this value: 12000 - 7200 = 4800.
    root.tekiHP = 7200;
    play::endBattle(*this, outcome);
  }

  // Ticks are counted from the call, so those spent earlier are not included: the first test waits
  // 8 and then still expects 186.
  int toGains() {
    return tickUntil([&] { return !result.isPlaying(); });
  }

  std::vector<int> lines() const {
    std::vector<int> frames;
    for (const Clip& line : result.naiyou.h) frames.push_back(line.currentFrame());
    return frames;
  }

  BattleResultBoard& result = view.syoubuaridis;
};

TEST(ResultBoard, AnnouncesAndExplainsEachOutcome) {
  struct Case {
    BattleOutcome outcome;
    int backdrop;
    int verdict;
    std::vector<int> lines;
  };
  const Case cases[] = {{BattleOutcome::won, 1, 1, {3, 6, 1, 10}},
                        {BattleOutcome::lost, 1, 2, {2, 1, 1, 10}},
                        {BattleOutcome::drawn, 2, 3, {3, 1, 1, 10}}};
  for (const Case& ending : cases) {
    SCOPED_TRACE(numberOf(ending.outcome));
    Result game(ending.outcome);
    game.root.rankBATTLE = 3;
    game.tick(8);
    EXPECT_EQ(game.result.sb.currentFrame(), ending.backdrop);
    EXPECT_EQ(game.platform.speaker.voices.back(), numberOf(VoiceCue::battleOver));
    EXPECT_EQ(game.toGains(), 186);
    EXPECT_EQ(game.result.winlose.currentFrame(), ending.verdict);
    EXPECT_EQ(game.lines(), ending.lines);
    EXPECT_TRUE(game.board.ps.isAt("none"));
    EXPECT_EQ(game.result.rwdis.isPlaying(), ending.outcome == BattleOutcome::won);
  }
}

TEST(ResultBoard, ShowsWhatTheBattlePaidAndLeadsBackToTheMenu) {
  Result game(BattleOutcome::won, OpponentId::saru);
  game.root.getEXP = 12345;
  game.root.getZUK = 60;
  game.root.getGACHA1 = 2;
  game.root.getGACHA2 = 0;
  game.toGains();
  EXPECT_EQ(game.result.naiyou.h[1].overkilldis.shown(), 12000 - 7200);
  // The display carries the last four digits only, so 12345 comes out as 2345.
  EXPECT_EQ(game.result.getEXPdis.shown(), 2345);
  EXPECT_EQ(game.result.getZUKtdis.shown(), 60);
  // A count of 2 selects frame 2, while a count of 0 hides the piece.
  EXPECT_TRUE(game.result.gtya[0].naka.isVisible() && game.result.gtya[0].naka.isAt(2));
  EXPECT_FALSE(game.result.gtya[1].naka.isVisible());
  EXPECT_TRUE(game.result.rwdis.isAt(1));

  game.tap(game.result.sharebtn);
  game.tick(20);
  EXPECT_EQ(game.platform.phone.shares.size(), 1U);
  game.tap(game.result.backbtn);
  game.tickUntil([&] { return game.canTouch(game.root.OP.menubasic.mainPage.Abtn); });
}

TEST(ResultBoard, NamesAFirstClearAnExactFinishAndAYakuman) {
  Result game(BattleOutcome::won);
  game.root.firstBATTLEflug = game.root.yakumandoneflug = true;
  game.root.overkillcount = 0;
  // The last line follows the rank: 3 gave frame 10 in the first test and 1 gives 8 here, which is
  // the rank plus 7.
  game.root.rankBATTLE = 1;
  game.toGains();
  EXPECT_THAT(game.lines(), testing::ElementsAre(4, 7, 5, 8));
}

TEST(ReviewPrompt, EitherAnswerClosesItAndOnlyOneOpensTheStore) {
  for (const bool accepts : {true, false}) {
    Result game(BattleOutcome::won);
    ReviewPromptWindow& prompt = game.result.rwdis;
    game.tickUntil([&] { return game.canTouch(prompt.nobtn); });
    // The open prompt does not block the board beneath it.
    EXPECT_TRUE(game.canTouch(game.result.backbtn));
    game.tap(accepts ? prompt.reviewbtn : prompt.nobtn);
    EXPECT_EQ(game.platform.phone.links.size(), accepts ? 1U : 0U);
    EXPECT_TRUE(prompt.isAt(1));
    EXPECT_TRUE(play::showsResult(game));
  }
}

TEST(ReviewPrompt, StaysAwayWhenTheWinTookTwoBattles) {
  Result game(BattleOutcome::won);
  // The battle has already ended here, yet the change still counts, because the prompt is decided
  // later.
  ++game.root.BATTLEcountarray[0];
  game.toGains();
  EXPECT_TRUE(game.result.rwdis.isAt(1));
}

}  // namespace
}  // namespace rumika
