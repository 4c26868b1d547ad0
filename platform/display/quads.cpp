/*
 * Turns placed sprites, panels, fills and text into textured quads at the end of a draw list.
 * Panels, fills and glyphs are all made into sprites and pass through the inner `addSprite`, which
 * maps the corners, drops what can't be seen and cuts what crosses the clip rectangle. Colour is
 * worked out once per call and shared by all the quads of a panel or text.
 */
#include "platform/display/quads.hpp"

#include "platform/utf8.hpp"

namespace rumika {
namespace {

// The colour levels are already multiplied by alpha: a full red at alpha 0.5 gives 128. An
// additive placement gets a fourth level of 0, so a premultiplied blend adds its colour without
// dimming the ground. Only the tint is clamped here, so the placement's alpha must already lie
// between 0 and 1.
std::array<std::uint8_t, 4> premultiplied(const Placement& placement) {
  const auto level = [&](float part) {
    // NOLINTNEXTLINE(*-incorrect-roundings): it is never negative, and this is quicker than lround.
    return static_cast<std::uint8_t>(std::clamp(part, 0.0F, 1.0F) * placement.alpha * 255 + 0.5F);
  };
  const Colour tint = placement.tint;
  return {level(tint.red), level(tint.green), level(tint.blue), level(placement.additive ? 0 : 1)};
}

/// What is left of a quad while it is being cut; each of the four cuts adds one corner at most.
struct Polygon {
  std::array<Vertex, 8> corners;
  std::size_t size = 0;

