#pragma once

#include <string_view>

#include "battleview/battle_control_panel.hpp"
#include "boards/pai_stage_board.hpp"
#include "core/game_root.hpp"

// What several steps of the battle do to its screen.

namespace rumika {

/// Every presentation rests on its first frame and is played from its second.
inline void start(Clip& presentation) {
  presentation.playFrom(2);
}

inline void rest(Clip& presentation) {
  presentation.stopAt(1);
}

inline StageGridBoard& stageGrid(GameRoot& root) {
  return root.paistage.ps.pais;
}

void poseHeroine(GameRoot& root, std::string_view pose);
void poseOpponent(GameRoot& root, std::string_view pose);
void poseBoth(GameRoot& root, std::string_view pose);

/// Turns off every battle button that acts on the turn: all but AUTO and the one that leaves.
void closeTurn(GameRoot& root);
/// Turns off every battle button but the one that leaves.
void turnOffPlayButtons(GameRoot& root);

/// Redraws the quota queue wherever it is shown.
void showQuotas(GameRoot& root);

void turnStageFaceUp(GameRoot& root);

/// Redraws a stage whose tiles have all been replaced, under the tile-change effect.
void showChangedStage(GameRoot& root);

/// Lifts the blinds, and draws the row that the next one will cover.
void liftBlinds(GameRoot& root);

/// Shows the kinds whose counts are above 0, lowest first, on as many skill boards as there are.
template <typename Boards, typename Counts>
void showOnBoards(Boards& boards, const Counts& counts) {
  for (SkillBoard& board : boards) board.hide();
  auto board = boards.begin();
  for (int kind = 0; kind < static_cast<int>(counts.size()) && board != boards.end(); ++kind) {
    if (counts[kind] > 0) (board++)->show(kind, counts[kind]);
  }
}

}  // namespace rumika
