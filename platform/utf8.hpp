#pragma once

#include <string_view>

namespace rumika::utf8 {

/// Takes the first character off `text`, which must not be empty.
constexpr char32_t takeFirst(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t size = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  const std::string_view bytes = text.substr(0, size);
  text.remove_prefix(bytes.size());

  char32_t code = size == 1 ? lead : lead & (0x7fU >> size);
  for (const char next : bytes.substr(1)) code = code << 6 | (static_cast<unsigned char>(next) & 0x3fU);
  return code;
}

/// The number of characters in `text`.
constexpr int length(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) takeFirst(text);
  return count;
}

/// The first `count` characters of `text`.
constexpr std::string_view prefix(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) takeFirst(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace rumika::utf8
