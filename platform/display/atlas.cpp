#include "platform/display/atlas.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rumika::atlas {
namespace {

template <typename Entry, typename Key>
const Entry* find(std::span<const Entry> entries, Key Entry::*key, Key wanted) {
  const auto found = std::partition_point(entries.begin(), entries.end(),
                                          [&](const Entry& entry) { return entry.*key < wanted; });
  return found != entries.end() && (*found).*key == wanted ? &*found : nullptr;
}

/// Every character of every text on the screen is looked up on every frame, so those of the Basic
/// Multilingual Plane, which holds all that the game writes, are found straight by their code.
class GlyphIndex {
 public:
  static constexpr char32_t end = 0x10000;

  GlyphIndex() {
    for (std::size_t place = 0; place < glyphs_.size() && glyphs_[place].code < end; ++place) {
      places_[glyphs_[place].code] = static_cast<std::uint16_t>(place + 1);
    }
  }

  /// Only for a code below `end`.
  const Glyph* find(char32_t code) const {
    const std::size_t place = places_[code];
    return place == 0 ? nullptr : &glyphs_[place - 1];
  }

 private:
  std::span<const Glyph> glyphs_ = glyphs();
  /// One past the glyph's place in `glyphs_`, or 0 for none. The font has some hundreds of glyphs, and
  /// could not have more than `end` here.
  std::array<std::uint16_t, end> places_{};
};

}  // namespace

const Picture* findPicture(std::string_view name) {
  return find(pictures(), &Picture::name, name);
}

const Glyph* findGlyph(char32_t code) {
  static const GlyphIndex index;
  return code < GlyphIndex::end ? index.find(code) : find(glyphs(), &Glyph::code, code);
}

}  // namespace rumika::atlas
