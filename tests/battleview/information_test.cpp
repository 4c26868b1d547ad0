/*
 * Checks what the battle screen tells the player: indicators, round and badges, the opponent's
 * discards, the next quota, the skill cut-in and the damage numbers. The tests steer the game
 * through calls, picks and wins and then read the clips' visibility and pictures. Several pictures
 * are numbered one above the value they show, which the expected values spell out as a sum.
 */
#include "content/timelines/battleview/skill_cutin.hpp"
#include "tests/battle/hands.hpp"
#include "tests/battleview/indicators.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;

TEST(RoundInformation, TurnsUpAnIndicatorForEachKanAndReadsEveryDeal) {
  auto game = waitingToDraw({.hand = "111122223333m", .discard = "9p"});
  RoundInfoPanel& info = game.view.windows.naiyou;
  // The first four entries are the dora turned up here, and `all` lists the tile before each in
  // its cycle: 9m for 1m, 4m for 5m, north for east and red for white.
  game.root.doranum = {1, 5, tile::east, tile::white, 9, 9, 9, 9};
  const std::vector<TileCode> all{9, 4, tile::north, tile::red};
  for (int kans = 1; kans <= 3; ++kans) {
    game.tap(game.view.kannbtn);
    game.tap(game.view.textpannel.pai[0]);
    // One indicator lies open from the start and each kan adds one, so the third kan shows all
    // four.
    EXPECT_EQ(shownIndicators(info.doradis), std::vector(all.begin(), all.begin() + kans + 1));
  }
  EXPECT_TRUE(info.stbtn2.isLit());
  // A fourth kan would ask for a fifth indicator, but the display stops at four.
  game.root.kanncount = 4;
  info.naiyoudisplayfunc();
  EXPECT_EQ(shownIndicators(info.doradis), all);

  game.root.kanncount = 0;
  // Two values in a row show that the display reads the dora afresh on each call and keeps nothing
  // from the last deal.
  for (const TileCode dora : {3, 7}) {
    game.root.doranum[0] = dora;
    info.naiyoudisplayfunc();
    EXPECT_THAT(shownIndicators(info.doradis), ElementsAre(dora - 1));
  }
}

TEST(RoundInformation, CountsRepeatsInTheSouthRoundOnly) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow});
  const RoundInfoPanel& info = game.view.windows.naiyou;
  // Seat 3 is the dealer's, so both wins below repeat the hand. The first repeat is counted but
  // stays hidden until the south round, which then shows two.
  game.root.ba_kaze = 3;
  winByRon(game);
  EXPECT_TRUE(info.stbtn1.isLit());
  EXPECT_EQ(info.jikazedis.currentFrame(), 4);
  EXPECT_FALSE(info.kyokudis.honbacount.isVisible());

  game.root.tonnnannba = 1;
  winByRon(game);
  EXPECT_TRUE(info.kyokudis.honbacount.isVisible());
  EXPECT_EQ(info.kyokudis.honbacount.currentFrame(), 2 + 1);
}

TEST(RoundInformation, BadgesExplainThemselvesLitOrNot) {
  auto game = waitingToDraw({.hand = "55m", .discard = "5m"});
  const RoundInfoPanel& info = game.view.windows.naiyou;
  game.tap(game.view.ponbtn);
  // The pon has opened the hand, so this badge is unlit, and it must explain itself all the same.
  EXPECT_FALSE(info.stbtn2.isLit());
  game.press(info.stbtn1);
  EXPECT_EQ(info.stbtn1.hdis.stext.currentFrame(), 2);
  game.dragTo(info.stbtn2);
  EXPECT_FALSE(info.stbtn1.hdis.stext.isVisible());
  EXPECT_TRUE(info.stbtn2.hdis.stext.isVisible());
  game.release();
  EXPECT_FALSE(info.stbtn2.hdis.stext.isVisible());
}

// Lists the slots in their order on the panel. The called look is tested first, so a slot whose
// tile was called reads as called whatever its tile clip shows.
std::vector<TileCode> discards(const EnemyDiscardPanel& panel) {
  std::vector<TileCode> shown;
  for (const TileView& slot : panel.SUTEPAI) {
    shown.push_back(slot.isAt(DiscardLook::called) ? tile::called
                    : slot.p5.isVisible()          ? slot.shownTile()
                                                   : tile::none);
  }
  return shown;
}

