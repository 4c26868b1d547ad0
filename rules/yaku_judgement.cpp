// Which yaku a reading has, and which reading is kept.

#include <algorithm>
#include <utility>

#include "rules/rules_engine.hpp"
#include "rules/tile_set.hpp"

namespace rumika {
namespace {

using namespace tile;

constexpr TileSet allNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9};
// Runs are stored by their lowest tile, so starts at 1 and 7 mean 123 and 789, the two runs with a
// terminal.
constexpr TileSet outsideRuns = TileSet::numbered({1, 7});
constexpr TileSet greenTiles{12, 13, 14, 16, 18, green};

/// The reading being judged, in the terms that the yaku are stated in.
struct Reading {
  // Must stay the first member: the initialisers below read it, and members are initialised in
  // declaration order, so Reading{engine} fills in the rest.
  const RulesEngine& hand;
  bool closed = hand.menzenable;
  bool tsumo = hand.tumoronflug;
  TileCode winner = hand.lasttumo;
  TileCode pair = hand.atamanopai;
  TileSet held = TileSet::of(hand.allmochihaiarray);
  TileSet runs = TileSet::of(hand.juntu_hantei_haiarray);
  TileSet triplets = TileSet::of(hand.anko_hantei_haiarray);

  int copies(TileCode code) const { return hand.allmochihaiarray[code]; }
  bool hasHonour() const { return held.hasAny(honours); }
  // With four triplets, exactly two copies mean that the win completed the pair; with thirteen
  // orphans, that it doubled a kind already held.
  bool wonOnSecondCopy() const { return copies(winner) == 2; }
  bool fourTriplets() const { return hand.ankocount == 4; }

  // Winning on 4 counts with 456 (a wait on 4 and 7) or 234 (a wait on 1 and 4). A 7 in 789 and a
  // 3 in 123 are edge waits and do not count.
  bool twoSidedWait() const {
    return (runs.has(winner) && winner % 10 != 7) || (runs.has(winner - 2) && winner % 10 != 3);
  }

  // Only the seat wind is tested, so a pair of a round wind that is not also the seat wind leaves
  // pinfu possible.
  bool valuePair() const { return dragons.has(pair) || pair == hand.seatWind(); }

  /// Runs that the reading has exactly twice.
  int twinRuns() const {
    const TileCounts& counts = hand.juntu_hantei_haiarray;
    // As many kinds as runs means that no run repeats. Otherwise runs starting at 2, 2, 5 and 5
    // give 2, while a run held three times adds nothing.
    if (runs.size() == hand.juntucount) return 0;
    return static_cast<int>(std::count(counts.begin(), counts.end(), 2));
  }

  /// Four sets and a pair, each with a terminal or an honour in it.
  bool allOutside() const {
    return hand.juntucount + hand.ankocount == 4 && runs.within(outsideRuns) && triplets.within(orphans) &&
           orphans.has(pair);
  }

  template <typename Test>
  static bool inSomeSuit(Test test) {
    return std::any_of(std::begin(suitBases), std::end(suitBases), test);
  }

  bool straight() const {
    return inSomeSuit([this](TileCode base) { return runs.numbersOfSuit(base).hasAll({1, 4, 7}); });
  }

  // No suit at all also passes, so a hand of honours alone is flagged honitsu; clearCoveredYaku
  // then drops it from the list beside tsuuiisou.
  bool oneSuitAtMost() const {
    const auto isHeld = [this](TileCode base) { return !held.numbersOfSuit(base).empty(); };
    return std::count_if(std::begin(suitBases), std::end(suitBases), isHeld) <= 1;
  }

  /// Triplets of all the `kinds` but one, and that one as the pair.
  bool littleSetOf(TileSet kinds) const {
    return kinds.has(pair) && !triplets.has(pair) && (triplets | TileSet{pair}).hasAll(kinds);
  }

  /// Whether the winning tile can have gone into a run that was not called.
  bool winnerInConcealedRun() const {
    int holding = 0;
    for (TileCode start = winner - 2; start <= winner; ++start) {
      // The has() test also keeps starts below 1 from being used as an index: for winning tile 1
      // the loop begins at -1.
      if (runs.has(start)) holding += hand.juntu_hantei_haiarray[start];
    }
    for (int slot = 0; slot < meldSlotCount; ++slot) {
      const TileCode start = hand.meldTile(slot);
      // Takes off each called chi that covers the winner. Winning on 5 with 345 held twice, one of
      // them called, leaves 2 - 1 = 1, so a concealed run can take the tile.
      holding -= hand.furostarray[slot] == MeldKind::chi && start <= winner && winner <= start + 2;
    }
    return holding > 0;
  }

