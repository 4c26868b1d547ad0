#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/display/batches.hpp"
#include "tools/bench/allocations.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/crowded_screen.hpp"

namespace rumika::play {
namespace {

/// Leads from the crowded battle screen to one that then stays as it is.
using Scene = void (*)(BattleTable&);

void waiting(BattleTable& /*game*/) {}

void chain(BattleTable& game) {
  rig(game, {.hand = "345m19p", .discard = "3m7s1z2p", .quotas = {4, 2, 2}});
  draw(game);
  auto& cells = game.board.ps.pais.push;
  game.press(cells[6]);
  for (const int cell : {11, 12}) game.dragTo(cells[cell]);
}

void riichi(BattleTable& game) {
  rig(game, {.hand = "123m456p789s11z2m", .discard = "3m7s1z2p"});
  draw(game);
}

void specialMoves(BattleTable& game) {
  game.root.RUAALLskillcount.fill(120);
  game.tap(game.view.OUGIbtn);
}

void lead(BattleTable& game, Scene scene) {
  crowdScreen(game);
  scene(game);
  game.tick(ticksPerSecond);
}

void tick(benchmark::State& state, Scene scene) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow});
  lead(game, scene);
  timeAndCountAllocations(state, [&] { game.tick(); });
}

/// Times the list and its sorting into batches, which is all the work before OpenGL has it. The counts are
/// the most of ten seconds.
void drawList(benchmark::State& state, Scene scene) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow});
  lead(game, scene);
  DrawList list;
  Batches batches;
  const auto prepare = [&] {
    game.game.display.draw(list);
    batches.arrange(list);
  };

  std::size_t quads = 0;
  std::size_t textureChanges = 0;
  for (int frame = 0; frame < 10 * ticksPerSecond; ++frame) {
    game.tick();
    prepare();
    quads = std::max(quads, list.size());
    textureChanges = std::max(textureChanges, batches.all().size());
  }
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["textureChanges"] = static_cast<double>(textureChanges);
  timeAndCountAllocations(state, prepare);
}

#define BENCHMARK_SCENE(scene)                                          \
  BENCHMARK_CAPTURE(tick, scene, scene)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(drawList, scene, scene)->Unit(benchmark::kMicrosecond)

BENCHMARK_SCENE(waiting);
BENCHMARK_SCENE(chain);
BENCHMARK_SCENE(riichi);
BENCHMARK_SCENE(specialMoves);

}  // namespace
}  // namespace rumika::play
