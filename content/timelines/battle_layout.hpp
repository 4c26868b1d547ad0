#pragma once

#include "platform/display/geometry.hpp"

/// Where things lie on the battle screen. The boards, the battle view and the tutorial's pointers all take
/// their places from here.
namespace rumika::layout {

inline constexpr Rect gauges{0, 0, 960, 92};
inline constexpr Point leaveButton{58, 124};
inline constexpr Rect quotaBoard{116, 96, 174, 60};
inline constexpr Rect discards{684, 96, 268, 64};

inline constexpr float cellWidth = 72;
inline constexpr float cellHeight = 78;
/// While a pick is open. Between picks the stage draws back, towards its top edge, and makes room for a tip.
inline constexpr Rect stage{300, 100, 5 * cellWidth, 5 * cellHeight};
inline constexpr float restingStageScale = 0.82F;
inline constexpr Rect tip{262, 430, 416, 64};
inline constexpr Point cancelControl{246, 452};

constexpr Point stageCell(int cell) {
  const int row = cell / 5;
  return {stage.x + (cell % 5 + 0.5F) * cellWidth, stage.y + (row + 0.5F) * cellHeight};
}

inline constexpr Point heroineFeet{150, 420};
inline constexpr Point opponentFeet{810, 420};

/// The hand and, at its right end, the melds.
inline constexpr Rect handTray{4, 500, 680, 76};
inline constexpr float handPitch = 46;

constexpr Point handSlot(int slot) {
  return {38 + slot * handPitch, 538};
}

inline constexpr Point specialMoveButton{90, 462};
inline constexpr Point drawButton{876, 538};
inline constexpr Point autoButton{742, 546};
inline constexpr Point ponButton{884, 466};
inline constexpr Point chiButton{752, 466};
inline constexpr Point openKanButton{884, 404};
inline constexpr Point closedKanButton{752, 404};
/// Takes the place of those buttons while a pick is open.
inline constexpr Rect quotaWindow{690, 428, 264, 148};

}  // namespace rumika::layout
