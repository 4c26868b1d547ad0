#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace rumika::baker {

/// `work(item)` for each item, in their order, computed on several threads. A failure is thrown on.
template <typename Item, typename Work>
auto mapInParallel(const std::vector<Item>& items, Work work) {
  std::vector<decltype(work(items.front()))> results(items.size());
  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&] {
    for (std::size_t index = next++; index < items.size(); index = next++) {
      results[index] = work(items[index]);
    }
  };

  const std::size_t threads = std::max(1U, std::thread::hardware_concurrency() / 2);
  std::vector<std::future<void>> workers(std::min(threads, items.size()));
  for (auto& worker : workers) worker = std::async(std::launch::async, takeTurns);
  for (auto& worker : workers) worker.get();
  return results;
}

}  // namespace rumika::baker
