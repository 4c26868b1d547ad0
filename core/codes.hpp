#pragma once

#include "rules/counts_by.hpp"

namespace rumika {

/// Opponents 1 to 4 also number the chapters of the story.
enum class OpponentId { bokujin = 0, yumcha = 1, saru = 2, syumai = 3, ramow = 4 };

enum class BattleOutcome { drawn = 0, won = 2, lost = 4 };

enum class StageCellState { normal = 0, picked = 1, emptied = 2 };

enum class PlayerSkillKind {
  doubleAttack = 0,
  tileExchange = 1,
  recovery = 2,
  lastDrawHint = 3,
  forcedRon = 4,
  seal = 5,
  quotaOne = 6,
  discardMove = 7,
  yakumanStage = 8,
  fullGuard = 9,
};

enum class EnemySkillKind { harderQuotas = 1, blind = 2, halveDamage = 4 };

/// What `battleANIMEfunc` starts.
enum class AnimStepCode {
  standAtEase = 0,
  takeStance = 1,
  continueTurn = 2,
  announceAttack = 4,
  attack = 5,
  opponentBlowLands = 6,
  heroineBlowLands = 7,
  stalemate = 8,
  yakumanCutin = 9,
  penalty = 11,
};

/// What has ended when a presentation calls `BattleAnimeEndfunc`.
enum class AnimEndCode {
  powerUp = 0,
  readyCaption = 1,
  stance = 3,
  attack = 4,
  stalemate = 5,
  skillCutin = 6,
  riichi = 7,
  activationBanner = 8,
  yakumanCutin = 9,
  notReadyCaption = 11,
};

enum class TurnStepCode { waitForDraw = 0, afterPick = 1, continueTurn = 2, afterCall = 3, skillChance = 4 };

enum class HandSetup { firstHand = 0, nextHand = 1 };

/// Whether `nexttumoset` readies the pick at the head of the quota queue, or takes it off as made.
enum class QuotaStep { prepare = 0, advance = 1 };

enum class ChainEnd { commit = 1, drop = 2 };

/// The steps by which a committed chain reaches the hand.
enum class TakeStep { fly = 1, sortAndRefill = 2, finish = 3 };

/// The argument of `ponkannfunc`.
enum class Call {
  closedKan = 0,
  openKan = 1,
  pon = 2,
  chi = 3,
  chiLowest = 4,
  chiMiddle = 5,
  chiHighest = 6
};

/// The argument of `kanablejudge`.
enum class CallCheck {
  allCalls = 0,
  firstKanChosen = 1,
  secondKanChosen = 2,
  thirdKanChosen = 3,
  kanCancelled = 5,
  chiCancelled = 6,
  kansOnly = 9,
};

enum class LastDrawEvent { miss = 0, hit = 1, videoDeclined = 2, videoAccepted = 3 };

enum class LastDrawEnd { failed = 0, won = 1 };

enum class AdReward { validated = 0, clicked = 1 };

/// How far the last draw is with a video that the player has accepted.
enum class VideoWait { none, unrewarded, rewarded };

enum class WinBy { tsumo = 1, ron = 2 };

/// Whose blow `damagesetfunc` deals.
enum class Attacker { heroine = 0, opponent = 1 };

/// The steps of a tutorial hand, named by what the player is to do next.
enum class TutorialStep {
  firstDraw = 0,
  firstPick = 1,
  watchDiscard = 2,
  callPon = 3,
  readAboutPon = 4,
  pickPair = 5,
  pickSingle = 6,
  pickBlock = 7,
  specialMove = 8,
  discardMove = 9,
  lastPick = 10,
};

}  // namespace rumika
