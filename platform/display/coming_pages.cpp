#include "platform/display/coming_pages.hpp"

#include <algorithm>

#include "platform/display/atlas.hpp"
#include "platform/display/timeline.hpp"

namespace rumika {
namespace {

/// Frames apart at which a layer is looked for: a layer shown for less is rare, and is drawn in time anyway.
constexpr int sampleStep = 6;

bool presentWithin(const Layer& layer, int first, int last) {
  if (!layer.dependsOnFrame()) return true;
  for (int frame = first; frame < last; frame += sampleStep) {
    if (layer.presentOn(frame)) return true;
  }
  return layer.presentOn(last);
}

/// The pages of the text font, which any text field may draw from.
const std::vector<int>& fontPages() {
  static const std::vector<int> pages = [] {
    std::vector<int> found;
    for (const Glyph& glyph : atlas::glyphs()) {
      if (std::find(found.begin(), found.end(), glyph.sprite.page) == found.end()) {
        found.push_back(glyph.sprite.page);
      }
    }
    return found;
  }();
  return pages;
}

}  // namespace

void ComingPages::clear() {
  for (const int page : pages_) marked_[static_cast<std::size_t>(page)] = false;
  pages_.clear();
}

void ComingPages::mark(int page) {
  if (marked_.empty()) marked_.resize(atlas::pages().size());
  if (marked_[static_cast<std::size_t>(page)]) return;
  marked_[static_cast<std::size_t>(page)] = true;
  pages_.push_back(page);
}

void ComingPages::markTimeline(const Timeline& timeline, int first, int last, int present) {
  first = std::clamp(first, 1, timeline.length());
  // One that never plays shows only the frame that it is moved to.
  last = timeline.plays() ? std::clamp(last, first, timeline.length()) : first;
  for (const Layer& layer : timeline.layers()) {
    if (!presentWithin(layer, first, last)) continue;
    const Layer::Content& content = layer.content();
    if (const auto* pictures = std::get_if<Layer::Pictures>(&content)) {
      for (const Sprite* sprite : pictures->sprites) {
        if (sprite != nullptr) mark(sprite->page);  // Null is a blank frame.
      }
    } else if (const auto* panel = std::get_if<Layer::Panel>(&content)) {
      mark(panel->sprite->page);
    } else if (std::holds_alternative<Layer::Text>(content)) {
      for (const int page : fontPages()) mark(page);
    } else if (const auto* child = std::get_if<Layer::Child>(&content)) {
      if (present != 0 && layer.presentOn(present)) continue;
      const Timeline& inner = *child->timeline;
      markTimeline(inner, inner.firstFrame(), inner.firstFrame() + last - first);
    }
  }
}

}  // namespace rumika
