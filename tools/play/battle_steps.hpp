#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/screens.hpp"
#include "tools/play/menu_steps.hpp"
#include "tools/play/table.hpp"

/// The steps that lead through a battle, each made by touches on a `Table`. Tiles are written as
/// tools/play/tiles.hpp reads them.
namespace rumika::play {

/// Lets the battle run until the draw button is lit and the presentations before it have ended.
void toDraw(Table& game);

/// Presses the draw button and waits until the stage stands open. At thirteen tiles use `Table::tap`.
void draw(Table& game);

/// Drags a finger over these cells of the open stage and lifts it. Each must touch the one before.
void drag(Table& game, const std::vector<int>& cells);

/// Lays tiles on the stage, from its first cell on.
void layStage(Table& game, std::string_view tiles);

/// Makes the pending pick, drawing first unless the stage is open. It takes the first cells of the top row,
/// where `tiles` are laid beforehand if any are given. Returns at the commit.
void pick(Table& game, std::string_view tiles = {});

/// Makes `discard` the opponent's next one, by leaving nothing else in the pool once the refill has begun its
/// last pass. Call it after `pick`; it returns when the tile has been discarded.
void opponentDiscards(Table& game, std::string_view discard);

/// Picks `tiles`, and has the opponent answer with `discard`.
void pickAgainst(Table& game, std::string_view tiles, std::string_view discard);

/// Opens the special-move window and takes `kind`, for which it gives the heroine a use, a slot and a full
/// gauge. Returns as the activation banner starts.
void useSpecialMove(Table& game, PlayerSkillKind kind);

LastTumoBoard& lastDrawBoard(Table& game);

/// Lets a ready hand without a ron run on until the last-draw board takes a tap.
void toLastDraw(Table& game);

enum class Luck { hit, miss };

/// Turns over a face-down candidate that hits or misses, and waits for its result.
void turnCandidate(Table& game, Luck luck);

/// Plays on until `done` holds: hands over from cut-ins, declines the video, presses OK, and turns candidates
/// with this `luck` where it can. It makes no picks.
void playOnUntil(Table& game, const std::function<bool()>& done, Luck luck = Luck::hit);

/// Plays a full hand on until the win presentation offers its OK.
void toWinPresentation(Table& game);

/// Plays a full hand on until the next one waits for its first draw, or the result is shown.
void finishHand(Table& game, Luck luck = Luck::hit);

/// Whether the result board has played to its end.
bool showsResult(Table& game);

/// From the result board to the main page, declining the review if it is asked for.
void leaveResult(Table& game);

/// The quotas to come, without the filler.
std::vector<int> quotas(const Table& game);

/// A hand in the middle of play.
struct Rig {
  std::string_view hand;     ///< All concealed; 12 tiles at most.
  std::string_view discard;  ///< The opponent's discards, the newest first.
  /// They should add up to what the hand lacks. Left out, they are threes and then the rest.
  std::vector<int> quotas;
  std::string_view stage;  ///< From its first cell on; the other cells stay as dealt.
};

/// Puts the hand that waits for its draw into this state, and lights the buttons that then apply.
void rig(Table& game, const Rig& hand);

/// A battle, and the first hand of it.
struct BattleSetup {
  std::string_view hand;
  std::string_view discard;
  std::vector<int> quotas;
  std::string_view stage;
  OpponentId opponent = OpponentId::yumcha;
  int level = 5;
  std::uint64_t seed = 1;
  std::string_view language = "ja";
};

/// A game that has been played into a free battle, and waits there for the draw.
class BattleTable : public Table {
 public:
  explicit BattleTable(const BattleSetup& setup);

  BattleControlPanel& view = screens.battleview;
  PaiStageBoard& board = screens.paistage;
};

/// `auto game = waitingToDraw({.hand = "55m19p", .discard = "5m", .quotas = {3, 4, 2}});`
inline BattleTable waitingToDraw(const BattleSetup& setup = {}) {
  return BattleTable(setup);
}

}  // namespace rumika::play
