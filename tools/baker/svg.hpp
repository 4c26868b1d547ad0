#pragma once

#include <string>
#include <vector>

#include "tools/baker/image.hpp"

namespace rumika::baker {

/// Draws the pictures of an SVG text, and throws if any would come out wrong.
///
/// A plain file is the one picture `name`, whose origin is the (0, 0) of its user space. In a file of the
/// class "sheet", each `<g id="x" transform="translate(cx cy)">` directly under the root is the picture
/// `name/x`, whose origin is that translation.
std::vector<Drawing> drawSvg(const std::string& name, const std::string& text, float pixelsPerUnit = 2);

}  // namespace rumika::baker
