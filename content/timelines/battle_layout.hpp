#pragma once

#include "platform/display/geometry.hpp"

/// Where things lie on the battle screen. The boards, the battle view and the tutorial's pointers all take
/// their places from here.
namespace rumika::layout {

/// The opponent's side mirrors the heroine's.
constexpr Point mirrored(Point place) {
  return {gameArea.width - place.x, place.y};
}

constexpr Rect mirrored(Rect area) {
  return {gameArea.width - area.right(), area.y, area.width, area.height};
}

inline constexpr Rect gauges{0, 0, 960, 97};
inline constexpr Rect heroineLifeBar{86, 10, 296, 28};
inline constexpr Rect heroineSkillBar{92, 72, 196, 14};
inline constexpr Point roundTitle{480, 22};
inline constexpr Point seatWind{334, 70};
inline constexpr Point dealerBadge{400, 70};
inline constexpr Point closedHandBadge{472, 70};
inline constexpr Rect dora{529, 52, 124, 37};

inline constexpr Point leaveButton{58, 128};
inline constexpr Rect quotaBoard{116, 99, 174, 60};
inline constexpr Rect discards{684, 99, 270, 64};
inline constexpr Point newestDiscard{714, 131};

inline constexpr float cellWidth = 72;
inline constexpr float cellHeight = 78;
/// While a pick is open. Between picks the stage draws back, towards its top edge, and makes room for a tip.
inline constexpr Rect stage{300, 100, 5 * cellWidth, 5 * cellHeight};
inline constexpr float restingStageScale = 0.82F;
inline constexpr Rect tip{242, 430, 428, 60};
inline constexpr float tipTextSize = 19;
inline constexpr Point cancelControl{246, 452};

constexpr Point stageCell(int cell) {
  const int row = cell / 5;
  return {stage.x + (cell % 5 + 0.5F) * cellWidth, stage.y + (row + 0.5F) * cellHeight};
}

inline constexpr Point heroineFeet{150, 426};
inline constexpr Point opponentFeet{810, 426};

/// The skills in force stand in a column behind each fighter.
inline constexpr float skillBoardPitch = 64;

constexpr Point specialMoveBoard(int board) {
  return {38, 199 + board * skillBoardPitch};
}

constexpr Point enemySkillBoard(int board) {
  return mirrored(specialMoveBoard(board));
}

/// A row of the special-move window.
constexpr Point specialMoveSlot(int slot) {
  return {480, 191 + slot * 66.0F};
}

/// The hand and, at its right end, the melds.
inline constexpr Rect handTray{4, 500, 680, 76};
inline constexpr float handPitch = 46;

constexpr Point handSlot(int slot) {
  return {38 + slot * handPitch, 538};
}

inline constexpr Point specialMoveButton{90, 462};
inline constexpr Point drawButton{878, 542};
inline constexpr Point nextQuota{926, 508};
inline constexpr Point autoButton{746, 549};
inline constexpr Point ponButton{888, 456};
inline constexpr Point chiButton{758, 456};
inline constexpr Point openKanButton{888, 397};
inline constexpr Point closedKanButton{758, 397};
/// Takes the place of those buttons while a pick is open.
inline constexpr Rect quotaWindow{690, 428, 264, 148};

}  // namespace rumika::layout