  // Starts from all the triplets and takes off pons and open kans. Three triplets, one a pon and
  // one completed by ron, give 3 - 1 - 1 = 1.
  int concealedTriplets() const {
    int concealed = hand.ankocount;
    for (const MeldKind kind : hand.furostarray) {
      concealed -= kind == MeldKind::pon || kind == MeldKind::openKan;
    }
    // A triplet finished by ron counts as open, unless the winning tile can be read as finishing a
    // concealed run instead.
    const bool openedByRon = !tsumo && triplets.has(winner) && !winnerInConcealedRun();
    return concealed - openedByRon;
  }

  bool nineGates() const {
    return closed && inSomeSuit([this](TileCode base) {
             return held.numbersOfSuit(base) == allNumbers && copies(base + 1) >= 3 && copies(base + 9) >= 3;
           });
  }

  /// The winning tile is the one beyond 1112345678999.
  bool nineSidedWait() const { return copies(winner) == (terminals.has(winner) ? 4 : 2); }
};

// numbersOfSuit moves each suit to 1-9, so runs at 3, 13 and 23 all become 3 and meet. It masks
// off the codes 10, 20 and 30, so dragon triplets never match.
bool inEverySuit(TileSet sets) {
  return (sets.numbersOfSuit(0) & sets.numbersOfSuit(10)).hasAny(sets.numbersOfSuit(20));
}

/// The kinds of reading that a rule is tried on. Thirteen orphans go with the sets.
// NOLINTNEXTLINE(*-use-enum-class): these are bits, and the table below names them bare.
enum Shapes { sets = 1, pairs = 2, both = sets | pairs };

// A yaku can have several rows, as chanta has, but their shapes must not overlap: findYaku assigns
// each result, so a later row would overwrite an earlier one.
struct YakuRule {
  Yaku yaku;
  Shapes shapes;
  bool (*holds)(const Reading&);
};

using R = const Reading&;

// clang-format off
constexpr YakuRule yakuRules[] = {
  {Yaku::riichi,         both,  [](R r) { return r.hand.reachkaketa; }},
  {Yaku::ippatsu,        sets,  [](R r) { return r.hand.ippatuflug; }},
  {Yaku::menzenTsumo,    both,  [](R r) { return r.closed && r.tsumo; }},
  {Yaku::pinfu,          sets,  [](R r) { return r.closed && r.hand.juntucount == 4 && !r.valuePair() &&
                                                 r.twoSidedWait(); }},
  {Yaku::tanyao,         both,  [](R r) { return !r.held.hasAny(orphans); }},
  {Yaku::iipeikou,       sets,  [](R r) { return r.closed && r.twinRuns() == 1; }},
  {Yaku::whiteDragon,    sets,  [](R r) { return r.triplets.has(white); }},
  {Yaku::greenDragon,    sets,  [](R r) { return r.triplets.has(green); }},
  {Yaku::redDragon,      sets,  [](R r) { return r.triplets.has(red); }},
  {Yaku::seatWind,       sets,  [](R r) { return r.triplets.has(r.hand.seatWind()); }},
  {Yaku::roundWind,      sets,  [](R r) { return r.triplets.has(r.hand.roundWind()); }},
  {Yaku::chanta,         sets,  [](R r) { return r.allOutside() && r.hasHonour(); }},
  {Yaku::chanta,         pairs, [](R r) { return r.held.within(orphans); }},
  {Yaku::honroutou,      sets,  [](R r) { return r.fourTriplets() && r.held.within(orphans); }},
  {Yaku::honroutou,      pairs, [](R r) { return r.held.within(orphans); }},
  {Yaku::sanshoku,       sets,  [](R r) { return inEverySuit(r.runs); }},
  {Yaku::ittsuu,         sets,  [](R r) { return r.straight(); }},
  {Yaku::toitoi,         sets,  [](R r) { return r.fourTriplets(); }},
  {Yaku::sanshokuDoukou, sets,  [](R r) { return inEverySuit(r.triplets); }},
  {Yaku::sanankou,       sets,  [](R r) { return r.concealedTriplets() == 3; }},
  {Yaku::sankantsu,      sets,  [](R r) { return r.hand.kanncount == 3; }},
  {Yaku::shousangen,     sets,  [](R r) { return r.littleSetOf(dragons); }},
  {Yaku::chiitoitsu,     pairs, [](R r) { return r.closed; }},
  {Yaku::ryanpeikou,     sets,  [](R r) { return r.closed && r.twinRuns() == 2; }},
  {Yaku::junchan,        sets,  [](R r) { return r.allOutside() && !r.hasHonour(); }},
  {Yaku::honitsu,        both,  [](R r) { return r.hasHonour() && r.oneSuitAtMost(); }},
  {Yaku::chinitsu,       both,  [](R r) { return !r.hasHonour() && r.oneSuitAtMost(); }},
  {Yaku::haitei,         sets,  [](R r) { return r.hand.haiteiflug; }},

  {Yaku::suuankou,             sets, [](R r) { return r.closed && r.fourTriplets() && !r.wonOnSecondCopy() &&
                                                      r.tsumo; }},
  {Yaku::daisangen,            sets, [](R r) { return r.triplets.hasAll(dragons); }},
  {Yaku::tsuuiisou,            both, [](R r) { return r.held.within(honours); }},
  {Yaku::shousuushii,          sets, [](R r) { return r.littleSetOf(winds); }},
  {Yaku::daisuushii,           sets, [](R r) { return r.triplets.hasAll(winds); }},
  {Yaku::ryuuiisou,            sets, [](R r) { return r.held.within(greenTiles); }},
  {Yaku::chuuren,              sets, [](R r) { return r.nineGates() && !r.nineSidedWait(); }},
  {Yaku::chinroutou,           sets, [](R r) { return r.fourTriplets() && r.held.within(terminals); }},
  {Yaku::suukantsu,            sets, [](R r) { return r.hand.kanncount == 4; }},
  {Yaku::kokushi,              sets, [](R r) { return r.held == orphans && !r.wonOnSecondCopy(); }},
  {Yaku::kokushiThirteenSided, sets, [](R r) { return r.held == orphans && r.wonOnSecondCopy(); }},
  {Yaku::suuankouPairWait,     sets, [](R r) { return r.closed && r.fourTriplets() && r.wonOnSecondCopy(); }},
  {Yaku::pureChuuren,          sets, [](R r) { return r.nineGates() && r.nineSidedWait(); }},
};
// clang-format on

YakuFlags findYaku(const RulesEngine& engine, Shapes shape) {
  const Reading reading{engine};
  YakuFlags flags{};
  // Unrolled, the rules are inlined and share their work.
#pragma GCC unroll 64
  for (const YakuRule& rule : yakuRules) {
    if ((rule.shapes & shape) != 0) flags[rule.yaku] = rule.holds(reading);
  }
  return flags;
}

/// Seven pairs in riichi, won before any last-draw chance is spent, have odds that grow with the chances.
bool rollPairsIppatsu(RulesEngine& engine) {
  constexpr int thresholds[] = {5, 10, 25, 50, 70, 80, 90, 100};
  const int granted = engine.ketteitumochancecount;
  if (!engine.reachkaketa || engine.tumochancecount != granted) return false;
  // The range check comes before the lookup: no chances, or more than eight, give no ippatsu and
  // make no roll. Three chances use 25.
  return granted >= 1 && granted <= std::ssize(thresholds) &&
         engine.random.percentBelow(thresholds[granted - 1]);
}

bool hasYaku(const YakuFlags& flags) {
  return flags != YakuFlags{};
}

}  // namespace

