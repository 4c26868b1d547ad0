/*
 * Plays battles from the first deal to the result and checks hit points, rounds, saved records and
 * the outcome. The helpers build a whole hand pick by pick and then finish it by tsumo, by ron or
 * not ready, so that a test reads as a sequence of hands. Dora can change what a win is worth, so
 * tests either loop until the result shows or remove the dora and expect exact numbers.
 */
#include "tests/battle/hands.hpp"
#include "tools/play/story_steps.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// The round wind, the hand of the round and the dealer repeats.
std::tuple<int, int, int> round(const Table& game) {
  return {game.root.tonnnannba, game.root.ba_kaze, game.root.honbanum};
}

/// Waits on 1p and 4p, for a straight: 2700 by ron without dora.
constexpr std::string_view readyHand = "123456789m11s23p";

/// Builds `tiles` into the hand that waits for its first draw, pick by pick by the quotas as dealt. Each pick
/// is laid in the top row, before a stage of East winds, so that no wait lies on the stage to add chances
/// to the last draw. The opponent answers the last pick with `discard`.
void buildHand(Table& game, std::string_view tiles, std::string_view discard) {
  // `tiles` must name at least `fullHand` tiles, since the copy below starts `tlimitcount` tiles
  // into the list.
  GameRoot& root = game.root;
  const std::vector<TileCode> wanted = parseTiles(tiles);
  while (root.tlimitcount < GameRoot::fullHand) {
    toDraw(game);
    root.stagehaiarray.fill(tile::east);
    // Lays out what is still to be picked. With four tiles in the hand the copy starts at the
    // fifth wanted tile, so each pick finds the next ones at the front of the stage.
    std::copy(wanted.begin() + root.tlimitcount, wanted.end(), root.stagehaiarray.begin());
    // The array was filled directly, so every cell is written out again before the pick.
    for (int cell = 0; cell < GameRoot::stageCells; ++cell) root.stagepaiwritefunc(cell);
    pick(game);
  }
  // The loop ends on the last pick without going on to another draw, which leaves the answering
  // discard still to be chosen here.
  opponentDiscards(game, discard);
}

// The 7z completes nothing, so the hand is left to win by its last draw.
void playToTsumo(Table& game) {
  buildHand(game, readyHand, "7z");
  finishHand(game);
}

// The 4p completes 234p, so the hand wins on the discard.
void playToRon(Table& game) {
  buildHand(game, readyHand, "4p");
  finishHand(game);
}

// The suit tiles lie three apart and the honours are all different, so there is no pair and no
// start of a run.
void playNotReady(Table& game) {
  buildHand(game, "147m258p369s1234z", "7z");
  finishHand(game);
}

TEST(WholeBattle, IsWonByTsumoAndPaidAndSavedBeforeTheResultIsLeft) {
  auto game = waitingToDraw();
  EXPECT_EQ(game.root.tekiHP, 7200);
  EXPECT_EQ(game.platform.speaker.music, numberOf(BgmCue::battle));
  while (!showsResult(game)) playToTsumo(game);

  EXPECT_EQ(game.root.syoubukekka, BattleOutcome::won);
  EXPECT_TRUE(game.root.tumoronflug);
  EXPECT_EQ(game.root.tekiHP, 0);
  EXPECT_TRUE(game.view.SDensyutu.SDrua.isAt("Vsign"));
  // Read while the result still shows, so the save may not depend on leaving it.
  const ProgressRecord saved = game.savedProgress();
  EXPECT_EQ(saved.wincountarray[0], 1);
  EXPECT_GT(saved.ZUKcount, 0);
  EXPECT_GT(saved.haveGACHAarray[0], 0);
  // Every hand won here is the same straight, so its saved count equals the number of hands,
  // however many the dora made necessary. `taikyokukeikacount` stands one below that number.
  EXPECT_EQ(saved.yakuflag_rirekiarray[numberOf(Yaku::ittsuu)], game.root.taikyokukeikacount + 1);

  leaveResult(game);
  game.tapWhenReady(game.screens.OP.menubasic.mainPage.Abtn);
  EXPECT_THAT(game.platform.videoAds.shown, ElementsAre(AdKind::interstitial));
}

