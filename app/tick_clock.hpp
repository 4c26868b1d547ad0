#pragma once

#include <optional>

namespace rumika {

/// Turns real time, in seconds from any start, into 60 ticks a second whatever the rate of the display.
class TickClock {
 public:
  /// After a stall, the time beyond this many ticks is given up.
  static constexpr int mostAtOnce = 5;

  /// The ticks that have fallen due since it was last asked. The first call gives one.
  int ticksDue(double now);

  double secondsUntilDue(double now) const;

 private:
  double owedAt(double now) const;

  std::optional<double> lastAsked_;
  double owed_ = 1;
};

}  // namespace rumika
