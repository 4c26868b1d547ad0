// Fu, han, dora and points. These are the game's own and differ from table mahjong; see docs/scoring.md.

#include <algorithm>

#include "rules/rules_engine.hpp"

namespace rumika {
namespace {

constexpr int yakumanHan = 100;

struct Han {
  int closed = 0;
  int open = 0;
};

struct HanRow {
  Yaku first;
  Yaku last;
  Han han;
};

struct Payment {
  int dealer;
  int other;
};

struct Limit {
  int leastHan;
  WinTitle title;
  Payment payment;
};

// clang-format off
constexpr HanRow hanRows[] = {
  // from                      to                  closed  open
  {Yaku::riichi,               Yaku::roundWind,   {  1,     1}},
  {Yaku::chanta,               Yaku::chanta,      {  2,     1}},
  {Yaku::honroutou,            Yaku::honroutou,   {  3,     2}},
  {Yaku::sanshoku,             Yaku::ittsuu,      {  2,     1}},
  {Yaku::toitoi,               Yaku::chiitoitsu,  {  2,     2}},
  {Yaku::ryanpeikou,           Yaku::ryanpeikou,  {  3,     3}},
  {Yaku::junchan,              Yaku::honitsu,     {  3,     2}},
  {Yaku::chinitsu,             Yaku::chinitsu,    {  6,     5}},
  {Yaku::haitei,               Yaku::haitei,      {  1,     1}},
  {Yaku::suuankou,             Yaku::shousuushii, {100,   100}},
  {Yaku::daisuushii,           Yaku::daisuushii,  {200,   200}},
  {Yaku::ryuuiisou,            Yaku::kokushi,     {100,   100}},
  {Yaku::kokushiThirteenSided, Yaku::pureChuuren, {200,   200}},
};

constexpr Limit limits[] = {
  // han                           dealer  other
  {300, WinTitle::tripleYakuman,  {144000, 96000}},
  {200, WinTitle::doubleYakuman,  { 96000, 64000}},
  {100, WinTitle::yakuman,        { 48000, 32000}},
  { 13, WinTitle::countedYakuman, { 48000, 32000}},
  { 11, WinTitle::sanbaiman,      { 36000, 24000}},
  {  8, WinTitle::baiman,         { 24000, 16000}},
  {  6, WinTitle::haneman,        { 18000, 12000}},
  {  5, WinTitle::mangan,         { 12000,  8000}},
};

constexpr Payment plainPayments[3][5] = {
  // 0 han  1 han         2 han         3 han         4 han
  {{0, 0}, {   0,    0}, {2100, 1500}, {3900, 2700}, { 7800, 5200}},  // 20 fu
  {{0, 0}, {1500, 1000}, {3000, 2000}, {6000, 3900}, {12000, 8000}},  // 30 fu
  {{0, 0}, {2000, 1300}, {3900, 2600}, {7700, 5200}, {12000, 8000}},  // 40 fu
};
// clang-format on

constexpr auto hanByYaku = [] {
  std::array<Han, yakuCount> table{};
  for (const HanRow& row : hanRows) {
    for (int yaku = numberOf(row.first); yaku <= numberOf(row.last); ++yaku) table[yaku] = row.han;
  }
  return table;
}();

int scoredHan(int yaku, bool closed) {
  return closed ? hanByYaku[yaku].closed : hanByYaku[yaku].open;
}

/// Where the ura-dora begin in `doranum`.
constexpr int firstUraDora = 4;

/// How many entries of each half of `doranum` count.
int doraInPlay(const RulesEngine& engine) {
  return std::min(engine.kanncount + 1, firstUraDora);
}

int countHan(const RulesEngine& engine) {
  int han = 0;
  for (int yaku = 0; yaku < yakuCount; ++yaku) {
    han += engine.yakuflag_array[yaku] * scoredHan(yaku, engine.menzenable);
  }
  if (han < yakumanHan) return han + engine.doracountfunc();
  return std::min(han / yakumanHan, 3) * yakumanHan;
}

/// Only the manner of the win and the wait give fu; sets and the pair give none.
int countFu(const RulesEngine& engine) {
  if (engine.yakuflag_array[Yaku::pinfu] != 0) return 20;
  const auto runAt = [&](TileCode start) { return isTile(start) && engine.juntu_hantei_haiarray[start] > 0; };
  const TileCode winner = engine.lasttumo;
  const bool edgeWait = (winner % 10 == 3 && runAt(winner - 2)) || (winner % 10 == 7 && runAt(winner));
  const bool middleWait = runAt(winner - 1);

  int fu = 20;
  if (engine.tumoronflug) {
    fu += 2;
  } else if (engine.menzenable) {
    fu += 10;
  }
  if (edgeWait) fu += 2;
  if (middleWait) fu += 2;
  return (fu + 9) / 10 * 10;
}

Limit lookUp(int han, int fu) {
  for (const Limit& limit : limits) {
    if (han >= limit.leastHan) return limit;
  }
  return {han, han == 4 && fu >= 30 ? WinTitle::mangan : WinTitle::plain, plainPayments[fu / 10 - 2][han]};
}

}  // namespace

int RulesEngine::tensuukeisannfunc() {
  han_count = countHan(*this);
  hu_count = countFu(*this);
  // One han of yaku at 20 fu would pay nothing and so be punished as a win without one. Dora alone still pay
  // nothing there.
  if (han_count == 1 && hu_count == 20 && yakuflag_array != YakuFlags{}) hu_count = 30;
  const Limit score = lookUp(han_count, hu_count);
  readingTitle = score.title;
  return isDealer() ? score.payment.dealer : score.payment.other;
}

int RulesEngine::doracountfunc() const {
  const auto copies = [this](TileCode code) { return isTile(code) ? allmochihaiarray[code] : 0; };
  int count = 0;
  for (int k = 0; k < doraInPlay(*this); ++k) {
    count += copies(doranum[k]);
    if (menzenable && reachkaketa) count += copies(doranum[firstUraDora + k]);
  }
  return count;
}

bool RulesEngine::isDora(TileCode code) const {
  return std::count(doranum.begin(), doranum.begin() + doraInPlay(*this), code) > 0;
}

bool RulesEngine::isUraDora(TileCode code) const {
  const auto ura = doranum.begin() + firstUraDora;
  return menzenable && reachkaketa && std::count(ura, ura + doraInPlay(*this), code) > 0;
}

int RulesEngine::hansuukeisann(Yaku yaku) const {
  // These three are not shown as they are scored.
  if (yaku == Yaku::honroutou) return 2;
  if (yaku == Yaku::daisuushii) return yakumanHan;
  if (yaku == Yaku::dora) return 1;
  const int index = numberOf(yaku);
  return index >= 0 && index < yakuCount ? scoredHan(index, menzenable) : 0;
}

}  // namespace rumika
