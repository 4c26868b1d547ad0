/*
 * Turns the clip tree into a list of quads. The walk hands layers to the painter from the top
 * down, and the painter appends their quads until an opaque layer covers the whole game area. The
 * finished list is then reversed, since a draw list runs bottom first.
 */
#include <algorithm>

#include "platform/display/display.hpp"
#include "platform/display/quads.hpp"
#include "platform/display/tree_walk.hpp"

namespace rumika {
namespace {

/// Lists quads from the top down, so that it can stop at the first thing that hides all the rest.
class Painter {
 public:
  static constexpr bool showsPresses = true;

  explicit Painter(DrawList& list) : list_(list) {}

  static bool wants(const Layer& layer) {
    return !std::holds_alternative<Layer::Group>(layer.content()) &&
           !std::holds_alternative<Layer::TouchArea>(layer.content());
  }

  static bool enters(const Placement& placement) { return placement.alpha > 0; }

  bool visit(const Clip& clip, const Layer& layer, const Placement& placement) {
    const Rect painted = paint(clip, layer.content(), placement);
    return !(layer.isOpaque() && coversGame(painted, placement));
  }

 private:
  /// Returns the rectangle that a picture or a fill takes up.
  Rect paint(const Clip& clip, const Layer::Content& content, const Placement& placement) {
    if (const auto* pictures = std::get_if<Layer::Pictures>(&content)) {
      // Sprites are numbered like frames, from 1, and the last one holds: with 5 sprites, frame 8
      // still shows the fifth, at index 4. The list needs at least one entry.
      const std::size_t number = std::min<std::size_t>(clip.currentFrame(), pictures->sprites.size());
      const Sprite* sprite = pictures->sprites[number - 1];
      if (sprite == nullptr) return {};
      addSprite(list_, *sprite, placement);
      return sprite->bounds;
    }
    if (const auto* fill = std::get_if<Layer::Fill>(&content)) {
      addFill(list_, fill->area, placement);
      return fill->area;
    }
    if (const auto* panel = std::get_if<Layer::Panel>(&content)) {
      addPanel(list_, *panel->sprite, panel->area, placement);
    } else if (const auto* text = std::get_if<Layer::Text>(&content)) {
      write(text->words ? *text->words : TreeWalk::textOf(clip), text->style, placement);
    }
    return {};
  }

  void write(std::string_view words, const TextStyle& style, Placement placement) {
    addText(list_, words, style, placement);
    if (!style.shadow) return;
    // The shadow is listed after the words so that it lies beneath them once the list is reversed.
    // Its offset goes through the transform and so scales and turns with the text: size 20 gives
    // (1, 1.6) before that.
    placement.transform.origin = placement.transform({style.size * 0.05F, style.size * 0.08F});
    placement.tint = {0.1F, 0.06F, 0.08F};
    addText(list_, words, style, placement);
  }

  static bool coversGame(const Rect& painted, const Placement& placement) {
    const Transform& transform = placement.transform;
    // The bounds of a slanted rectangle reach beyond its edges, so they would claim corners that
    // it leaves bare. Only without slant do the bounds equal what is painted.
    const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    return upright && placement.alpha >= 1 && !placement.additive && placement.clip.contains(gameArea) &&
           transform.bounds(painted).contains(gameArea);
  }

  DrawList& list_;
};

}  // namespace

void drawTree(const Clip& root, DrawList& list) {
  list.clear();
  Painter painter(list);
  TreeWalk::run(root, {}, painter);
  std::reverse(list.begin(), list.end());
}

}  // namespace rumika
