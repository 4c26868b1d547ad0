/*
 * Checks which calls are offered on a discard, what taking one does to the hand and to the picks
 * still to come, and when the controls must refuse. Most tests rig a hand that waits for its draw,
 * tap a call and read the root's arrays. The quotas are the sizes of the picks to come. In these
 * hands they add up to 13 with the tiles held, a kan counting as three, which explains most of the
 * expected numbers.
 */
#include "tests/battle/hands.hpp"

namespace rumika::play {
namespace {

using testing::ElementsAre;

std::string litCalls(BattleTable& game) {
  std::string lit;
  if (game.view.ponbtn.isOn()) lit += "pon ";
  if (game.view.chiebtn.isOn()) lit += "chi ";
  if (game.view.kannbtn.isOn()) lit += "closed ";
  // One button serves both kinds of open kan, so its caption tells them apart.
  if (game.view.minkannbtn.isOn()) {
    lit += game.view.minkannbtn.bname.isAt(ButtonCaption::addedKan) ? "added " : "open ";
  }
  return lit;
}

TEST(Calls, AreOfferedAsTheConcealedTilesAllow) {
  // The empty results are the near misses: 9m alone cannot make a run with 8m, 2s needs a 3s to go
  // with 1s, and honours such as 1z, 2z and 3z form no runs.
  const std::array<std::string_view, 3> cases[]{
      {"55m", "5m", "pon "}, {"555m", "5m", "pon open "}, {"46m", "5m", "chi "},
      {"89m", "7m", "chi "}, {"9m5z", "8m", ""},          {"5z2s", "1s", ""},
      {"23z", "1z", ""},     {"89m", "5z", ""},           {"1111p", "5m", "closed "}};
  auto game = waitingToDraw();
  for (const auto& [hand, discard, lit] : cases) {
    rig(game, {hand, discard});
    EXPECT_EQ(litCalls(game), lit) << hand << " on " << discard;
  }
}

TEST(Calls, PonShortensThePendingPick) {
  auto game = waitingToDraw({.hand = "55m19p", .discard = "5m", .quotas = {3, 4, 2}});
  game.tap(game.view.ponbtn);
  // The called tile takes the place of one that would have been picked: 4 tiles and 9 to come turn
  // into 5 and 8, so the first quota falls from 3 to 2.
  EXPECT_THAT(quotas(game), ElementsAre(2, 4, 2));
  EXPECT_EQ(game.root.jsmochihaiarray, countTiles("19p"));
  EXPECT_EQ(game.root.tekisutepaipai[0], tile::called);
  EXPECT_FALSE(game.root.menzenable);
  EXPECT_THAT(game.platform.speaker.voices.back(), numberOf(VoiceCue::pon));
  pick(game, "23s");
  // Three tiles of the pon, 1p and 9p, and the two just picked make 7.
  EXPECT_EQ(game.root.tlimitcount, 7);
}

TEST(Calls, OneThatCompletesTheHandLeadsStraightToTheLastDraw) {
  // Twelve tiles and the called 7z make 13, with 2p and 3p waiting on 1p or 4p, so no pick is left
  // to make.
  auto game = waitingToDraw({.hand = "123456m23p11s77z", .discard = "7z"});
  game.tap(game.view.ponbtn);
  toLastDraw(game);
  finishHand(game);
  EXPECT_EQ(game.root.yakuflag_rirekiarray[numberOf(Yaku::redDragon)], 1);
}

TEST(Calls, OneThatCompletesTheHandPutsThePickPopUpAwayOnlyWhenItIsReady) {
  // Both hands reach 13 tiles with the pon. Only the first is then one tile from winning; the
  // second is made of tiles that do not join.
  for (const auto& [hand, ready] : {std::pair{"123456m23p11s77z", true}, {"147m258p369s1z77z", false}}) {
    auto game = waitingToDraw({.hand = hand, .discard = "7z"});
    ASSERT_FALSE(game.view.nextnormadis.isAt(1));
    game.tap(game.view.ponbtn);
    EXPECT_EQ(game.root.tempaiflag, ready) << hand;
    EXPECT_EQ(game.view.nextnormadis.isAt(1), ready) << hand;
  }
}

TEST(Calls, ChiAsksWhichRunOnlyWhenThereIsAChoice) {
  auto game = waitingToDraw({.hand = "1245m", .discard = "3m", .quotas = {1, 4, 4}});
  // 3m can complete 123, 234 or 345, so the game asks. Cancelling must leave the call open to be
  // tapped again.
  game.tap(game.view.chiebtn);
  game.tapWhenReady(game.view.textpannel.cancelbtn2);
  game.tap(game.view.chiebtn);
  game.tapWhenReady(game.view.textpannel.paib);
  // The second choice uses 2m and 4m and leaves 1m and 5m. The pending pick of one tile is used up
  // by the call, so its quota disappears.
  EXPECT_EQ(game.root.jsmochihaiarray, countTiles("15m"));
  EXPECT_THAT(quotas(game), ElementsAre(4, 4));

  playTurn(game, "6m123z", "7m");
  // Only 5m and 6m go with 7m, so this chi is taken without a question.
  game.tap(game.view.chiebtn);
  EXPECT_EQ(game.root.jsmochihaiarray, countTiles("1m123z"));
}

TEST(Calls, AChiOnThePonnedTileLeavesThePonOpen) {
  auto game = waitingToDraw({.hand = "55m67m111p999p", .discard = "5m", .quotas = {2, 1}});
  game.tap(game.view.ponbtn);
  playTurn(game, "1z", "5m");
  game.tap(game.view.chiebtn);
  // The chi also holds a 5m, but it must not overwrite the mark of the pon. Were the mark lost,
  // 555m could pass for a concealed triplet beside 111p and 999p and make sanankou.
  EXPECT_EQ(game.root.furo_done_haiarray[parseTile("5m")], MeldKind::pon);
  finishHand(game);
  EXPECT_EQ(game.root.yakuflag_rirekiarray[numberOf(Yaku::sanankou)], 0);
  EXPECT_EQ(game.root.ruaSKILLP, 0);  // Without that yaku the win is a penalty.
}

TEST(Calls, AFourthTileThatLiesInAChiCannotBeAddedToItsPon) {
  auto game = waitingToDraw({.hand = "5567m", .discard = "5m", .quotas = {2, 4, 3}});
  game.tap(game.view.ponbtn);
  playTurn(game, "1z", "5m");
  game.tap(game.view.chiebtn);
  // All four 5m are held, three in the pon and one in the chi, so counting copies alone would
  // wrongly offer an added kan.
  EXPECT_EQ(game.root.allmochihaiarray, countTiles("555567m1z"));
  EXPECT_EQ(litCalls(game), "");
}

TEST(Calls, ClosedKanQueuesAReplacementAndKeepsTheHandClosed) {
  auto game = waitingToDraw({.hand = "1111m9999p", .quotas = {3, 2}});
  game.tap(game.view.kannbtn);
  game.tapWhenReady(game.view.textpannel.pai[1]);
  EXPECT_EQ(game.root.meldTile(0), parseTile("9p"));
  // A kan fills only three places of the 13 with its four tiles, so a pick of one tile is queued
  // in front of the others.
  EXPECT_THAT(quotas(game), ElementsAre(1, 3, 2));
  EXPECT_TRUE(game.root.menzenable);

  game.tap(game.view.kannbtn);
  game.tapWhenReady(game.view.textpannel.pai[0]);
  EXPECT_THAT(quotas(game), ElementsAre(1, 1, 3, 2));
  EXPECT_EQ(game.root.tlimitcount, 6);
  EXPECT_EQ(game.root.kanncount, 2);
  EXPECT_EQ(litCalls(game), "");
}

TEST(Calls, AddingToAPonComesBeforeAKanOnTheDiscard) {
  auto game = waitingToDraw({.hand = "55m777p", .discard = "5m", .quotas = {2, 3, 3}});
  game.tap(game.view.ponbtn);
  playTurn(game, "5m", "7p");
  // The picked 5m could join its pon, and 7p could make an open kan with 777p. The shared button
  // offers the added kan first, and the other once that is done.
  EXPECT_EQ(litCalls(game), "pon added ");

  game.tap(game.view.minkannbtn);
  EXPECT_THAT(game.root.furostarray,
              ElementsAre(MeldKind::openKan, MeldKind::none, MeldKind::none, MeldKind::none));
  EXPECT_THAT(quotas(game), ElementsAre(1, 3, 3));
  EXPECT_EQ(litCalls(game), "open ");

  game.tap(game.view.minkannbtn);
  EXPECT_EQ(game.root.allmochihaiarray, countTiles("5555m7777p"));
  // The quotas stay as they were: the called 7p uses up the pending pick of one, and the new kan
  // queues another.
  EXPECT_THAT(quotas(game), ElementsAre(1, 3, 3));
  EXPECT_EQ(game.root.tlimitcount, 6);
  EXPECT_EQ(game.root.kanncount, 2);
}

TEST(Calls, AFullHandWaitsForItsKanOrTheDraw) {
  auto game = waitingToDraw({.hand = "111m234567p789s"});
  // The fourth 1m brings the hand to 13 tiles. The kan is still offered, so the game waits until
  // the player takes it or draws.
  playTurn(game, "1m", "7z");
  EXPECT_EQ(litCalls(game), "closed ");
  game.tap(game.view.tumobtn);
  EXPECT_TRUE(game.view.SDensyutu.SDrua.isAt("tempai"));
  EXPECT_EQ(game.root.tekisutepaipai[0], tile::red);
}

TEST(Calls, RiichiIsPaidForAndScores) {
  auto game = waitingToDraw({.hand = nearlyReady, .opponent = OpponentId::ramow});
  draw(game);
  game.tapWhenReady(game.board.normadisw.reachbtn);
  // The declaration empties the skill gauge, and the flag must be down again once the hand is
  // over.
  EXPECT_EQ(game.root.ruaSKILLP, 0);
  pick(game, "3p");
  finishHand(game);
  EXPECT_EQ(game.root.yakuflag_rirekiarray[numberOf(Yaku::riichi)], 1);
  EXPECT_FALSE(game.root.reachkaketa);
}

TEST(OutOfTurn, NothingIsTakenWhileAChooserAWindowOrTheBannerIsUp) {
  const std::function<void(BattleTable&)> interruptions[]{
      [](BattleTable& game) { game.tap(game.view.chiebtn); },
      [](BattleTable& game) { game.tap(game.view.kannbtn); },
      [](BattleTable& game) { game.tap(game.view.OUGIbtn); },
      [](BattleTable& game) { useSpecialMove(game, PlayerSkillKind::doubleAttack); }};
  // The hand and the discard make draw, pon, open kan and discard move all possible, so a refusal
  // can only come from the interruption.
  for (const auto& interrupt : interruptions) {
    auto game = waitingToDraw({.hand = "1233345m9999p", .discard = "3m"});
    game.root.RUAskillset[PlayerSkillKind::discardMove] = 1;
    const std::initializer_list<Clip*> controls{&game.view.tumobtn, &game.view.ponbtn, &game.view.minkannbtn,
                                                &game.board.ppush[0]};
    interrupt(game);
    for (int tick = 0; tick < 40; ++tick, game.tick()) {
      for (Clip* control : controls) {
        if (game.canTouch(*control)) game.tap(*control);
      }
    }
    // No draw has begun and no tile has moved, though each control was tapped whenever it could be
    // touched.
    EXPECT_FALSE(game.root.swait);
    EXPECT_EQ(game.root.allmochihaiarray, countTiles("1233345m9999p"));
  }
}

TEST(OutOfTurn, NoSpecialMoveOrDiscardIsTakenFromTheDrawToTheNextWait) {
  auto game = waitingToDraw({.hand = "19m"});
  game.root.RUAskillset[PlayerSkillKind::discardMove] = 1;
  const auto triesOutOfTurn = [&] {
    EXPECT_FALSE(game.view.OUGIbtn.isOn());
    if (game.canTouch(game.board.ppush[0])) game.tap(game.board.ppush[0]);
  };
  draw(game);
  triesOutOfTurn();
  pick(game, "123s");
  // Tries again on each tick until the draw button is back, so a moment between two states is
  // caught too.
  for (; !game.view.tumobtn.isOn(); game.tick()) triesOutOfTurn();

  EXPECT_EQ(game.root.allmochihaiarray, countTiles("19m123s"));
  EXPECT_EQ(game.root.RUAskillset[PlayerSkillKind::discardMove], 1);
  EXPECT_TRUE(game.view.OUGIbtn.isOn());
}

}  // namespace
}  // namespace rumika::play
