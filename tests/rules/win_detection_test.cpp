/*
 * Checks the engine's judgement of winning hands in two ways: against generated hands that must
 * all win, and against a small recursive search that answers for any concealed tiles. In both, the
 * tiles are counted straight into the engine's allmochihaiarray, agari_hanteifunc is run on them
 * and agariflag is read back. A code's tens digit gives the suit and its last digit the number;
 * codes that end in 0 or lie above 30 are honours. CompleteHands and forEachHandOfCharacters
 * change that array in place and call a visitor when it holds a whole hand, so the visitor must
 * judge before it returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "tests/rules/hands.hpp"

namespace rumika {
namespace {

// A run starts on 1 to 7 of a suit: 7 gives 7-8-9, while 8 would reach the honour code 10. Codes
// ending in 0 fail the lower bound, and those from 30 up fail the first test.
bool startsRun(TileCode code) {
  return code < 30 && code % 10 >= 1 && code % 10 <= 7;
}

/// Every triplet and run.
std::vector<std::array<TileCode, 3>> allSets() {
  // The order matters to the random test below: sets of neighbouring tiles stand side by side, as
  // 111, 123, 222, 234.
  std::vector<std::array<TileCode, 3>> sets;
  for (TileCode code = 1; code <= tile::kinds; ++code) {
    sets.push_back({code, code, code});
    if (startsRun(code)) sets.push_back({code, code + 1, code + 2});
  }
  return sets;
}

/// Every different closed hand of four sets and a pair, built from what each suit and the honours can hold.
class CompleteHands {
 public:
  // Works out, group by group, what one suit or the honours can contribute: first sets alone, then
  // each pair of the group with sets added. The set of counts removes duplicates, so that
  // 111222333 and three times 123 are one part. The empty part is kept too, under size 0, since a
  // hand may hold nothing of a suit.
  CompleteHands() {
    for (int group = 0; group < 4; ++group) {
      std::set<TileCounts> found;
      grow(found, {}, group, 0);
      for (TileCode pair = 1; pair <= tile::kinds; ++pair) {
        TileCounts tiles{};
        tiles[pair] = 2;
        if (groupOf(pair) != group) continue;
        codes_[group].push_back(pair);
        grow(found, tiles, group, 0);
      }
      for (const TileCounts& part : found) {
        parts_[group][std::accumulate(part.begin(), part.end(), 0)].push_back(part);
      }
    }
  }

  // Picks one part for each group and calls visit when all four are laid in the hand. Each part
  // overwrites all codes of its group, so nothing has to be undone between hands.
  template <typename Visit>
  void forEach(TileCounts& hand, Visit& visit, int group = 0, int left = 14) const {
    if (group == 4) return visit();
    // The honours come last and must take exactly the tiles that are left.
    for (int size = group == 3 ? left : 0; size <= left; ++size) {
      // The remainder tells whether the pair is placed: 14 leaves 2 when divided by 3, and 0 once
      // the pair is in. After a pair of 2, 12 are left; another 2 would leave 10, and 10 % 3 is 1.
      if ((left - size) % 3 == 1) continue;  // A second pair.
      for (const TileCounts& part : parts_[group][size]) {
        for (const TileCode code : codes_[group]) hand[code] = part[code];
        forEach(hand, visit, group + 1, left - size);
      }
    }
  }

 private:
  static int groupOf(TileCode code) { return code > 30 || code % 10 == 0 ? 3 : code / 10; }

  void grow(std::set<TileCounts>& found, const TileCounts& tiles, int group, int sets) {
    // Counts seen before were grown before: equal counts have equally many tiles and so equally
    // many sets, whatever order they were added in. A fifth copy is rejected ahead of the
    // insertion, and a part with four sets is stored but not grown.
    if (*std::max_element(tiles.begin(), tiles.end()) > 4 || !found.insert(tiles).second || sets == 4) return;
    for (const auto& set : sets_) {
      if (groupOf(set[0]) != group) continue;
      TileCounts more = tiles;
      for (const TileCode code : set) ++more[code];
      grow(found, more, group, sets + 1);
    }
  }

  // Filled by its initialiser before the constructor's body runs, which grow relies on.
  std::vector<std::array<TileCode, 3>> sets_ = allSets();
  std::vector<TileCode> codes_[4];
  std::vector<TileCounts> parts_[4][15];  // By group and number of tiles.
};

TEST(WinDetection, ExhaustiveSweepAcceptsEveryClosedHandOfSetsAndAPair) {
  // Riichi is a yaku in itself, so the hands picked for scoring have one whatever their sets.
  Hand hand("riichi");
  RulesEngine& engine = hand.engine;
  int hands = 0;
  int refused = 0;
  int unscored = 0;
  auto judge = [&] {
    // One hand in 101 is scored in full, beginning with the 101st; the rest are judged by shape
    // alone.
    const bool score = ++hands % 101 == 0;
    engine.agari_hanteifunc(score ? JudgeLevel::full : JudgeLevel::shape);
    refused += !engine.agariflag;
    unscored += score && engine.getpoint_kettei == 0;
  };
  // The generator writes straight into the engine's counts, so judge finds each hand already in
  // place.
  CompleteHands().forEach(engine.allmochihaiarray, judge);
  // Guards the generator: hands lost or repeated would change the total while the other two counts
  // stayed at zero.
  EXPECT_EQ(hands, 11'498'658);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(unscored, 0);
}

/// Tries the lowest tile in a pair, a triplet and a run.
bool plainSearch(const std::multiset<TileCode>& tiles, bool pairTaken) {
  // With no lower tile left, the lowest can only belong to a pair, a triplet or the run that it
  // starts, so trying these three misses no reading. From 11123, taking 11 leaves 123, and the run
  // then empties the hand with the pair taken.
  if (tiles.empty()) return pairTaken;
  const auto winsWithout = [&](std::initializer_list<TileCode> group) {
    std::multiset<TileCode> rest = tiles;
    for (const TileCode code : group) {
      if (!rest.contains(code)) return false;
      // Erasing by iterator removes one copy; erasing by value would remove them all.
      rest.erase(rest.find(code));
    }
    return plainSearch(rest, pairTaken || group.size() == 2);
  };
  const TileCode low = *tiles.begin();
  return (!pairTaken && winsWithout({low, low})) || winsWithout({low, low, low}) ||
         (startsRun(low) && winsWithout({low, low + 1, low + 2}));
}

bool plainWin(const std::multiset<TileCode>& tiles) {
  // Exactly two copies are asked for, so four of a kind do not pass as two pairs. The size of 14
  // rules out seven pairs beside a meld.
  const auto isPair = [&](TileCode code) { return tiles.count(code) == 2; };
  return plainSearch(tiles, false) || (tiles.size() == 14 && std::all_of(tiles.begin(), tiles.end(), isPair));
}

TEST(WinDetection, AgreesWithAPlainSearchOnNearMissesAndMelds) {
  const auto sets = allSets();
  // The fixed seed makes a failing round come up again.
  SeededRandom dice(7);
  int wins = 0;
  int misses = 0;
  for (int round = 0; round < 20'000; ++round) {
    // Sets from a narrow band overlap, which is where readings hide.
    const int band = dice.index(static_cast<int>(sets.size()) - 11);
    const auto someSet = [&] { return sets[band + dice.index(12)]; };
    Hand hand("");
    RulesEngine& engine = hand.engine;
    const TileCode pair = someSet()[0];
    std::multiset<TileCode> concealed{pair, pair};
    for (int slot = 0; slot < 4; ++slot) {
      const auto set = someSet();
      // The first round % 5 sets are melded and the others stay concealed, so all numbers of melds
      // from none to four take turns.
      if (slot >= round % 5) {
        concealed.insert(set.begin(), set.end());
        continue;
      }
      const int form = dice.index(3);
      constexpr MeldKind alike[] = {MeldKind::pon, MeldKind::closedKan, MeldKind::openKan};
      engine.furostarray[slot] = set[0] == set[1] ? alike[form] : MeldKind::chi;
      // The tile is stored for each kind of call at once. In a triplet all three tiles are alike,
      // so form matters here only for a run.
      engine.ponasitapai[slot] = engine.kannasitapai[slot] = engine.chieasitapai[slot] = set[form];
      engine.chieastatespai[slot] = static_cast<ChiPlace>(form);
      for (const TileCode code : set) ++engine.allmochihaiarray[code];
      // allmochihaiarray counts the melds as well, and a kan holds a fourth copy beyond the three
      // of its set.
      engine.allmochihaiarray[set[0]] += isKan(engine.furostarray[slot]);
    }
    // None, one or two tiles are exchanged for others of the band. The number of tiles stays the
    // same, and a hand may still win after it.
    for (int swaps = dice.index(3); swaps > 0; --swaps) {
      concealed.erase(std::next(concealed.begin(), dice.index(static_cast<int>(concealed.size()))));
      concealed.insert(someSet()[dice.index(3)]);
    }
    // Counted after the exchanges, so that the engine and the plain search judge the same tiles.
    for (const TileCode code : concealed) ++engine.allmochihaiarray[code];

    engine.agari_hanteifunc(JudgeLevel::shape);
    ASSERT_EQ(engine.agariflag, plainWin(concealed)) << testing::PrintToString(concealed);
    ++(engine.agariflag ? wins : misses);
  }
  // Both outcomes must be common, or an engine that gave one answer throughout could pass.
  EXPECT_GT(wins, 5000);
  EXPECT_GT(misses, 5000);
}

/// Every way of holding `size` tiles of the characters, four of a kind at most.
template <typename Visit>
void forEachHandOfCharacters(TileCounts& hand, int size, Visit& visit, TileCode code = 1) {
  // Past the 9, a hand with tiles still to place is dropped; only an exact fit is visited.
  if (code == 10) {
    if (size == 0) visit();
    return;
  }
  for (int copies = 0; copies <= std::min(4, size); ++copies) {
    hand[code] = copies;
    forEachHandOfCharacters(hand, size - copies, visit, code + 1);
  }
  // The characters are back at zero on return, while the winds of the melds are not touched.
  hand[code] = 0;
}

TEST(WinDetection, AgreesWithAPlainSearchOnEveryHandOfOneSuit) {
  // One suit is where runs and triplets overlap most; the pons of winds beside it leave fewer tiles to read.
  const char* const melds[] = {"", "pon:1z", "pon:1z pon:2z", "pon:1z pon:2z pon:3z",
                               "pon:1z pon:2z pon:3z pon:4z"};
  int hands = 0;
  int wins = 0;
  int disagreements = 0;
  std::string first;
  for (int called = 0; called <= 4; ++called) {
    Hand hand(melds[called]);
    RulesEngine& engine = hand.engine;
    auto judge = [&] {
      std::multiset<TileCode> concealed;
      for (TileCode code = 1; code <= 9; ++code) {
        for (int copy = 0; copy < engine.allmochihaiarray[code]; ++copy) concealed.insert(code);
      }
      engine.agari_hanteifunc(JudgeLevel::shape);
      // The counter moves only on a disagreement, and its old value of 0 marks the first, the one
      // kept for the message.
      if (engine.agariflag != plainWin(concealed) && disagreements++ == 0) {
        first = std::string(melds[called]) + " " + testing::PrintToString(concealed);
      }
      ++hands;
      wins += engine.agariflag;
    };
    // Each meld takes three tiles from the fourteen: 14, 11, 8, 5 and 2 are left to vary.
    forEachHandOfCharacters(engine.allmochihaiarray, 14 - 3 * called, judge);
  }
  EXPECT_EQ(disagreements, 0) << "first at " << first;
  // The terms follow the number of melds. With five tiles there are 1,287 choices from nine kinds,
  // less nine with five alike: 1,278.
  EXPECT_EQ(hands, 118'800 + 48'879 + 11'385 + 1'278 + 45);
  EXPECT_GT(wins, 0);
}

}  // namespace
}  // namespace rumika
