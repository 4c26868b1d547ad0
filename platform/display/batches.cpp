#include "platform/display/batches.hpp"

#include <algorithm>
#include <utility>

namespace rumika {

inline void Batches::Box::include(const Box& other) {
  least = {std::min(least.x, other.least.x), std::min(least.y, other.least.y)};
  most = {std::max(most.x, other.most.x), std::max(most.y, other.most.y)};
}

/// Takes the corners in two pairs, which a processor can work on side by side.
Batches::Box Batches::Box::around(const Quad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  Box box{a.position, a.position};
  box.include({b.position, b.position});
  Box opposite{c.position, c.position};
  opposite.include({d.position, d.position});
  box.include(opposite);
  return box;
}

/// Boxes that only touch share no pixel.
bool Batches::Box::overlaps(const Box& other) const {
  return other.least.y < most.y && least.y < other.most.y && other.least.x < most.x && least.x < other.most.x;
}

void Batches::arrange(const DrawList& list) {
  batches_.clear();
  heads_.clear();
  links_.clear();
  for (const Quad& quad : list) {
    const Box box = Box::around(quad);
    const std::size_t batch = batchFor(quad.page, box);
    if (batch == batches_.size()) {
      batches_.push_back({quad.page});
      heads_.push_back({box, none});
    }
    ++batches_[batch].count;
    heads_[batch].box.include(box);
    links_.push_back({box, std::exchange(heads_[batch].next, links_.size())});
  }

  quads_.resize(list.size());
  std::size_t end = 0;
  for (std::size_t batch = 0; batch < batches_.size(); ++batch) {
    batches_[batch].first = end;
    end += batches_[batch].count;
    std::size_t place = end;
    for (std::size_t quad = heads_[batch].next; quad != none; quad = links_[quad].next) {
      quads_[--place] = list[quad];
    }
  }
}

/// Lets a quad sink until it meets something. Returns the lowest batch of its page on the way, or one past
/// the last batch when there was none.
std::size_t Batches::batchFor(int page, const Box& box) const {
  std::size_t lowest = batches_.size();
  for (std::size_t batch = batches_.size(); batch-- > 0;) {
    const bool own = batches_[batch].page == page;
    if (own) lowest = batch;
    // Where it can stay, the quad does not search for a way through: that would be slow in a long text.
    if (heads_[batch].box.overlaps(box) && (own || meetsQuadOf(heads_[batch], box))) break;
  }
  return lowest;
}

bool Batches::meetsQuadOf(const Link& head, const Box& box) const {
  for (std::size_t quad = head.next; quad != none; quad = links_[quad].next) {
    if (links_[quad].box.overlaps(box)) return true;
  }
  return false;
}

}  // namespace rumika
