#pragma once

#include <vector>

#include "platform/display/draw_list.hpp"

namespace rumika {

/// Sorts a draw list into few batches of one page each, without changing the picture: a quad joins an earlier
/// batch of its page when it overlaps nothing that is drawn in between. A renderer binds one texture and
/// draws once for each batch. Used again, it needs no new memory.
class Batches {
 public:
  struct Batch {
    int page;
    /// Its part of `quads()`.
    std::size_t first = 0;
    std::size_t count = 0;
  };

  void arrange(const DrawList& list);

  /// Bottom first.
  const std::vector<Batch>& all() const { return batches_; }
  /// The list's quads, batch by batch.
  const DrawList& quads() const { return quads_; }

 private:
  struct Box {
    static Box around(const Quad& quad);
    void include(const Box& other);
    bool overlaps(const Box& other) const;

    Point least;
    Point most;
  };

  /// A link in the chain that runs from a batch through its quads, the newest first.
  struct Link {
    Box box;
    /// A place in the list, or `none`.
    std::size_t next;
  };
  static constexpr std::size_t none = -1;

  std::size_t batchFor(int page, const Box& box) const;
  bool meetsQuadOf(const Link& head, const Box& box) const;

  std::vector<Batch> batches_;
  /// For each batch, with the box around all of it.
  std::vector<Link> heads_;
  /// For each quad of the list.
  std::vector<Link> links_;
  DrawList quads_;
};

}  // namespace rumika
