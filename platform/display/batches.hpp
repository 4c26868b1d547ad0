#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/draw_list.hpp"

namespace rumika {

/// Sorts a draw list into few batches of one page each, without changing the picture: a quad joins an earlier
/// batch of its page when nothing that was drawn in between lies beneath it. A renderer binds one texture
/// and draws once for each batch. Used again, it needs no new memory.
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
  static constexpr std::size_t gridSide = 64;
  /// The cells of a grid over the screen area that a batch reaches into, a word to a row.
  using Cover = std::array<std::uint64_t, gridSide>;

  std::size_t place(const Quad& quad);

  std::vector<Batch> batches_;
  std::vector<Cover> covers_;
  std::vector<std::size_t> batchOfQuad_;
  DrawList quads_;
};

}  // namespace rumika