TEST(Discards, ComeInByTheLastSlotAndSettleInTheFirst) {
  auto game = waitingToDraw({.hand = "22m", .discard = "29m"});
  EnemyDiscardPanel& panel = game.view.sutepais;
  game.tap(game.view.ponbtn);
  pick(game);
  opponentDiscards(game, "5m");
  // The pon took the 2m and left its slot marked as called. The 5m comes in by the last slot, and
  // when the panel returns to "normal" every entry has moved on by one, with the newest in front.
  EXPECT_THAT(discards(panel), ElementsAre(tile::called, 9, tile::none, 5));
  const int clacks = game.timesHeard(SoundCue::clack);
  EXPECT_EQ(game.tickUntil([&] { return game.timesHeard(SoundCue::clack) > clacks; }), 17);
  EXPECT_EQ(game.tickUntil([&] { return panel.isAt("normal"); }), 5);
  EXPECT_THAT(discards(panel), ElementsAre(5, tile::called, 9, tile::none));
}

TEST(NextQuota, IsShownWhileTheDrawWaitsAndFollowsACall) {
  auto game = waitingToDraw({.hand = "55m19p", .discard = "5m", .quotas = {3, 4, 2}});
  const Clip& quota = game.view.nextnormadis.dd.mainn.norma1;
  // A long wait, to show that the quota stays up for as long as the draw is open.
  game.tick(100);
  EXPECT_TRUE(quota.isVisible());
  EXPECT_EQ(quota.currentFrame(), 3 + 1);
  game.tap(game.view.ponbtn);
  // The pon lowers the quota from 3 to 2, and the picture must follow at once.
  EXPECT_EQ(quota.currentFrame(), 2 + 1);
  draw(game);
  EXPECT_FALSE(quota.isVisible());
}

TEST(SkillCutin, HandsTheTurnOnAtItsFramesEveryTime) {
  auto game = waitingToDraw({.opponent = OpponentId::saru});
  // Runs twice because the clips are used again: a cut-in that did not return to its start would
  // miss its frames the second time. The sounds are not cleared in between, so their count equals
  // `skill`.
  for (int skill = 1; skill <= 2; ++skill) {
    rig(game, {.discard = "55m"});
    pick(game);
    opponentDiscards(game, "5m");
    game.tickUntil([&] { return game.view.skillANIME.jinbutucutin.isPlaying(); });
    EXPECT_EQ(game.view.skillANIME.jinbutucutin.pp.currentFrame(), 3);
    // The clip is first seen playing on its frame 2, hence two ticks fewer than the frame's
    // number. The activation banner below is counted in the same way.
    EXPECT_EQ(game.tickUntil([&] { return game.timesHeard(SoundCue::cutIn) == skill; }),
              timelines::skillCutinSweep - 2);
    EXPECT_EQ(game.tickUntil([&] { return game.view.ougihatudoudis.isPlaying(); }),
              timelines::skillCutinHandsBack - timelines::skillCutinSweep);
    EXPECT_EQ(game.tickUntil([&] { return game.canTouch(game.view.tumobtn); }),
              timelines::activationBannerHandsBack - 2);
    EXPECT_EQ(game.timesHeard(SoundCue::flourish), skill);
  }
}

TEST(Damage, PopsUpFromTheOneWhoTookItAndGoesAgain) {
  auto game = waitingToDraw({.hand = "147m258p369s123z"});
  const SDEnsyutuPanel& fighters = game.view.SDensyutu;
  const DigitDisplay& number = fighters.ruadamagedis.ruadamagecountdis;
  // Completes a hand that is far from ready, so it is the player who is hurt.
  pick(game, "4z");
  game.tickUntil([&] { return number.isVisible(); });
  // This is the first damage of the battle, so the number must equal everything missing from the
  // maximum.
  EXPECT_EQ(number.shown(), game.root.ruamaxHP - game.root.ruaHP);
  EXPECT_FALSE(fighters.tekidamagedis.ruadamagecountdis.isVisible());
  finishHand(game);
  EXPECT_FALSE(number.isVisible());
}

}  // namespace
}  // namespace rumika::play
