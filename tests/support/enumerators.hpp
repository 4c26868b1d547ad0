#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace rumika {

/// Empty for a value that has no name: the compiler then writes it as a cast, such as "(rumika::BgmCue)1".
template <auto value>
std::string enumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("value = "));
  text = text.substr(0, text.find_first_of(";]"));
  return text.find('(') == std::string_view::npos ? std::string(text.substr(text.rfind(':') + 1)) : "";
}

/// The names of the enumerators from 0 to 99 by their values, so that a test cannot miss a new one.
template <typename Enum>
std::map<int, std::string> enumerators() {
  std::map<int, std::string> names;
  [&]<int... value>(std::integer_sequence<int, value...>) {
    (names.emplace(value, enumeratorName<static_cast<Enum>(value)>()), ...);
  }
  (std::make_integer_sequence<int, 100>());
  std::erase_if(names, [](const auto& entry) { return entry.second.empty(); });
  return names;
}

}  // namespace rumika
