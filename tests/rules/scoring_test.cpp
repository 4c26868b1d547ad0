/*
 * Scores hands written as text and checks yaku, han, fu, points and titles. Most tests are tables:
 * each row builds a fresh hand, has it judged in full and compares the decided result. The others
 * change the engine of a hand between two judgements, or call the counting of dora or han
 * directly. Unless a row says otherwise the seat is West and the round East, so 3z and 1z are the
 * winds that count.
 */
#include <gtest/gtest.h>

#include "tests/rules/hands.hpp"
#include "tests/support/printers.hpp"  // IWYU pragma: keep, so that failures name titles and yaku

namespace rumika {
namespace {

using enum Yaku;

// What one hand must score. A yakuman counts as 100 han, and a win without a yaku has 0 in all
// three numbers.
struct Win {
  const char* hand;
  std::vector<Yaku> listed;
  int han;
  int fu;
  int points;
};

// Compares the whole set of flags, so a yaku that is found but not listed fails the row too. The
// trace names the hand in every failure.
void expectWins(std::initializer_list<Win> wins) {
  for (const Win& win : wins) {
    SCOPED_TRACE(win.hand);
    Hand hand(win.hand);
    const RulesEngine& result = hand.scored();
    YakuFlags listed{};
    for (const Yaku yaku : win.listed) listed[yaku] = 1;
    EXPECT_TRUE(result.agariflag);
    EXPECT_EQ(result.yakuflag_ketteiarray, listed);
    EXPECT_EQ(result.han_kettei_count, win.han);
    EXPECT_EQ(result.hu_kettei_count, win.fu);
    EXPECT_EQ(result.getpoint_kettei, win.points);
  }
}

TEST(Scoring, EachOrdinaryYakuClosedAndOpen) {
  // Opening the hand costs a han where the rows come in pairs: honitsu falls from 3 to 2, chinitsu
  // from 6 to 5. Seven pairs count 30 fu, three kans still only 20, and 4 han at 30 fu already pay
  // 8000.
  expectWins({
      {"123m456p789s222s9m ron:9m riichi", {riichi}, 1, 30, 1000},
      {"123m456p789s222s9m tsumo:9m riichi ippatsu", {riichi, ippatsu, menzenTsumo}, 3, 30, 3900},
      {"chi:123m 456p789s222s9m tsumo:9m haitei riichi", {riichi, haitei}, 2, 30, 2000},
      {"234m456p678s222s8m ron:8m", {tanyao}, 1, 30, 1000},
      {"112233m456p222s9m ron:9m", {iipeikou}, 1, 30, 1000},
      {"223344m667788p1s ron:1s", {ryanpeikou}, 3, 30, 3900},
      {"chi:123m 123m456p222s9m ron:9m", {}, 0, 0, 0},
      {"555z666z123m456p7z ron:7z", {whiteDragon, greenDragon, shousangen}, 4, 30, 8000},
      {"pon:7z 333z123m456p9s tsumo:9s", {redDragon, seatWind}, 2, 30, 2000},
      {"111z123m456p789s9s ron:9s dealer", {seatWind, roundWind}, 2, 30, 3000},
      {"111z222z123m456p9s ron:9s south", {roundWind}, 1, 30, 1000},
      {"123m789p999s123s4z ron:4z", {chanta}, 2, 30, 2000},
      {"pon:9s 123m789p123s4z tsumo:4z", {chanta}, 1, 30, 1000},
      {"123m789p999s123s9m ron:9m", {junchan}, 3, 30, 3900},
      {"pon:9s 123m789p123s9m ron:9m", {junchan}, 2, 20, 1500},
      {"345m345p345s999s1z ron:1z", {sanshoku}, 2, 30, 2000},
      {"chi:534m 345p345s999s1z tsumo:1z", {sanshoku}, 1, 30, 1000},
      {"123456789p222s1z ron:1z", {ittsuu}, 2, 30, 2000},
      {"chi:879p 123456p222s1z tsumo:1z", {ittsuu}, 1, 30, 1000},
      {"pon:2m pon:2p 222s999s1z ron:1z", {toitoi, sanshokuDoukou}, 4, 20, 5200},
      {"kan:2m kan:3p closedkan:4s 789s1z ron:1z", {sankantsu}, 2, 20, 1500},
      {"closedkan:2m 333p444s chi:789s 1z ron:1z", {sanankou}, 2, 20, 1500},
      {"1133m5577p22s114z ron:4z", {chiitoitsu}, 2, 30, 2000},
      {"2244m5577p22668s tsumo:8s haitei ippatsu", {menzenTsumo, tanyao, chiitoitsu}, 4, 30, 8000},
      {"123345888m444z2z ron:2z", {honitsu}, 3, 30, 3900},
      {"pon:4z 123345888m2z ron:2z", {honitsu}, 2, 20, 1500},
      {"1233455678889s ron:9s", {chinitsu}, 6, 30, 12000},
      {"pon:8s 1233455679s ron:9s", {chinitsu}, 5, 20, 8000},
      {"1122445577889p ron:9p", {chiitoitsu, chinitsu}, 8, 30, 16000},
  });
}

TEST(Scoring, PinfuNeedsATwoSidedWaitAndAPlainPair) {
  // With 45m both 3m and 6m win, so pinfu counts; 12m, 89m and 46m wait for one tile and give 40
  // fu instead. A pair of the seat wind, 3z, or of a dragon, 6z, rules pinfu out.
  expectWins({
      {"45m456p789p123s99s ron:3m riichi", {riichi, pinfu}, 2, 20, 1500},
      {"56m456p789p123s11z tsumo:7m", {menzenTsumo, pinfu}, 2, 20, 1500},  // The round wind may be the pair.
      {"56m456p789p123s33z tsumo:7m", {menzenTsumo}, 1, 30, 1000},
      {"56m456p789p123s66z tsumo:7m", {menzenTsumo}, 1, 30, 1000},
      {"12m456p789p123s99s ron:3m riichi", {riichi}, 1, 40, 1300},
      {"89m456p789p123s99s ron:7m riichi", {riichi}, 1, 40, 1300},
      {"46m456p789p123s99s ron:5m riichi", {riichi}, 1, 40, 1300},
  });
}

TEST(Scoring, EachYakumanIsListedAloneAndTakesNoDora) {
  // In the first row riichi, haitei, the self-drawn win and the dora all leave the 100 han as they
  // are. In the last, yakuman that count 100, 200 and 200 in other rows come to 300 together, the
  // most that is given.
  expectWins({
      {"222m444p666s88s99p tsumo:8s riichi haitei dora:2m", {suuankou}, 100, 30, 32000},
      {"222m444p666s888s9p ron:9p", {suuankouPairWait}, 200, 30, 64000},
      {"pon:5z 666777z123m9p ron:9p", {daisangen}, 100, 20, 32000},
      {"pon:1z 222555666z3z ron:3z", {tsuuiisou}, 100, 20, 32000},
      {"1122334455667z ron:7z", {tsuuiisou}, 100, 30, 32000},
      {"111222333z123m4z ron:4z", {shousuushii}, 100, 30, 32000},
      {"pon:1z 222333444z5m ron:5m", {daisuushii}, 200, 20, 64000},
      {"chi:234s 234666888s6z ron:6z", {ryuuiisou}, 100, 20, 32000},
      {"1112245678999m ron:3m", {chuuren}, 100, 30, 32000},
      {"1112345678999s tsumo:5s", {pureChuuren}, 200, 30, 64000},
      {"1112345678999p ron:9p", {pureChuuren}, 200, 30, 64000},
      {"pon:1m 999m111p999s1s ron:1s", {chinroutou}, 100, 20, 32000},
      {"kan:2m kan:3p kan:4s closedkan:9s 1z ron:1z", {suukantsu}, 100, 20, 32000},
      {"119m19p19s123456z ron:7z", {kokushi}, 100, 30, 32000},
      {"19m19p19s1234567z ron:1m", {kokushiThirteenSided}, 200, 30, 64000},
      {"111222333444z5z ron:5z", {tsuuiisou, daisuushii, suuankouPairWait}, 300, 30, 96000},
  });
}

TEST(Scoring, HonroutouHidesChantaButKeepsItsHan) {
  // Toitoi, sanankou and chiitoitsu take 2 han each. That leaves 9 - 4 = 5 for honroutou with the
  // hidden chanta in a closed hand, and 5 - 2 = 3 in an open one.
  expectWins({
      {"111m999p111s99s44z ron:4z", {honroutou, toitoi, sanankou}, 9, 30, 16000},
      {"pon:1m pon:9p 111s99s44z ron:4z", {honroutou, toitoi}, 5, 20, 8000},
      {"1199m1199p11s224z ron:4z", {honroutou, chiitoitsu}, 7, 30, 12000},
  });
}

TEST(Scoring, TheBestReadingIsKeptAndTiesGoToTheEarlier) {
  // The same 111222333m is worth more as triplets beside 456p, 2 han for sanankou, but as runs
  // beside 789p, 3 han for junchan. Readings are weighed by points and not by han, which is why
  // one with fewer han can stay.
  expectWins({
      {"111222333m456p9s ron:9s", {sanankou}, 2, 30, 2000},
      {"111222333m789p9s ron:9s", {junchan}, 3, 30, 3900},
      // 6 han as seven pairs, 7 as runs: a haneman either way.
      {"223344m667788p5s ron:5s riichi dora:2m", {riichi, tanyao, chiitoitsu}, 6, 30, 12000},
      // 8 han as runs, 10 as triplets: a baiman either way.
      {"222333444m567p8s ron:8s riichi dora:2m ura:3m", {riichi, tanyao}, 8, 30, 16000},
  });
}

TEST(Scoring, HandsThatNeitherScanCompletesAreScored) {
  // Four of a kind has to be split between sets. 111122223333m counts as four runs of 123, and
  // 222233334444m as three triplets with a run of 234.
  expectWins({
      {"111123m555678s1z ron:1z riichi", {riichi}, 1, 30, 1000},
      {"111122223333m9p ron:9p", {junchan}, 3, 30, 3900},
      {"222233334444m9p ron:9p", {sanankou}, 2, 30, 2000},
  });
}

TEST(Scoring, OneHanAtTwentyFuCountsThirty) {
  // Pinfu alone would be 1 han at 20 fu, but is expected to count and pay as 30 fu.
  expectWins({
      {"45m456p789p123s99s ron:3m", {pinfu}, 1, 30, 1000},
      {"pon:5z 45m456p789p99s ron:3m dealer", {whiteDragon}, 1, 30, 1500},
      {"pon:2s 45m456p678p88s ron:3m", {tanyao}, 1, 30, 1000},
      {"pon:2z 45m456p789p99s ron:3m dora:4m", {}, 0, 0, 0},  // Dora are not a yaku.
  });
}

TEST(Scoring, AReadingWithAYakuBeatsOneOfDoraAlone) {
  // In the first hand the four 4m bring 4 han of dora in any reading. Split as 111, 234, 234 and a
  // pair of 4m it also has iipeikou, which makes 5.
  expectWins({
      {"1112233444m333s ron:4m dora:4m", {iipeikou}, 5, 30, 8000},
      {"pon:2s 45m456p789p99s ron:3m dora:2s", {}, 3, 20, 2700},
  });
}

TEST(Scoring, ARonOpensATripletUnlessAConcealedRunTakesTheTile) {
  // In the first hand the 9m won completes 789m, so 999m was already held and makes the third
  // concealed triplet beside 666m and 555s. In the second that run is a chi, so the same tile
  // completes 999m and opens it.
  expectWins({
      {"66678999m22555s ron:9m", {sanankou}, 2, 30, 2000},
      {"666m99m22555s chi:789m ron:9m", {}, 0, 0, 0},
      {"666m99m22555s chi:789m tsumo:9m", {sanankou}, 2, 30, 2000},
      {"222m444p666s88s99p ron:8s", {toitoi, sanankou}, 4, 30, 8000},
      // A later chi on the same tile leaves the pon open.
      {"pon:5m chi:546m 222p999s1z tsumo:1z", {}, 0, 0, 0},
  });
}

TEST(Scoring, PointsAndTitlesFollowTheHan) {
  using enum WinTitle;
  // Points for the same hand in the dealer's seat and in any other.
  struct Row {
    int han;
    int dealer;
    int other;
    WinTitle title;
  };
  const auto expectRows = [](const std::string& tiles, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
      for (const bool dealer : {true, false}) {
        SCOPED_TRACE(tiles + " at " + std::to_string(row.han) + " han");
        Hand hand(tiles + (dealer ? " dealer" : ""));
        hand.scored();
        // The hand has one han of its own; dora held beside the tiles that are read make up the rest.
        hand.engine.doranum[0] = tile::north;
        // To reach 4 han, three norths are added to the one han of the hand. The count may pass
        // the four tiles of a real set: 13 han need 12.
        hand.engine.allmochihaiarray[tile::north] = row.han - 1;
        // Runs the judging step alone on the hand already read, since the added norths are not
        // part of any set.
        hand.engine.agari_judgefunc(JudgeLevel::full);
        EXPECT_EQ(hand.engine.getpoint_kettei, dealer ? row.dealer : row.other);
        EXPECT_EQ(hand.engine.agarisyougou, row.title);
      }
    }
  };
  // At 20 fu, 4 han stay below the limit; in the next table the riichi hand has 40 fu and reaches
  // mangan there.
  expectRows("45m456p789p123s99s ron:3m",
             {{2, 2100, 1500, plain}, {3, 3900, 2700, plain}, {4, 7800, 5200, plain}});
  expectRows(
      "12m456p789p123s99s ron:3m riichi",
      {{1, 2000, 1300, plain}, {2, 3900, 2600, plain}, {3, 7700, 5200, plain}, {4, 12000, 8000, mangan}});
  expectRows("12m456p789p123s99s tsumo:3m", {{2, 3000, 2000, plain},
                                             {3, 6000, 3900, plain},
                                             {4, 12000, 8000, mangan},
                                             {5, 12000, 8000, mangan},
                                             {6, 18000, 12000, haneman},
                                             {7, 18000, 12000, haneman},
                                             {8, 24000, 16000, baiman},
                                             {10, 24000, 16000, baiman},
                                             {11, 36000, 24000, sanbaiman},
                                             {12, 36000, 24000, sanbaiman},
                                             {13, 48000, 32000, countedYakuman}});

