#pragma once

#include <vector>

#include "core/game_root.hpp"

namespace rumika::sim {

/// A copy of what the player sees of a hand, to think ahead on.
struct Position {
  explicit Position(const GameRoot& root);

  /// After a pon or chi of the opponent's newest discard.
  Position afterCall(MeldKind kind, ChiPlace place = {}) const;

  /// Roughly the damage to expect of thirteen tiles, these being the concealed ones. It is 0 unless they are
  /// ready with a yaku.
  int worth(const TileCounts& finalConcealed) const;

  TableRecord table;
  MeldSlots melds;
  TileCounts concealed;
  TileCounts melded{};
  /// A tile behind the opponent's blind is `tile::none`.
  std::array<TileCode, GameRoot::stageCells> stage;
  std::vector<int> quotas;
  bool closed;
  bool affordsRiichi;
};

}  // namespace rumika::sim
