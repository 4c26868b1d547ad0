#include <benchmark/benchmark.h>

#include "tools/play/battle_steps.hpp"
#include "tools/play/crowded_screen.hpp"

namespace rumika::play {
namespace {

void battleScreenTick(benchmark::State& state) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow});
  crowdScreen(game);
  for (auto _ : state) game.tick();
}
BENCHMARK(battleScreenTick)->Unit(benchmark::kMicrosecond);

void battleScreenDrawList(benchmark::State& state) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow});
  crowdScreen(game);
  DrawList list;
  for (auto _ : state) game.game.display.draw(list);
  state.counters["quads"] = static_cast<double>(list.size());
}
BENCHMARK(battleScreenDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rumika::play
