#include "battleview/yaku_list_display.hpp"

namespace rumika {
namespace {

// The han pictures that follow the numbers.
constexpr int yakumanMark = 21;
constexpr int manyHanMark = 22;

constexpr int firstEnglishPlate = 41;
constexpr int englishDoraPlate = 78;

/// English has no names of its own for the yakuman that a better wait doubles.
constexpr Yaku baseOf(Yaku yaku) {
  switch (yaku) {
    case Yaku::kokushiThirteenSided:
      return Yaku::kokushi;
    case Yaku::suuankouPairWait:
      return Yaku::suuankou;
    case Yaku::pureChuuren:
      return Yaku::chuuren;
    default:
      return yaku;
  }
}

constexpr int englishPlate(Yaku yaku) {
  return yaku == Yaku::dora ? englishDoraPlate : firstEnglishPlate + numberOf(baseOf(yaku));
}

constexpr int hanPicture(int han) {
  return han + 1 < yakumanMark ? han + 1 : manyHanMark;
}

constexpr int fuPicture(int fu) {
  if (fu == 25) return 2;
  return fu >= 30 ? fu / 10 : 1;
}

}  // namespace

void YakuNameDisplay::showName(Yaku yaku) {
  stopAt(root().japanmode ? numberOf(yaku) + 1 : englishPlate(yaku));
  if (yaku == Yaku::dora) doracountdis.show(root().doracountfunc());
}

void YakuListDisplay::Row::fill(Yaku yaku, int han) {
  stopAt(Look::filled);
  yakudis.showName(yaku);
  handis.stopAt(isYakuman(yaku) ? yakumanMark : hanPicture(han));
  hanmoji.stopAt(isYakuman(yaku) ? 2 : 1);
}

YakuListDisplay::YakuListDisplay(Clip& parent) : GameClip(parent, "yakuList") {
  // A rule of the game: whether the win is a penalty is decided here, as the list enters.
  on(1, [this] {
    for (Row& row : yakudis) row.stopAt(Row::Look::empty);
    listDora(listYaku());
    // A win whose han are all dora is punished, whatever rows it has listed. One that kept no reading at all
    // has 0 han, below the dora count of a hand that holds dora: it is no chombo, and attacks for 0 points.
    // Nor is a yakuman, whose han are at least 100 where a hand holds at most 32 dora.
    if (root().han_kettei_count - root().doracountfunc() == 0) return declareChombo();
    showTotals();
  });
}

int YakuListDisplay::listYaku() {
  int rows = 0;
  for (int index = 0; index < numberOf(Yaku::dora) && rows < yakudis.size(); ++index) {
    const auto yaku = static_cast<Yaku>(index);
    if (root().yakuflag_ketteiarray[yaku] == 1) yakudis[rows++].fill(yaku, root().hansuukeisann(yaku));
  }
  return rows;
}

void YakuListDisplay::listDora(int row) {
  const int dora = root().doracountfunc();
  if (dora == 0 || root().agarisyougou >= WinTitle::yakuman || root().han_kettei_count == 0) return;
  if (row < yakudis.size()) {
    yakudis[row].fill(Yaku::dora, dora);
  } else {
    spareDora.stopAt(2);
    spareDora.yakudis.showName(Yaku::dora);
  }
}

void YakuListDisplay::showTotals() {
  if (root().agarisyougou >= WinTitle::countedYakuman) {
    huhandis.stopAt(2);
    return;
  }
  huhandis.hudis.stopAt(fuPicture(root().hu_kettei_count));
  huhandis.handis.stopAt(hanPicture(root().han_kettei_count));
}

void YakuListDisplay::declareChombo() {
  huhandis.stopAt(2);
  yakudis[0].stopAt(Row::Look::chombo);
  root().chomboflug = true;
}

AgariPointDisplay::AgariPointDisplay(Clip& parent) : GameClip(parent, "points") {
  on(1, [this] { getscore.show(root().chomboflug ? 0 : root().getpoint_kettei); });
}

}  // namespace rumika
