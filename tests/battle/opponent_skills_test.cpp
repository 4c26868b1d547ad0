/*
 * Follows an opponent's skill from the lottery that grants it to the turn or hand that ends it.
 * Random draws are scripted, so the rolls must be queued in the order in which the game asks for
 * them. sufferSkill brings a skill on through a whole turn, and the tests after it watch the
 * effect on the stage, the damage or the quotas. The lottery tests then check its parts: the score
 * of the discards, the roll against that score, and the turns and price that the gauge settles.
 */
#include "battle/skill_chance.hpp"
#include "tests/battle/hands.hpp"

namespace rumika::play {
namespace {

using Skill = EnemySkillKind;

/// Plays a turn whose discard is the third of its kind in a row, and so brings a skill for `turns` turns.
void sufferSkill(BattleTable& game, int gauge, bool paid, int turns) {
  // Two 5m already lie discarded and the opponent throws a third. Three of a kind fire the lottery
  // outright, so no roll for that is queued here, and the first one queued below decides the bonus
  // turn.
  rig(game, {.discard = "55m", .quotas = {1, 1, 1, 4, 4, 2}});
  pickAgainst(game, "1z", "5m");
  game.root.tekiSKILLP = gauge;
  game.root.mekakushiLINE = 2;
  game.platform.random.queueRolls(2, {1});
  // A roll of 39 pays for the skill from the gauge and a roll of 40 gets it free, which also
  // changes the skill: at a gauge of 4000 the first brings a blind and the second halves damage.
  game.platform.random.queueRolls(100, {paid ? 39 : 40});
  game.platform.random.queueRolls(5, {turns});
  toDraw(game);
}

bool blindIsLaid(BattleTable& game) {
  // Looks at row 2 alone, the row that the tests put into mekakushiLINE. A blind over another row
  // would go unnoticed.
  return !game.board.ps.pais.Ecover[2].isAt(1);
}

TEST(OpponentSkills, BlindCoversItsRowUntilItsTurnsRunOut) {
  auto game = waitingToDraw();
  sufferSkill(game, 4000, true, 2);
  EXPECT_EQ(game.view.tekiskill[0].skillname.currentFrame(), numberOf(Skill::blind) + 1);
  EXPECT_TRUE(blindIsLaid(game));
  // Clears the three 5m, so that the discards of the coming turns are judged without them and no
  // new skill disturbs the countdown.
  game.root.tekisutepaipai.assign(4, tile::none);
  playTurn(game, "2z", "1z");
  EXPECT_TRUE(blindIsLaid(game));
  playTurn(game, "2z", "9m");
  EXPECT_FALSE(blindIsLaid(game));
  EXPECT_FALSE(game.view.tekiskill[0].isShown());
}

TEST(OpponentSkills, ASealArmedDuringTheCutInLeavesTheSkillUnannouncedAndTheStageUncovered) {
  auto game = waitingToDraw();
  rig(game, {.discard = "55m", .quotas = {1, 1, 1, 4, 4, 2}});
  pickAgainst(game, "1z", "5m");
  game.root.tekiSKILLP = 4000;
  game.root.mekakushiLINE = 2;
  game.platform.random.queueRolls(2, {1});
  game.platform.random.queueRolls(100, {39});  // Paid: a blind.
  game.tickUntil([&] { return game.view.skillANIME.jinbutucutin.isPlaying(); });
  // The seal must come after the cut-in has begun. Armed before the discard, it would bar the
  // lottery and the cut-in would not play at all.
  game.root.RUAskillset[PlayerSkillKind::seal] = 1;
  bool announced = false;
  game.tickUntil([&] {
    // Gathered on every tick, because an announcement could start and finish before the draw
    // button comes on.
    announced |= game.view.ougihatudoudis.isPlaying();
    return game.view.tumobtn.isOn();
  });
  EXPECT_FALSE(announced);
  // The skill itself is still granted and its icon shown; only the announcement and the cover are
  // held back.
  EXPECT_GT(game.root.TEKIskill[Skill::blind], 0);
  EXPECT_TRUE(game.view.tekiskill[0].isShown());
  EXPECT_FALSE(blindIsLaid(game));
}

TEST(OpponentSkills, BlindEndsWithAHandThatACallCompletes) {
  auto game = waitingToDraw();
  // Five turns are more than this hand lasts, so it is the end of the hand that lifts the blind
  // and not the countdown.
  sufferSkill(game, 4000, true, 5);
  // Twelve tiles, which the called 7z brings to the full thirteen.
  rig(game, {"147m258p369s1z77z", "7z"});
  game.tap(game.view.ponbtn);
  finishHand(game);
  EXPECT_FALSE(blindIsLaid(game));
}

TEST(OpponentSkills, HalvingHalvesTheWinOfItsOwnHandOnly) {
  auto game = waitingToDraw();
  sufferSkill(game, 4000, false, 3);
  // The same win is worth 2700 without dora. The first hand pays half of it, 1350, and the second
  // pays it whole although the skill was given three turns.
  for (const int damage : {1350, 2700}) {
    withoutDora(game);
    winByRon(game);
    EXPECT_EQ(game.root.damagecount, damage);
  }
}

TEST(OpponentSkills, HarderQuotasRaiseTheNextHandsLevelByTwo) {
  auto game = waitingToDraw();
  sufferSkill(game, 2000, true, 3);
  game.root.normalevel = 0;  // From which this opponent never moves after a hand that is not ready.
  endNotReady(game);
  EXPECT_EQ(game.root.normalevel, 2);
  EXPECT_EQ(game.root.TEKIskill[Skill::harderQuotas], 0);
}

TEST(SkillLottery, ScoresTheThreeNewestDiscards) {
  // The last number is the score. Three alike give 100 and a run of one suit gives 120 in whatever
  // order it fell. Two alike count only if the first number is one of them: 5, 5, 9 scores 40, but
  // 1, 5, 5 scores 0. Three honours in a row are no run.
  const std::array<int, 4> cases[]{{5, 99, 99, 0}, {5, 5, 5, 100},   {5, 5, 9, 40},   {5, 5, 7, 60},
                                   {5, 7, 5, 60},  {5, 9, 3, 0},     {5, 3, 9, 20},   {4, 6, 5, 120},
                                   {6, 4, 5, 120}, {9, 10, 11, 20},  {31, 32, 33, 0}, {32, 99, 31, 20},
                                   {1, 5, 5, 0},   {21, 19, 99, 20}, {99, 99, 99, 0}};
  for (const auto& [a, b, c, score] : cases) {
    EXPECT_EQ(skillChanceScore(a, b, c), score) << a << ' ' << b << ' ' << c;
  }
}

TEST(SkillLottery, FiresOnARollUpToTheScoreAndAlwaysOnASet) {
  struct Case {
    std::string_view earlier;  ///< The discards before the newest, a 5m.
    int roll;                  ///< 0 for none.
    bool fires;
  };
  for (const Case& turn : {Case{"3m", 20, true},
                           {"3m", 21, false},
                           {"5m", 40, true},
                           {"5m", 41, false},
                           {"57m", 60, true},
                           {"57m", 61, false},
                           {"55m", 0, true},
                           {"46m", 0, true}}) {
    auto game = waitingToDraw({.discard = turn.earlier, .quotas = {1, 4, 4, 4}});
    pickAgainst(game, "1z", "5m");
    // A set asks for no roll. One queued all the same would be taken by the next draw, the one for
    // the bonus turn.
    if (turn.roll > 0) game.platform.random.queueRolls(100, {turn.roll});
    toDraw(game);
    EXPECT_EQ(game.timesHeard(SoundCue::cutIn), turn.fires) << turn.earlier << ' ' << turn.roll;
  }
}

TEST(SkillLottery, GivesABonusTurnOnASetForTheUpperHalfOfItsDraw) {
  auto game = waitingToDraw();
  for (const auto& [draw, bonus] : {std::pair{0.4999, 0}, {0.5, 1}}) {
    // Both fields are put back for each draw, since a grant changes the turns and can lower the
    // gauge.
    game.root.TEKIskill = {};
    game.root.tekiSKILLP = 8000;
    game.platform.random.queue(draw);
    game.platform.random.queueRolls(100, {40});  // Free: harder quotas.
    game.platform.random.queueRolls(7, {3});
    game.platform.random.queue(0.5);
    // A score of 100 fires without a roll, so the first number queued goes to the bonus turn.
    game.root.skillSKchusenfunc(100);
    EXPECT_EQ(game.root.TEKIskill[Skill::harderQuotas], 3 + bonus) << draw;
  }
}

TEST(SkillLottery, GrantsByTheGauge) {
  struct Case {
    int gauge, roll;
    Skill skill;
    int mostTurns, gaugeLeft;
  };
  // The gauge has steps at 2000, 4000, 6000 and 8000. A paid skill costs the step reached, so 7999
  // pays 6000 and keeps 1999, while below 2000 it takes whatever is there. A free skill leaves the
  // gauge alone. The rows sit on both sides of each step.
  const Case cases[]{{8000, 39, Skill::blind, 7, 0},           {8000, 40, Skill::harderQuotas, 7, 8000},
                     {7999, 39, Skill::blind, 6, 1999},        {6000, 40, Skill::harderQuotas, 6, 6000},
                     {5999, 39, Skill::blind, 5, 1999},        {4000, 40, Skill::halveDamage, 5, 4000},
                     {3999, 39, Skill::harderQuotas, 4, 1999}, {2000, 40, Skill::halveDamage, 4, 2000},
                     {1999, 39, Skill::harderQuotas, 2, 0},    {1999, 40, Skill::blind, 2, 1999}};
  auto game = waitingToDraw();
  for (const Case& grant : cases) {
    SCOPED_TRACE(grant.gauge);
    game.root.TEKIskill = {};
    game.root.tekiSKILLP = grant.gauge;
    // The highest rolls give the bonus turn and the most turns, so a gauge of 8000 yields 7 + 1 =
    // 8.
    game.platform.random.queueRolls(100, {100, grant.roll, 100, 100});
    game.root.skillSKchusenfunc(100);
    EXPECT_EQ(game.root.TEKIskill[grant.skill], grant.mostTurns + 1);  // The first roll gave a bonus turn.
    EXPECT_EQ(game.root.tekiSKILLP, grant.gaugeLeft);
  }
}

}  // namespace
}  // namespace rumika::play