void RulesEngine::yaku_judgefunc() {
  yakuflag_array = findYaku(*this, sets);
  scoreAndKeep();
}

void RulesEngine::yaku_chietoi_judgefunc() {
  yakuflag_array = findYaku(*this, pairs);
  // findYaku replaces the whole array and its ippatsu rule is for sets only, so the roll has to
  // follow it, and has to precede scoring for its han to count.
  yakuflag_array[Yaku::ippatsu] = rollPairsIppatsu(*this);
  scoreAndKeep();
}

// Only a strictly better reading replaces the kept one, so the first wins a tie. Nothing here
// resets the kept fields, so they must be cleared before a new hand.
void RulesEngine::scoreAndKeep() {
  // Also sets han_count, hu_count and readingTitle, which are copied below, so it must run first.
  getpoint_sagyou = tensuukeisannfunc();
  // A win on dora alone is punished, so any yaku is worth more than any points.
  if (std::pair(hasYaku(yakuflag_array), getpoint_sagyou) >
      std::pair(hasYaku(yakuflag_ketteiarray), getpoint_kettei)) {
    getpoint_kettei = getpoint_sagyou;
    yakuflag_ketteiarray = yakuflag_array;
    han_kettei_count = han_count;
    hu_kettei_count = hu_count;
    agarisyougou = readingTitle;
  }
  hu_count = 0;
}

/// Only the list changes: the han of a covered yaku have been counted.
void RulesEngine::clearCoveredYaku() {
  YakuFlags& flags = yakuflag_ketteiarray;
  if (flags[Yaku::honroutou] != 0) flags[Yaku::chanta] = 0;
  // Relies on the enum order: ordinary yaku lie below suuankou. With daisangen held, entries 0 to
  // 25 are cleared, riichi included, and the yakuman stay.
  const auto firstYakuman = flags.begin() + numberOf(Yaku::suuankou);
  if (std::find(firstYakuman, flags.end(), 1) != flags.end()) std::fill(flags.begin(), firstYakuman, 0);
}

}  // namespace rumika
