#include <numeric>

#include "tests/battle/hands.hpp"

namespace rumika::play {
namespace {

/// A player who touches anything on the battle screen at any time, except what leaves it or the game.
class Monkey {
 public:
  Monkey(BattleTable& game, std::uint64_t seed) : game_(game), random_(seed) {}

  /// Lands on a touch area, perhaps wanders to the side, and lifts.
  void touch() {
    const std::vector<PlacedArea>& areas = game_.finger.survey();
    Point place = areas[random_.index(static_cast<int>(areas.size()))].area.centre();
    if (!isAllowed(place)) return;
    game_.finger.down(place);
    for (int stride = random_.index(6); stride > 0; --stride) {
      const float way = random_.oneIn(2) ? 1 : -1;
      const Point next = place + (random_.oneIn(2) ? Point{way * 72, 0} : Point{0, way * 78});
      if (isAllowed(next)) game_.finger.moveTo(place = next);
    }
    if (isAllowed(place)) {
      game_.finger.up(place);
    } else {
      game_.finger.cancel();
    }
  }

 private:
  bool isAllowed(Point place) {
    game_.finger.survey();
    const Clip* owner = game_.finger.ownerAt(place);
    return owner != &game_.view.backbtn && owner != &game_.root.qvpush;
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
    ASSERT_LT(touches, 36000) << "the battle is stuck";
    monkey.touch();
    game.tick(3);
    expectSoundHand(game);
  }
}

TEST(RandomPlay, NeverCorruptsAHandOrStallsABattle) {
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    auto game = waitingToDraw({.opponent = static_cast<OpponentId>(seed % 4 + 1), .seed = std::uint64_t(seed)});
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
