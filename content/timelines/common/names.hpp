#pragma once

#include <string>
#include <string_view>

namespace rumika::timelines {

/// The name of a numbered child or picture, from an index that starts at 0.
inline std::string numbered(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index + 1);
}

/// The name of the picture of the tile with this code.
inline std::string tilePicture(int code) {
  return "common/tiles/" + std::to_string(code);
}

}  // namespace rumika::timelines
