#include <gmock/gmock.h>

#include <numeric>

#include "content/timelines/battle_layout.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/tutorial_steps.hpp"

namespace rumika::play {
namespace {

/// A player who touches anything on the battle screen at any time, except what leaves it or the game.
class Monkey {
 public:
  Monkey(BattleTable& game, std::uint64_t seed) : game_(game), random_(seed) {}

  void touch() {
    const bool picking = game_.root.swait && game_.root.tlimitcount < GameRoot::fullHand;
    // Over a lesson, the touches of a chain would keep turning its pages back.
    if (picking && !nextButton(game_) && random_.oneIn(3)) {
      tryChain();
    } else {
      tapSomething();
    }
  }

 private:
  /// Half its taps are kept off the stage and the hand, whose many areas would crowd out the buttons.
  void tapSomething() {
    const bool avoidsTiles = random_.oneIn(2);
    std::vector<Point> places;
    for (const auto& [owner, area] : game_.finger.survey()) {
      const Clip* parent = owner->parent();
      if (avoidsTiles && (parent == &game_.board || parent == &game_.board.ps.pais)) continue;
      const Clip* topmost = game_.finger.ownerAt(area.centre());
      if (topmost == owner && owner != &game_.view.backbtn && owner != &game_.root.qvpush) {
        places.push_back(area.centre());
      }
    }
    if (!places.empty()) game_.tap(places[random_.index(static_cast<int>(places.size()))]);
  }

  /// Frees the start of the chain, and wanders over neighbouring tiles.
  void tryChain() {
    game_.tap(layout::cancelControl);
    int cell = random_.index(GameRoot::stageCells);
    while (!holdsTile(cell)) cell = (cell + 1) % GameRoot::stageCells;
    game_.finger.down(layout::stageCell(cell));
    for (int stride = 0; stride < 20 && game_.root.swait; ++stride) {
      const int next = cell + std::array{-5, -1, 1, 5}[random_.index(4)];
      if (holdsTile(next)) game_.finger.moveTo(layout::stageCell(cell = next));
    }
    game_.finger.up(layout::stageCell(cell));
  }

  bool holdsTile(int cell) const {
    return cell >= 0 && cell < GameRoot::stageCells && isTile(game_.root.stagehaiarray[cell]);
  }

  BattleTable& game_;
  SeededRandom random_;
};

void expectSoundHand(BattleTable& game) {
  GameRoot& root = game.root;
  const std::vector<int> coming = quotas(game);
  ASSERT_EQ(std::accumulate(coming.begin(), coming.end(), root.tlimitcount), GameRoot::fullHand);
  const int tiles = std::accumulate(root.allmochihaiarray.begin(), root.allmochihaiarray.end(), 0);
  const int winningTiles = root.tlimitcount == GameRoot::fullHand ? 1 : 0;
  ASSERT_THAT(tiles - root.kanncount, testing::AnyOf(root.tlimitcount, root.tlimitcount + winningTiles));
  ASSERT_GE(*std::min_element(root.jsmochihaiarray.begin(), root.jsmochihaiarray.end()), 0);
  ASSERT_GE(std::min(root.ruaSKILLP, root.tekiSKILLP), 0);
}

/// Plays at random until `done`, which must come about within half an hour of play.
void playAtRandom(BattleTable& game, std::uint64_t seed, const std::function<bool()>& done) {
  Monkey monkey(game, seed);
  for (int touches = 0; !done() && !testing::Test::HasFatalFailure(); ++touches) {
    ASSERT_LT(touches, 15000) << "the battle is stuck";
    monkey.touch();
    game.tick(7);
    expectSoundHand(game);
  }
}

TEST(RandomPlay, NeverCorruptsAHandOrStallsABattle) {
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    auto game = waitingToDraw(
        {.opponent = static_cast<OpponentId>(seed % 4 + 1), .seed = static_cast<std::uint64_t>(seed)});
    game.root.RUAALLskillcount.fill(99);
    game.root.RUAALLskillselected.fill(seed / 2 % 4);
    playAtRandom(game, seed, [&] {
      if (game.root.tlimitcount == 0) game.root.ruaSKILLP = maxSkillPoints;
      return !game.view.syoubuaridis.isAt(1);
    });
  }
}

TEST(RandomPlay, AlwaysGetsThroughTheTutorial) {
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    auto game = waitingToDraw({.opponent = OpponentId::bokujin, .level = seed % 3});
    playAtRandom(game, seed, [&] { return game.root.agattaflug; });
  }
}

}  // namespace
}  // namespace rumika::play
