#pragma once

#include <vector>

namespace rumika {

class Timeline;

/// The atlas pages that are about to be drawn, so that a back end can have them ready before they are.
class ComingPages {
 public:
  /// How far ahead a playing clip is looked at, in its frames.
  static constexpr int lookAhead = 90;

  /// Starts afresh, with no page marked.
  void clear();
  /// Marks the pages that `timeline` draws on some of its frames from `first` to `last`, among them those of
  /// the children that enter there over as many of their own frames. A child already present on `present`,
  /// the frame shown now, is left to its own clip; zero means that none is.
  void markTimeline(const Timeline& timeline, int first, int last, int present = 0);

  /// Each marked page once, in the order first marked.
  const std::vector<int>& pages() const { return pages_; }

 private:
  void mark(int page);

  std::vector<bool> marked_;
  std::vector<int> pages_;
};

}  // namespace rumika
