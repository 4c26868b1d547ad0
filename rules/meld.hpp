#pragma once

#include <array>

#include "rules/tile.hpp"

namespace rumika {

/// An open kan is made on a discard or by adding to a pon.
enum class MeldKind { none = 0, pon = 1, chi = 2, closedKan = 3, openKan = 4 };

/// Where the called tile lies in the run of a chi.
enum class ChiPlace { lowest = 0, middle = 1, highest = 2 };

inline constexpr int meldSlotCount = 4;

constexpr bool isKan(MeldKind kind) {
  return kind == MeldKind::closedKan || kind == MeldKind::openKan;
}

/// The sets laid beside the hand, in calling order. A tile entry that its slot's kind does not use is
/// `tile::none` during a hand.
struct MeldSlots {
  std::array<MeldKind, meldSlotCount> furostarray{};
  std::array<TileCode, meldSlotCount> ponasitapai{};
  std::array<TileCode, meldSlotCount> kannasitapai{};
  std::array<TileCode, meldSlotCount> chieasitapai{};  ///< The called tile of each chi.
  std::array<ChiPlace, meldSlotCount> chieastatespai{};
  int furocount = 0;  ///< The next free slot.
  int kanncount = 0;
  /// The call made on each tile code in this hand; a pon or kan counts before a chi.
  std::array<MeldKind, tile::kinds + 1> furo_done_haiarray{};

  /// The tile of a pon or kan, the lowest tile of a chi, or `tile::none` for an empty slot.
  constexpr TileCode meldTile(int slot) const {
    const MeldKind kind = furostarray[slot];
    if (kind == MeldKind::pon) return ponasitapai[slot];
    if (kind == MeldKind::chi) return chieasitapai[slot] - static_cast<int>(chieastatespai[slot]);
    return isKan(kind) ? kannasitapai[slot] : tile::none;
  }
};

}  // namespace rumika
