#pragma once

#include <algorithm>

#include "platform/display/clip.hpp"
#include "platform/display/display.hpp"
#include "platform/display/timeline.hpp"

namespace rumika {

/// Visits the shown layers of a tree from the top down; drawing and touching both see the screen through it.
class TreeWalk {
 public:
  /// `Visitor::wants(layer)` says whether a layer is of interest, and `visitor.enters(placement)` whether it
  /// still is once placed. `visitor.visit(clip, layer, placement)` ends the walk by returning false.
  template <typename Visitor>
  static bool run(const Clip& clip, const Placement& placement, Visitor& visitor) {
    // Neighbouring layers mostly share their group, which is then placed once.
    int group = Layer::noGroup;
    Placement outer = placement;
    for (auto slot = clip.slots_.rbegin(); slot != clip.slots_.rend(); ++slot) {
      if (!slot->shown || !Visitor::wants(*slot->layer)) continue;
      // Many children stand on a blank frame, and placing them would be wasted.
      if (slot->child != nullptr && !showsAnything<Visitor>(*slot->child)) continue;
      if (std::exchange(group, slot->layer->group()) != slot->layer->group()) {
        outer = placeGroup(clip, group, placement);
      }
      Placement inner = slot->layer->place(outer, momentOf(clip, *slot));
      if (!visitor.enters(inner)) continue;
      if (slot->child == nullptr) {
        if (!visitor.visit(clip, *slot->layer, inner)) return false;
      } else {
        adjust(*slot->child, outer, inner, Visitor::showsPresses);
        if (!run(*slot->child, inner, visitor)) return false;
      }
    }
    return true;
  }

  static const std::string& textOf(const Clip& clip) { return clip.text_; }

 private:
  template <typename Visitor>
  static bool showsAnything(const Clip& clip) {
    return std::any_of(clip.slots_.begin(), clip.slots_.end(),
                       [](const Clip::Slot& slot) { return slot.shown && Visitor::wants(*slot.layer); });
  }

  static Moment momentOf(const Clip& clip, const Clip::Slot& slot) {
    const unsigned now = clip.display_->now();
    return {clip.frame_, static_cast<int>(std::min(now - slot.shownAt, 1U << 30)) + 1, now};
  }

  static Placement placeGroup(const Clip& clip, int group, const Placement& placement) {
    if (group == Layer::noGroup) return placement;
    const Clip::Slot& slot = clip.slots_[group];
    return slot.layer->place(placeGroup(clip, slot.layer->group(), placement), momentOf(clip, slot));
  }

  /// Adds what the child itself has to say about its place.
  static void adjust(const Clip& child, const Placement& outer, Placement& inner, bool showsPresses) {
    inner.transform.origin =
        inner.transform.origin + outer.transform.xAxis * child.x_ + outer.transform.yAxis * child.y_;
    if (showsPresses && child.held_ && child.timeline_.sinksWhenHeld()) {
      inner.transform = inner.transform * Transform{{0.94F, 0}, {0, 0.94F}};
      inner.tint = inner.tint * Colour{0.85F, 0.85F, 0.85F};
    }
  }
};

}  // namespace rumika
