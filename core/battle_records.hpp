#pragma once

#include <array>
#include <vector>

#include "core/codes.hpp"
#include "core/tables.hpp"
#include "rules/tile.hpp"

namespace rumika {

/// Who fights, and how the battle stands.
struct BattleRecord {
  static constexpr int opponentStartGauge = 2000;

  OpponentId taisenTEKI = OpponentId::bokujin;
  int storyselected = 0;       ///< The story stage, 1 to 16; 0 in a free battle.
  int taikyokukeikacount = 0;  ///< Hands played before this one.
  int ruaHP = 0;
  int tekiHP = 0;
  int tekimaxHP = 0;
  int ruaSKILLP = 0;
  int tekiSKILLP = opponentStartGauge;
  int damagecount = 0;      ///< Of the latest blow, whoever took it.
  bool agattaflug = false;  ///< This hand was won on the last draw.
  bool chomboflug = false;  ///< This hand was won with no han but its dora, if any.
  bool TUMOAUTOflag = false;
  TutorialStep tutorialstorynum = TutorialStep::firstDraw;

  BattleOutcome syoubukekka = BattleOutcome::drawn;
  int overkillcount = 0;         ///< What the finishing blow had to spare.
  bool yakumandoneflug = false;  ///< A yakuman was won in this battle.
  bool firstBATTLEflug = false;  ///< This battle cleared its story stage for the first time.
  int DOUGAdonecount = 0;

  bool inTutorial() const { return taisenTEKI == OpponentId::bokujin; }
  bool atTutorialStep(TutorialStep step) const { return inTutorial() && tutorialstorynum == step; }
};

/// The stage of tiles, and the pick that is being made from it.
struct StageRecord {
  static constexpr int stageSide = 5;
  static constexpr int stageCells = stageSide * stageSide;
  static constexpr int noCell = 30;
  static constexpr int fullHand = 13;
  static constexpr int noQuota = 9;

  TileCounts allhaiarray{};                          ///< The pool: copies left of each kind.
  std::array<TileCode, stageCells> stagehaiarray{};  ///< Row by row from the top.
  std::array<StageCellState, 35> stagehaistatesarray{};

  std::vector<int> tumonorma = std::vector<int>(13);  ///< The sizes of the coming picks, then `noQuota`.
  int normalevel = 0;                                 ///< 0 to 5; at 5 every quota is 1.

  bool swait = false;       ///< The stage is open for a pick. On the last-draw board: it takes no tap.
  int selectablecount = 0;  ///< The quota of this pick.
  int selecnowcount = 0;    ///< The tiles chained so far.
  std::array<TileCode, 35> selecthaiarray{};  ///< Those tiles, from entry 1 on.
  int lastpush = noCell;                      ///< The head of the chain.

  int tlimitcount = 0;                       ///< The tiles in the hand, a kan counting as three.
  std::array<TileCode, 35> mochihaiarray{};  ///< The concealed hand in the order shown.
};

/// The calls that are on offer.
struct CallRecord {
  bool furoableflag = false;              ///< Some call button is lit.
  std::array<TileCode, 4> kannablepai{};  ///< The kinds that can make a closed kan, then `tile::none`.
  std::array<int, 3> chieahouhocase{};    ///< By `ChiPlace`, 1 where the discard fits that place of a run.
};

struct LastDrawRecord {
  static constexpr int candidateCount = 8;

  std::vector<TileCode> ataripaistock;  ///< The winning tiles that candidates are drawn from.
  int ataripaicount = 0;
  int stageataripaicount = 0;  ///< How many candidates win.
  std::array<TileCode, candidateCount> tumo6paiarray{};
  std::array<int, candidateCount> TOUHItumo6paiarray{};  ///< 1 where the candidate wins.
  bool ATARItumoflag = false;                            ///< The one just turned does.
  bool dougamitakaflug = false;                          ///< The video has been offered in this hand.
  VideoWait videoWait = VideoWait::none;
  std::array<bool, 2> videoRewardsPaid{};  ///< By `AdReward`.
  int videoPatience = 0;                   ///< Ticks until the video is given up.
};

/// The opponent's skills and the heroine's special moves that are in force.
struct SkillRecord {
  static constexpr int exchangesPerHand = 2;

  CountsBy<EnemySkillKind, 13> TEKIskill{};     ///< Turns left.
  int mekakushiLINE = 0;                        ///< The row that the blind covers; 0 for none.
  CountsBy<PlayerSkillKind, 13> RUAskillset{};  ///< Charges armed.
  int ruairekaeablecount = exchangesPerHand;    ///< Tile exchanges left in this hand.
  int skilldonecount = 0;                       ///< Special moves made in this battle.
};

/// What the gauges show while they count towards the real values.
struct GaugeRecord {
  int ruaHPdis = 0;
  int tekiHPdis = 0;
  int ruaHPgagedis = 0;
  int tekiHPgagedis = 0;
  int ruaSKILLdis = 0;
  int tekiSKILLdis = 0;
};

}  // namespace rumika
