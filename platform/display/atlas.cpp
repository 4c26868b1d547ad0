#include "platform/display/atlas.hpp"

#include <algorithm>

namespace rumika::atlas {
namespace {

template <typename Entry, typename Key>
const Entry* find(std::span<const Entry> entries, Key Entry::*key, Key wanted) {
  const auto found = std::partition_point(entries.begin(), entries.end(),
                                          [&](const Entry& entry) { return entry.*key < wanted; });
  return found != entries.end() && (*found).*key == wanted ? &*found : nullptr;
}

}  // namespace

const Picture* findPicture(std::string_view name) {
  return find(pictures(), &Picture::name, name);
}

const Glyph* findGlyph(char32_t code) {
  return find(glyphs(), &Glyph::code, code);
}

}  // namespace rumika::atlas
