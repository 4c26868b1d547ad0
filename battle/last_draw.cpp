#include <algorithm>
#include <utility>

#include "battle/battle_screen.hpp"
#include "battle/tile_pool.hpp"
#include "boards/last_tumo_scene.hpp"
#include "platform/display/display.hpp"

namespace rumika {
namespace {

constexpr int mostChances = GameRoot::candidateCount;
constexpr int stockPerWait = 5;
constexpr int extraChanceThreshold = 50;
constexpr int chancesForVideo = 2;
constexpr int chancesForClick = 4;

/// By the chances granted, the thresholds of the tests for the two yaku of luck.
constexpr std::array<int, mostChances + 1> ippatsuThresholds{0, 5, 10, 25, 50, 70, 80, 90, 100};
constexpr std::array<int, mostChances + 1> lastTileThresholds{0, 0, 3, 10, 30, 60, 100, 100, 100};

LastTumoBoard& board(GameRoot& root) {
  return root.lasttumodis.lasttumo3;
}

/// Grants the chances and stocks the winning tiles. A wait is worth more of both for each copy on the stage,
/// and nothing when the hand holds every copy of a full set.
void lastchusenfunc(GameRoot& root) {
  int chances = 1;
  root.ataripaistock.clear();
  root.stageataripaicount = 0;
  for (TileCode kind = 1; kind <= tile::kinds; ++kind) {
    if (!root.agaripai_kouhoaiarray[kind] || root.holdsEveryCopy(kind)) continue;
    const int onStage =
        static_cast<int>(std::count(root.stagehaiarray.begin(), root.stagehaiarray.end(), kind));
    ++root.stageataripaicount;
    root.ataripaistock.insert(root.ataripaistock.end(), stockPerWait + onStage, kind);
    chances +=
        onStage + (root.reachkaketa ? 0 : 1) + (root.random.percentBelow(extraChanceThreshold) ? 1 : 0);
  }
  root.ketteitumochancecount = root.inTutorial() ? mostChances : std::min(chances, mostChances);
  root.tumochancecount = root.ketteitumochancecount;
}

/// Deals the candidates, of which at least one misses.
void pai6shakefunc(GameRoot& root) {
  root.stageataripaicount = std::min(root.stageataripaicount, GameRoot::candidateCount - 1);
  root.TOUHItumo6paiarray = {};
  for (int placed = 0; placed < root.stageataripaicount;) {
    int& wins = root.TOUHItumo6paiarray[root.random.index(GameRoot::candidateCount)];
    if (std::exchange(wins, 1) == 0) ++placed;
  }

  std::vector<TileCode>& stock = root.ataripaistock;
  TileCounts misses = root.allhaiarray;
  for (const TileCode wait : stock) misses[wait] = 0;
  for (TileCode& candidate : root.tumo6paiarray) {
    const TileCode miss = chooseFromPool(misses, tile::west, root.random);
    candidate = isTile(miss) ? miss : tile::emptyCell;
  }

  for (int place = 0; place < GameRoot::candidateCount; ++place) {
    if (!root.TOUHItumo6paiarray[place]) continue;
    const auto drawn = stock.begin() + root.random.index(static_cast<int>(stock.size()));
    root.tumo6paiarray[place] = *drawn;
    stock.erase(drawn);
  }
  root.ataripaicount = static_cast<int>(stock.size());
}

void showDecided(GameRoot& root, Frame mood) {
  board(root).back.playFrom(mood);
  board(root).aori.stopAt(2);
  root.soundplayerfunction(SoundCue::decided);
  root.bgmplayerfunction(BgmCue::silence);
}

void takeNextTap(GameRoot& root) {
  root.swait = false;
  board(root).aori.naiyou.lastdisplayfunc();
}

void miss(GameRoot& root) {
  const bool anyFaceDown = board(root).pais.anyFaceDown();
  if (--root.tumochancecount > 0 && anyFaceDown) {
    takeNextTap(root);
    root.soundplayerfunction(SoundCue::clack);
    return;
  }
  showDecided(root, "bi");
  if (anyFaceDown && root.videoadok && !root.dougamitakaflug) {
    root.dougamitakaflug = true;
    start(board(root).dougadis);
  } else {
    start(board(root).damedis);
  }
}

void hit(GameRoot& root) {
  const int granted = root.ketteitumochancecount;
  root.agattaflug = true;
  if (root.reachkaketa && root.tumochancecount == granted) {
    root.ippatuflug = root.random.percentBelow(ippatsuThresholds[granted]);
  }
  if (root.tumochancecount == 1 && granted > 1) {
    root.haiteiflug = root.random.percentBelow(lastTileThresholds[granted]);
  }
  showDecided(root, "bo");
}

}  // namespace

void GameRoot::lastTUMOsetfunc() {
  lastchusenfunc(*this);
  pai6shakefunc(*this);
  ATARItumoflag = false;
}

void GameRoot::lasttumosuccessfunc(TileCode winningTile) {
  lasttumo = winningTile;
  ++allmochihaiarray[winningTile];
  agari_hanteifunc(JudgeLevel::shape);
}

void GameRoot::AGARItumoHANTEIfunc(LastDrawEvent event) {
  videoWait = VideoWait::none;
  switch (event) {
    case LastDrawEvent::miss:
      return miss(*this);
    case LastDrawEvent::hit:
      return hit(*this);
    case LastDrawEvent::videoDeclined:
      rest(board(*this).dougadis);
      return start(board(*this).damedis);
    case LastDrawEvent::videoAccepted:
      videoWait = VideoWait::unrewarded;
      videoRewardsPaid = {};
      noteVideoOnScreen(false);
      return videoadfunc();
  }
}

// A service may report the reward just after the video has closed, or never report anything. So the board
// waits a second for a video that is not on the screen, and a minute for one whose closing goes unreported.
void GameRoot::noteVideoOnScreen(bool onScreen) {
  if (videoWait != VideoWait::unrewarded) return;
  videoPatience = (onScreen ? 60 : 1) * ticksPerSecond;
  board(*this).onTick([this] {
    if (videoWait == VideoWait::unrewarded && --videoPatience == 0) {
      AGARItumoHANTEIfunc(LastDrawEvent::videoDeclined);
    }
  });
}

void GameRoot::adrewardfunc(AdReward reward) {
  // A second reward for the same video counts until the player taps a candidate, which closes the board.
  if (videoWait == VideoWait::none || (videoWait == VideoWait::rewarded && swait)) return;
  // A service reports every click, but each kind of reward is paid once.
  if (std::exchange(videoRewardsPaid[numberOf(reward)], true)) return;
  videoWait = VideoWait::rewarded;
  tumochancecount += reward == AdReward::validated ? chancesForVideo : chancesForClick;
  board(*this).aori.stopAt(1);
  board(*this).back.playFrom(1);
  takeNextTap(*this);
}

void GameRoot::AGARItumofunc(WinBy winBy) {
  tumoronflug = winBy == WinBy::tsumo;
  if (tumoronflug) {
    start(board(*this).AGARIENSYUTU);
    return;
  }
  lasttumo = tekisutepaipai.front();
  ++allmochihaiarray[lasttumo];
  afterlastTUMOfunc(LastDrawEnd::won);
}

void GameRoot::afterlastTUMOfunc(LastDrawEnd end) {
  if (end == LastDrawEnd::won) {
    start(shutterensyutu);
    return;
  }
  rest(lasttumodis);
  battleANIMEfunc(AnimStepCode::stalemate);
}

}  // namespace rumika
