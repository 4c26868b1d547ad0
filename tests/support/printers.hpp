#pragma once

#include <ostream>

#include "rules/yaku.hpp"
#include "tests/support/enumerators.hpp"

/// How a failing test shows the titles and yaku that it compares: by their names, not their numbers.
namespace rumika {

template <typename Enum>
void printName(Enum value, std::ostream* out) {
  static const std::map<int, std::string> names = enumerators<Enum>();
  const auto name = names.find(numberOf(value));
  if (name == names.end()) {
    *out << "(unnamed " << numberOf(value) << ')';
  } else {
    *out << name->second;
  }
}

inline void PrintTo(WinTitle title, std::ostream* out) {
  printName(title, out);
}

inline void PrintTo(Yaku yaku, std::ostream* out) {
  printName(yaku, out);
}

/// The yaku that are set, as "{riichi, pinfu}"; a count other than 1 follows its name, as "haitei x3".
inline void PrintTo(const YakuFlags& flags, std::ostream* out) {
  *out << '{';
  const char* separator = "";
  for (int yaku = 0; yaku < yakuCount; ++yaku) {
    if (flags[yaku] == 0) continue;
    *out << separator;
    printName(static_cast<Yaku>(yaku), out);
    if (flags[yaku] != 1) *out << " x" << flags[yaku];
    separator = ", ";
  }
  *out << '}';
}

}  // namespace rumika
