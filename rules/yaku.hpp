#pragma once

#include "rules/counts_by.hpp"

namespace rumika {

/// The values are fixed: they index the saved yaku record and number the name plates.
enum class Yaku {
  riichi = 0,
  ippatsu = 1,
  menzenTsumo = 2,
  pinfu = 3,
  tanyao = 4,
  iipeikou = 5,
  whiteDragon = 6,
  greenDragon = 7,
  redDragon = 8,
  seatWind = 9,
  roundWind = 10,
  chanta = 11,
  honroutou = 12,
  sanshoku = 13,
  ittsuu = 14,
  toitoi = 15,
  sanshokuDoukou = 16,
  sanankou = 17,
  sankantsu = 18,
  shousangen = 19,
  chiitoitsu = 20,
  ryanpeikou = 21,
  junchan = 22,
  honitsu = 23,
  chinitsu = 24,
  haitei = 25,
  suuankou = 26,
  daisangen = 27,
  tsuuiisou = 28,
  shousuushii = 29,
  daisuushii = 30,
  ryuuiisou = 31,
  chuuren = 32,
  chinroutou = 33,
  suukantsu = 34,
  kokushi = 35,
  kokushiThirteenSided = 36,
  suuankouPairWait = 37,
  pureChuuren = 38,
  dora = 39,  ///< A row of the yaku list; never flagged.
};

inline constexpr int yakuCount = 40;

constexpr bool isYakuman(Yaku yaku) {
  return yaku >= Yaku::suuankou && yaku <= Yaku::pureChuuren;
}

/// 1 for each yaku that is held, else 0.
using YakuFlags = CountsBy<Yaku, yakuCount>;

enum class WinTitle {
  none = 0,
  plain = 1,
  mangan = 2,
  haneman = 3,
  baiman = 4,
  sanbaiman = 5,
  countedYakuman = 6,
  yakuman = 7,
  doubleYakuman = 8,
  tripleYakuman = 9,
};

}  // namespace rumika
