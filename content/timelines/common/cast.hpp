#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rumika::timelines {

/// The names under which the pictures of opponents 0 to 4 are kept.
inline constexpr std::array<std::string_view, 5> opponentNames{"bokujin", "yumcha", "saru", "syumai",
                                                               "ramow"};

/// The name of an opponent's "icon" or "bust".
inline std::string portraitOf(int opponent, std::string_view kind) {
  return "portraits/" + std::string(opponentNames.at(opponent)) + '/' + std::string(kind);
}

}  // namespace rumika::timelines
