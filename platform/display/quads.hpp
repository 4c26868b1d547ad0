#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/display/layer.hpp"

namespace rumika {

/// Appends a sprite, cut to the placement's clip rectangle, so that no back end needs a scissor.
void addSprite(DrawList& list, const Sprite& sprite, const Placement& placement);

/// Appends a sprite cut in nine: the corners keep their size, and the rest stretches to fill `area`.
void addPanel(DrawList& list, const Sprite& sprite, const Rect& area, const Placement& placement);

void addFill(DrawList& list, const Rect& area, const Placement& placement);

void addText(DrawList& list, std::string_view text, const TextStyle& style, const Placement& placement);

}  // namespace rumika