TEST(WholeBattle, IsWonByRonWithWhatTheLastBlowHadToSpare) {
  auto game = waitingToDraw();
  // Three blows of 2700 bring 7200 to 4500, to 1800 and then to 0. The last has 900 to spare,
  // which goes to `overkillcount` while the hit points stop at 0.
  for (const int hitPoints : {4500, 1800, 0}) {
    // Has to come before each hand, as the exact damage holds only without dora.
    withoutDora(game);
    buildHand(game, readyHand, "4p");
    game.root.TEKIskill = {};  // The discards may have brought the skill that halves the blow.
    finishHand(game);
    EXPECT_EQ(game.root.tekiHP, hitPoints);
  }

  EXPECT_TRUE(showsResult(game));
  EXPECT_EQ(game.root.syoubukekka, BattleOutcome::won);
  EXPECT_FALSE(game.root.tumoronflug);
  EXPECT_EQ(game.root.lasttumo, parseTile("4p"));
  EXPECT_EQ(game.root.overkillcount, 900);
}

TEST(WholeBattle, IsLostByTakingWhateverLiesInTheTopRow) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow});
  EXPECT_EQ(game.root.tekiHP, 42000);
  EXPECT_EQ(game.root.backdrop.currentFrame(), 5);
  while (!showsResult(game)) {
    toDraw(game);
    pick(game);
    // A hand picked blindly may still turn out ready, so the last draw is made to miss.
    if (game.root.tlimitcount == GameRoot::fullHand) finishHand(game, Luck::miss);
  }
  EXPECT_EQ(game.root.syoubukekka, BattleOutcome::lost);
  EXPECT_EQ(game.root.ruaHP, 0);
  EXPECT_EQ(game.root.rankBATTLE, 5);
  EXPECT_EQ(game.savedProgress().losecountarray[3], 1);
}

TEST(WholeBattle, RepeatsOnlyTheDealersHandsAndIsDrawnWhenTheLastIsNotReady) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow});
  // Seven hands below end not ready and cost hit points, so the player needs more than the usual
  // 1000 to reach the last one.
  game.root.ruaHP = 9000;
  playToRon(game);
  // A win away from the dealer's seat moves on to the next hand and counts no repeat.
  EXPECT_THAT(round(game), FieldsAre(0, 1, 0));
  playNotReady(game);
  playNotReady(game);

  // The player now sits at seat 3 as dealer, so the win repeats the hand.
  playToRon(game);
  EXPECT_THAT(round(game), FieldsAre(0, 3, 1));
  const auto hitPoints = std::pair(game.root.ruaHP, game.root.tekiHP);
  // A ready hand that misses its last draw also keeps the deal and costs neither side anything.
  // The hand after it is not ready, which ends the repeats and opens the next round.
  buildHand(game, readyHand, "7z");
  finishHand(game, Luck::miss);
  EXPECT_FALSE(game.root.agattaflug);
  EXPECT_THAT(round(game), FieldsAre(0, 3, 2));
  EXPECT_EQ(std::pair(game.root.ruaHP, game.root.tekiHP), hitPoints);
  playNotReady(game);
  EXPECT_THAT(round(game), FieldsAre(1, 0, 0));

  for (int hand = 0; hand < 3; ++hand) playNotReady(game);
  playToTsumo(game);
  EXPECT_THAT(round(game), FieldsAre(1, 3, 1));
  playNotReady(game);
  EXPECT_TRUE(showsResult(game));
  EXPECT_EQ(game.root.syoubukekka, BattleOutcome::drawn);
  EXPECT_TRUE(game.view.SDensyutu.SDrua.isAt("Fpose"));
  // Eleven hands were played, and the count stands one below that.
  EXPECT_EQ(game.root.taikyokukeikacount, 10);
  EXPECT_EQ(game.savedProgress().BATTLEcountarray[3], 1);
}