  /// Keeps the part where `side` × (coordinate - `edge`) is not negative.
  Polygon cut(float Point::*coordinate, float edge, float side) const {
    Polygon kept;
    const auto keep = [&](const Vertex& corner) {
      if (kept.size < kept.corners.size()) kept.corners[kept.size++] = corner;
    };
    // Walks round the outline, keeping each corner on the inner side and adding a point where an
    // edge crosses the line. For edge 0 and side 1, going from x = -2 to x = 6 gives t = -2 / -8 =
    // 0.25, which lands on x = 0. The source moves by the same t, so the picture is cut and not
    // squeezed.
    for (std::size_t index = 0; index < size; ++index) {
      const Vertex& from = corners[index];
      const Vertex& to = corners[index + 1 < size ? index + 1 : 0];
      const float fromDepth = side * (from.position.*coordinate - edge);
      const float toDepth = side * (to.position.*coordinate - edge);
      if (fromDepth >= 0) keep(from);
      // A corner exactly on the line gives a product of 0 and is not added twice; the strict test
      // also keeps the divisor below from being 0.
      if (fromDepth * toDepth < 0) {
        const float t = fromDepth / (fromDepth - toDepth);
        keep(
            {from.position + (to.position - from.position) * t, from.source + (to.source - from.source) * t});
      }
    }
    return kept;
  }
};

void addClipped(DrawList& list, Quad quad, const Rect& clip) {
  const auto [a, b, c, d] = quad.corners;
  const Polygon left = Polygon{{a, b, c, d}, 4}
                           .cut(&Point::x, clip.x, 1)
                           .cut(&Point::x, clip.right(), -1)
                           .cut(&Point::y, clip.y, 1)
                           .cut(&Point::y, clip.bottom(), -1);
  // Fans out from corner 0, which works because a cut parallelogram stays convex. Six corners give
  // quads 0-1-2-3 and 0-3-4-5; with five, the second is 0-3-4-4, a triangle with its last corner
  // repeated. Fewer than three corners give nothing.
  for (std::size_t index = 1; index + 1 < left.size; index += 2) {
    quad.corners = {left.corners[0], left.corners[index], left.corners[index + 1],
                    left.corners[std::min(index + 2, left.size - 1)]};
    list.push_back(quad);
  }
}

/// A sprite in the colour `rgba`; a text or a panel works that out once for all its sprites.
void addSprite(DrawList& list, const Sprite& sprite, const Transform& transform, const Rect& clip,
               std::array<std::uint8_t, 4> rgba) {
  const Rect reach = transform.bounds(sprite.bounds);
  const Rect visible = reach.intersection(clip);
  if (visible.width <= 0 || visible.height <= 0) return;

  const Rect& bounds = sprite.bounds;
  const Rect& source = sprite.source;
  const auto corner = [&](float x, float y, float u, float v) { return Vertex{transform({x, y}), {u, v}}; };
  // The corners must run round the outline, because the cutting and the fan both take neighbours
  // in the array as joined by an edge.
  const Quad quad{{corner(bounds.x, bounds.y, source.x, source.y),
                   corner(bounds.right(), bounds.y, source.right(), source.y),
                   corner(bounds.right(), bounds.bottom(), source.right(), source.bottom()),
                   corner(bounds.x, bounds.bottom(), source.x, source.bottom())},
                  rgba,
                  sprite.page};
  if (clip.contains(reach)) [[likely]] {
    list.push_back(quad);
  } else {
    addClipped(list, quad, clip);
  }
}

}  // namespace

void addSprite(DrawList& list, const Sprite& sprite, const Placement& placement) {
  addSprite(list, sprite, placement.transform, placement.clip, premultiplied(placement));
}

void addPanel(DrawList& list, const Sprite& sprite, const Rect& area, const Placement& placement) {
  const float corner = 0.375F * std::min(sprite.bounds.width, sprite.bounds.height);
  // Corners shrink when the area is too small for two of them. A sprite of 64 by 40 has corners of
  // 15, but in an area 20 high they are drawn at 10, and the middle row, now of no height, is
  // dropped by `addSprite`.
  const float drawnCorner = std::min({corner, area.width / 2, area.height / 2});
  const auto cuts = [](float start, float size, float margin) {
    return std::array{start, start + margin, start + size - margin, start + size};
  };
  const Rect& source = sprite.source;
  const std::array<std::uint8_t, 4> rgba = premultiplied(placement);
  const auto x = cuts(area.x, area.width, drawnCorner);
  const auto y = cuts(area.y, area.height, drawnCorner);
  // The source is cut at the full corner, converted to source units, so a shrunken corner still
  // shows its whole picture.
  const auto u = cuts(source.x, source.width, source.width * corner / sprite.bounds.width);
  const auto v = cuts(source.y, source.height, source.height * corner / sprite.bounds.height);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& across, const auto& down) {
        return Rect{across[column], down[row], across[column + 1] - across[column],
                    down[row + 1] - down[row]};
      };
      addSprite(list, {sprite.page, cell(x, y), cell(u, v)}, placement.transform, placement.clip, rgba);
    }
  }
}

void addFill(DrawList& list, const Rect& area, const Placement& placement) {
  static const Sprite& white = atlas::findPicture("common/white")->sprite;
  const Point middle = white.source.centre();
  // A source of no size makes all corners sample the middle of the white picture, so its edges
  // can't bleed into the fill.
  addSprite(list, {white.page, area, {middle.x, middle.y, 0, 0}}, placement);
}

void addText(DrawList& list, std::string_view text, const TextStyle& style, const Placement& placement) {
  Placement inked = placement;
  inked.tint = placement.tint * style.colour;
  const std::array<std::uint8_t, 4> rgba = premultiplied(inked);
  // Gives 0, 0.5 or 1 of a line's width, and so depends on the order of `Align`.
  const float overhang = 0.5F * static_cast<float>(style.align);
  // The glyphs share their axes, and only the origin moves along the lines.
  Transform transform = placement.transform * Transform{{style.size, 0}, {0, style.size}};
  for (Point pen; !text.empty(); pen.y += style.leading) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line has no newline to remove, so the count is held to what is left.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    for (pen.x = overhang > 0 ? -overhang * textWidth(line) : 0; !line.empty();) {
      const Glyph& glyph = glyphOf(utf8::takeFirst(line));
      transform.origin = placement.transform(pen * style.size);
      addSprite(list, glyph.sprite, transform, placement.clip, rgba);
      pen.x += glyph.advance;
    }
  }
}

}  // namespace rumika
