#include "platform/display/batches.hpp"

#include <algorithm>
#include <utility>

namespace rumika {
namespace {

/// The first and the last cell that a quad reaches along an axis whose `length` is cut into `cells`.
std::pair<std::size_t, std::size_t> reach(const Quad& quad, float Point::*axis, float length, float cells) {
  const auto cell = [&](float at) {
    return static_cast<std::size_t>(std::clamp(at * (cells / length), 0.0F, cells - 1));
  };
  const auto& [a, b, c, d] = quad.corners;
  const auto places = {a.position.*axis, b.position.*axis, c.position.*axis, d.position.*axis};
  return {cell(std::min(places)), cell(std::max(places))};
}

}  // namespace

void Batches::arrange(const DrawList& list) {
  batches_.clear();
  covers_.clear();
  batchOfQuad_.clear();
  for (const Quad& quad : list) batchOfQuad_.push_back(place(quad));

  std::size_t first = 0;
  for (Batch& batch : batches_) {
    batch.first = first;
    first += std::exchange(batch.count, 0);
  }
  quads_.resize(list.size());
  for (std::size_t index = 0; index < list.size(); ++index) {
    Batch& batch = batches_[batchOfQuad_[index]];
    quads_[batch.first + batch.count++] = list[index];
  }
}

/// Lets the quad sink until it meets something, and counts it in the lowest batch of its page on the way.
std::size_t Batches::place(const Quad& quad) {
  const auto [left, right] = reach(quad, &Point::x, screenArea.width, gridSide);
  const auto [top, bottom] = reach(quad, &Point::y, screenArea.height, gridSide);
  const std::uint64_t columns = (std::uint64_t{2} << right) - (std::uint64_t{1} << left);

  std::size_t chosen = batches_.size();
  for (std::size_t batch = batches_.size(); batch-- > 0;) {
    if (batches_[batch].page == quad.page) chosen = batch;
    std::uint64_t covered = 0;
    for (std::size_t row = top; row <= bottom; ++row) covered |= covers_[batch][row];
    if ((covered & columns) != 0) break;
  }

  if (chosen == batches_.size()) {
    batches_.push_back({quad.page});
    covers_.emplace_back();
  }
  ++batches_[chosen].count;
  for (std::size_t row = top; row <= bottom; ++row) covers_[chosen][row] |= columns;
  return chosen;
}

}  // namespace rumika
