#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "tools/baker/image.hpp"

namespace rumika::baker {

/// Throws unless each family in a CSS list is one of the game's fonts, and installed.
void requireFamilies(std::string_view cssList);

/// Throws unless each character of `text` is in one of the game's fonts.
void requireGlyphs(std::string_view text);

/// The characters beyond ASCII in a C++ source, less its comments: those of its string literals.
std::set<char32_t> literalCharacters(std::string_view source);

/// Draws characters in the font of the text fields.
std::vector<Drawing> drawGlyphs(const std::set<char32_t>& codes);

}  // namespace rumika::baker
