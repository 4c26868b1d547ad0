#pragma once

#include <array>
#include <vector>

#include "rules/tile.hpp"
#include "rules/yaku.hpp"

namespace rumika {

/// The seat, the round and what lies on the table.
struct TableRecord {
  static constexpr int dealerSeat = 3;

  int ba_kaze = 0;     ///< The hand of the round and the heroine's seat: South, West, North, East.
  int tonnnannba = 0;  ///< 0 in the East round, 1 in the South round.
  int honbanum = 0;    ///< Dealer repeats.
  /// Four dora tiles, then four ura-dora tiles. The first of each counts, and one more for every kan.
  std::array<TileCode, 8> doranum{};
  /// The opponent's discards, newest first.
  std::vector<TileCode> tekisutepaipai = std::vector<TileCode>(4);

  bool isDealer() const { return ba_kaze == dealerSeat; }
  TileCode seatWind() const { return tile::east + (ba_kaze + 1) % 4; }
  TileCode roundWind() const { return tile::east + tonnnannba; }
};

/// The heroine's tiles and how she came by the last of them.
struct HandRecord {
  TileCounts allmochihaiarray{};  ///< The whole hand, melds included and a kan as four.
  TileCounts jsmochihaiarray{};   ///< The concealed part, as `copymochipaiwojsfunc` last left it.
  TileCounts all_haiarray{};      ///< Copies of each kind in a full set of tiles.
  bool menzenable = true;         ///< No pon, chi or open kan has been made.
  bool reachkaketa = false;       ///< Riichi was declared.
  TileCode lasttumo = 0;          ///< The winning tile, or the tile last tried as one.
  bool tumoronflug = true;        ///< True for a tsumo, false for a ron.
  bool ippatuflug = false;
  bool haiteiflug = false;
  int tumochancecount = 0;        ///< Last-draw chances left.
  int ketteitumochancecount = 0;  ///< Last-draw chances granted when the hand became ready.

  /// Such a wait has no copy left, for the last draw or for the opponent to discard.
  bool holdsEveryCopy(TileCode kind) const { return allmochihaiarray[kind] == all_haiarray[kind]; }
};

/// How near the hand is to a win.
struct WaitsRecord {
  TileCounts agaripai_kouhoaiarray{};  ///< 1 at each tile that completes the hand.
  int tempaichk = 0;                   ///< How many kinds do.
  bool tempaiflag = false;
  int kettei_syantensuu = 0;  ///< The shanten estimate, 1 to 9.
};

/// The reading being judged: one way of seeing the hand as sets and a pair, melds included.
struct ReadingRecord {
  TileCounts all_te34_mochi_haiarray{};  ///< The concealed part with the tile under test.
  bool agariflag = false;                ///< Some reading of those tiles is complete.
  TileCounts juntu_hantei_haiarray{};    ///< Runs, counted at their lowest tile.
  TileCounts anko_hantei_haiarray{};     ///< 1 at each triplet or kan.
  int juntucount = 0;
  int ankocount = 0;
  TileCode atamanopai = 0;  ///< The pair.
  YakuFlags yakuflag_array{};
  int han_count = 0;
  int hu_count = 0;
  int getpoint_sagyou = 0;
  WinTitle readingTitle = WinTitle::none;
};

/// The best reading of a win. Every evaluation zeroes the points, han and fu, so score the hand last.
struct WinResult {
  int getpoint_kettei = 0;   ///< Without the bonus for dealer repeats.
  int han_kettei_count = 0;  ///< Dora included; 100 for each yakuman.
  int hu_kettei_count = 0;
  YakuFlags yakuflag_ketteiarray{};  ///< The yaku to list, without those that another one covers.
  WinTitle agarisyougou = WinTitle::none;
};

}  // namespace rumika