  const std::pair<const char*, Row> yakumanRows[] = {
      {"119m19p19s123456z ron:7z dealer", {100, 48000, 32000, yakuman}},
      {"19m19p19s1234567z ron:7z dealer", {200, 96000, 64000, doubleYakuman}},
      {"555666777z11z22z tsumo:2z dealer", {300, 144000, 96000, tripleYakuman}},
  };
  // Only the title and the dealer's points are compared here, and the points grow by 48000 for
  // each yakuman.
  for (const auto& [tiles, row] : yakumanRows) {
    Hand hand(tiles);
    EXPECT_EQ(hand.scored().agarisyougou, row.title);
    EXPECT_EQ(hand.engine.getpoint_kettei, row.dealer);
  }
}

TEST(Scoring, AWinThatPaysNothingIsPlainAndForgetsTheLastResult) {
  Hand hand("12m456p789p123s99s ron:3m riichi dora:9s ura:9s");
  // Riichi gives one han, and the pair of 9s counts as two dora and two ura dora: 5 han, a mangan.
  EXPECT_EQ(hand.scored().agarisyougou, WinTitle::mangan);
  // Without riichi the hand has no yaku. The same engine is judged again, so anything left from
  // the mangan would show.
  hand.engine.reachkaketa = false;
  hand.engine.doranum = {};
  EXPECT_EQ(hand.scored().agarisyougou, WinTitle::plain);
  EXPECT_EQ(hand.engine.getpoint_kettei, 0);
  EXPECT_EQ(hand.engine.yakuflag_ketteiarray, YakuFlags{});
}

TEST(Scoring, EachKanAddsADoraAndUraDoraNeedAClosedRiichi) {
  // One dora is open at first and each kan opens another, up to four. With two closed kans and
  // riichi, 1m, 2p and 2p give 4 + 2 + 2, and the ura dora 3s, 5z and 9m give 1 + 0 + 4, together
  // 13. The open pon in the third hand leaves its ura dora out despite the riichi.
  const std::pair<const char*, int> cases[] = {
      {"111m22p3s dora:1m2p ura:3s", 3},
      {"111m22p3s dora:1m2p ura:3s2p riichi", 4},
      {"pon:1m 22p3s dora:1m2p ura:3s riichi", 3},
      {"closedkan:1m closedkan:9m 22p3s dora:1m2p2p3s ura:3s5z9m1m riichi", 13},
      {"kan:1m kan:2m kan:3m kan:4m 5p dora:1m2m3m4m ura:5p", 16},
  };
  for (const auto& [tiles, dora] : cases) EXPECT_EQ(Hand(tiles).engine.doracountfunc(), dora) << tiles;
}

TEST(Scoring, SevenPairsRollForIppatsuOnlyBeforeAChanceIsSpent) {
  const struct {
    const char* riichi;
    int granted, left, roll;
    int ippatsu;
  } cases[] = {{"riichi", 8, 8, 99, 1}, {"riichi", 8, 8, 100, 0}, {"riichi", 4, 4, 49, 1},
               {"riichi", 4, 4, 50, 0}, {"riichi", 1, 1, 4, 1},   {"riichi", 8, 7, 1, 0},
               {"", 8, 8, 1, 0}};
  // The roll must stay below a limit that grows with the chances granted: with 8 granted 99
  // succeeds and 100 fails, with 4 it is 49 and 50. Once one chance is used, or without riichi,
  // even a roll of 1 gives nothing.
  for (const auto& each : cases) {
    Hand hand(std::string("1133m5577p22s114z ron:4z ") + each.riichi);
    hand.engine.ketteitumochancecount = each.granted;
    hand.engine.tumochancecount = each.left;
    hand.random.queueRolls(100, {each.roll});
    EXPECT_EQ(hand.scored().yakuflag_ketteiarray[ippatsu], each.ippatsu) << each.granted << " " << each.roll;
  }
}

TEST(Scoring, TheListShowsHonroutouAsTwoHanAndTheRestAsScored) {
  const Hand closed("");
  const Hand open("pon:1m");
  EXPECT_EQ(closed.engine.hansuukeisann(honroutou), 2);
  EXPECT_EQ(closed.engine.hansuukeisann(chinitsu), 6);
  EXPECT_EQ(open.engine.hansuukeisann(chinitsu), 5);
  // `yakuCount` lies just past the last yaku, so it has no han.
  EXPECT_EQ(open.engine.hansuukeisann(static_cast<Yaku>(yakuCount)), 0);
}

}  // namespace
}  // namespace rumika
