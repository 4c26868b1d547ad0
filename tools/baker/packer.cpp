#include "tools/baker/packer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace rumika::baker {
namespace {

/// Cells lie on a grid of this many pixels, and have one step of padding.
constexpr int step = 4;
constexpr int pageSteps = 2048 / step;
constexpr int smallestBackground = 512 * 512;

int steps(int pixels) {
  return pixels == 0 ? 0 : (pixels + step - 1) / step + 2;
}

/// A page that fills from the top, remembered by how far each column is taken.
class Skyline {
 public:
  explicit Skyline(int columns) : depths_(columns) {}

  /// Takes the highest free place for a cell, if there is any.
  std::optional<Box> take(int width, int height) {
    if (width == 0) return Box{};
    std::optional<Box> best;
    for (auto left = depths_.begin(); depths_.end() - left >= width; ++left) {
      if (left != depths_.begin() && *left == left[-1]) continue;
      const int top = *std::max_element(left, left + width);
      if (top + height <= pageSteps && (!best || top < best->y)) {
        best = Box{static_cast<int>(left - depths_.begin()), top, width, height};
      }
    }
    if (best) std::fill_n(depths_.begin() + best->x, width, best->y + height);
    return best;
  }

 private:
  std::vector<int> depths_;
};

/// Puts the tallest first, which packs well. Where one page cannot hold them all, the largest go last, so
/// that the many small pictures that are drawn in turn share a page.
void orderForPage(std::vector<const Drawing*>& drawings) {
  const auto area = [](const Drawing* drawing) {
    return steps(drawing->image.width()) * steps(drawing->image.height());
  };
  const auto taller = [](const Drawing* a, const Drawing* b) {
    return a->image.height() > b->image.height();
  };
  std::stable_sort(drawings.begin(), drawings.end(), [&](auto a, auto b) { return area(a) < area(b); });
  int room = pageSteps * pageSteps * 85 / 100;
  auto spilt = drawings.begin();
  for (; spilt != drawings.end() && area(*spilt) <= room; ++spilt) room -= area(*spilt);
  std::stable_sort(drawings.begin(), spilt, taller);
  std::stable_sort(spilt, drawings.end(), taller);
}

/// Moves all that fits from `waiting` to a new page.
PackedPage fillPage(std::vector<const Drawing*>& waiting, int columns) {
  PackedPage page;
  Skyline skyline(columns);
  std::vector<const Drawing*> left;
  for (const Drawing* drawing : waiting) {
    const auto cell = skyline.take(steps(drawing->image.width()), steps(drawing->image.height()));
    if (!cell) {
      left.push_back(drawing);
      continue;
    }
    page.placements.push_back({drawing, (cell->x + 1) * step, (cell->y + 1) * step});
    page.width = std::max(page.width, (cell->x + cell->width) * step);
    page.height = std::max(page.height, (cell->y + cell->height) * step);
  }
  waiting = std::move(left);
  return page;
}

/// Fills a whole page, unless all that is waiting fits on less: then it finds the width that wastes least.
PackedPage fillTightly(std::vector<const Drawing*>& waiting) {
  const std::vector<const Drawing*> all = waiting;
  PackedPage best = fillPage(waiting, pageSteps);
  for (int columns = pageSteps - 4; waiting.empty() && columns > 0; columns -= 4) {
    std::vector<const Drawing*> left = all;
    PackedPage page = fillPage(left, columns);
    if (left.empty() && page.width * page.height < best.width * best.height) best = std::move(page);
  }
  return best;
}

}  // namespace

Image PackedPage::compose() const {
  Image page(width, height);
  for (const auto& [drawing, x, y] : placements) {
    const Image& image = drawing->image;
    page.place(image, x, y, {x - step, y - step, steps(image.width()) * step, steps(image.height()) * step});
  }
  return page;
}

std::vector<PackedPage> pack(const std::vector<Drawing>& drawings) {
  std::vector<PackedPage> pages;
  std::vector<const Drawing*> sprites;
  for (const Drawing& drawing : drawings) {
    const Image& image = drawing.image;
    if (steps(std::max(image.width(), image.height())) > pageSteps) {
      throw std::runtime_error("the picture " + drawing.name +
                               " is over 1020 units a side: split it, or draw it smaller and scale it up");
    }
    if (image.width() * image.height() >= smallestBackground && image.opaque()) {
      std::vector alone{&drawing};
      pages.push_back(fillPage(alone, pageSteps));
    } else {
      sprites.push_back(&drawing);
    }
  }

  while (!sprites.empty()) {
    orderForPage(sprites);
    pages.push_back(fillTightly(sprites));
  }
  return pages;
}

}  // namespace rumika::baker
