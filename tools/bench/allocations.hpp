#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace rumika {

/// How often `new` has been called in this program.
std::size_t allocationsSoFar();

/// Times `work`, and reports the allocations of all its runs together.
template <typename Work>
void timeAndCountAllocations(benchmark::State& state, Work work) {
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = allocationsSoFar();
    work();
    allocations += allocationsSoFar() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}

}  // namespace rumika
