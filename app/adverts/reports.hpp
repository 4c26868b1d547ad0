#pragma once

#include <functional>
#include <map>

namespace rumika {

/// Holds what the house services have to tell the game until it is between ticks.
class Reports {
 public:
  /// Has `handler` called with these values once `delay` more ticks have passed, if it is attached by then.
  /// Reports that fall due together keep their order.
  template <typename... Values>
  void post(unsigned delay, const std::function<void(Values...)>& handler, Values... values) {
    later(delay, [&handler, values...] {
      // A copy, since a handler may replace itself.
      if (const auto attached = handler) attached(values...);
    });
  }

  void later(unsigned delay, std::function<void()> work) { waiting_.emplace(now_ + delay, std::move(work)); }

  /// Called before each tick.
  void deliverDue() {
    const unsigned due = now_++;
    while (!waiting_.empty() && waiting_.begin()->first <= due) waiting_.extract(waiting_.begin()).mapped()();
  }

 private:
  std::multimap<unsigned, std::function<void()>> waiting_;
  unsigned now_ = 0;
};

}  // namespace rumika
