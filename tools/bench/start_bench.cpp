#include <benchmark/benchmark.h>

#include "tools/bench/allocations.hpp"
#include "tools/play/app_table.hpp"

namespace rumika {
namespace {

/// Building the whole game as it starts, up to its first picture: the phone waits on it before the intro.
void start(benchmark::State& state) {
  timeAndCountAllocations(state, [] {
    AppTable table;
    table.tick();
    benchmark::DoNotOptimize(table.app.picture());
  });
}
BENCHMARK(start)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rumika
