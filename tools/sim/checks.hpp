#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "tools/play/table.hpp"

namespace rumika::sim {

/// What every check throws.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void require(bool holds, const char* otherwise) {
  if (!holds) throw Failure(otherwise);
}

/// Checks what holds between any two ticks: the pool, hand, melds, quotas, gauges and progress.
void checkState(const GameRoot& root);

/// Checks that nothing earned or saved is lost.
class SaveWatch {
 public:
  SaveWatch() = default;
  explicit SaveWatch(const Table& started);

  void check(const Table& table);
  /// A game that has started again must hold what the last one held at its last write.
  void checkRestart(const Table& started);

 private:
  ProgressRecord seen_;
  ProgressRecord saved_;
  std::string text_;
  bool writesMayHaveFailed_ = false;
};

/// Tells when sensible play no longer moves the game on.
class StallWatch {
 public:
  /// Call it after each stretch of `ticks` of sensible play. True when the game has moved on.
  bool check(const Table& table, int ticks);

 private:
  std::array<int, 12> landmarks_{};
  int ticksStill_ = 0;
};

}  // namespace rumika::sim
