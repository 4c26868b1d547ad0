#include "app/tick_clock.hpp"

#include <algorithm>

#include "platform/display/display.hpp"

namespace rumika {
namespace {

/// A tick may run this early and be paid for later. Otherwise the jitter of a 60 Hz display would often give
/// one frame no tick and the next two.
constexpr double dueAt = 0.75;

}  // namespace

double TickClock::owedAt(double now) const {
  return std::min<double>(owed_ + (now - lastAsked_.value_or(now)) * ticksPerSecond, mostAtOnce);
}

int TickClock::ticksDue(double now) {
  const double owed = owedAt(now);
  const int ticks = owed < dueAt ? 0 : std::max(1, static_cast<int>(owed));
  owed_ = owed - ticks;
  lastAsked_ = now;
  return ticks;
}

double TickClock::secondsUntilDue(double now) const {
  return std::max(0.0, (dueAt - owedAt(now)) / ticksPerSecond);
}

}  // namespace rumika