TEST(WholeBattle, GoesOnAfterAPenaltyThatCostsOnlyTheGauge) {
  auto game = waitingToDraw();
  // The hand closes with a pair of 5s but holds no yaku. Its three 9s are dora, which do not make
  // a win valid on their own.
  game.root.doranum.fill(parseTile("9s"));
  game.root.RUAskillset[PlayerSkillKind::doubleAttack] = 1;
  buildHand(game, "123567m234p999s5s", "5s");
  finishHand(game);

  // The penalty empties the gauge, and nothing else may move: no damage to either side, the double
  // attack unspent and no yaku recorded.
  EXPECT_EQ(game.root.ruaSKILLP, 0);
  EXPECT_EQ(game.root.ruaHP, 1000);
  EXPECT_EQ(game.root.tekiHP, 7200);
  EXPECT_EQ(game.root.RUAskillset[PlayerSkillKind::doubleAttack], 1);
  EXPECT_THAT(game.root.yakuflag_rirekiarray, testing::Each(0));
  while (!showsResult(game)) playToRon(game);
  EXPECT_EQ(game.root.syoubukekka, BattleOutcome::won);
}

TEST(WholeBattle, GoesOnAfterTheYakumanCutIn) {
  auto game = waitingToDraw({.hand = "19m19p19s123456z"});
  // The 7z brings the hand to thirteen different terminals and honours, which waits on any of
  // them. The 5m is none of these, so the win is left to the last draw.
  pickAgainst(game, "7z", "5m");
  toLastDraw(game);
  EXPECT_EQ(std::count(game.root.TOUHItumo6paiarray.begin(), game.root.TOUHItumo6paiarray.end(), 1), 7);
  finishHand(game);
  EXPECT_TRUE(game.root.yakumandoneflug);
  EXPECT_EQ(game.root.syoubukekka, BattleOutcome::won);
}

TEST(WholeBattle, OfAStoryStageTakesThatStagesHitPoints) {
  Table game(storyCleared());
  StoryScene& scene = openScene(game, 15);
  game.tapWhenReady(scene.NEXTbtn);
  game.tapWhenReady(scene.ALLSKIPbtn);
  game.tickUntil([&] { return game.root.storypart.isAt("nothing"); });
  toDraw(game);
  EXPECT_EQ(game.root.tekiHP, 96000);

  // Leaves so little that a single ron ends the battle.
  game.root.tekiHP = 100;
  playToRon(game);
  EXPECT_TRUE(game.screens.battleview.SDensyutu.SDteki().isAt("naki2"));
}

TEST(Damage, AddsTheRepeatBonusAfterHalvingAndDoubling) {
  struct Case {
    int halving, doubling, repeats, damage;
  };
  // The base blow is 2700. Halved with one repeat it is 1350 + 100 = 1450, where adding first
  // would give 1400. Halving and doubling cancel out, and doubled with seven repeats it is 5400 +
  // 700 = 6100. At eight repeats the blow is 12000 above the base, so the bonus there is no longer
  // 100 apiece.
  for (const Case& blow : {Case{1, 0, 1, 1450}, {1, 1, 0, 2700}, {0, 2, 7, 6100}, {0, 0, 8, 14700}}) {
    auto game = waitingToDraw({.opponent = OpponentId::ramow});
    withoutDora(game);
    game.root.TEKIskill[EnemySkillKind::halveDamage] = blow.halving;
    game.root.RUAskillset[PlayerSkillKind::doubleAttack] = blow.doubling;
    game.root.honbanum = blow.repeats;
    winByRon(game);
    EXPECT_EQ(game.root.tekimaxHP - game.root.tekiHP, blow.damage);
    // One win uses up one doubling: 2 becomes 1, and 0 stays 0.
    EXPECT_EQ(game.root.RUAskillset[PlayerSkillKind::doubleAttack], std::max(blow.doubling - 1, 0));
  }
}

}  // namespace
}  // namespace rumika::play
