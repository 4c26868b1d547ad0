/*
 * Reads the saved text into a map of named int lists when the store is built, and writes the whole
 * map back on flush. In between, get and set touch memory alone, so a change that is never flushed
 * is lost. A damaged text is set aside in the constructor, before a flush can replace it, and its
 * readable entries stay in use.
 */
#include "platform/services/store.hpp"

#include <algorithm>
#include <charconv>

namespace rumika {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr std::string_view unreadable = "?";

/// Takes the text up to the next of `separators` off the front of `text`, skipping those that lead.
std::string_view take(std::string_view& text, std::string_view separators) {
  // With only separators left the search gives npos, which the min cuts to the full length, so
  // both `text` and the result end up empty.
  text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
  const std::string_view taken = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(taken.size());
  return taken;
}

std::optional<int> toInt(std::string_view word) {
  int value = 0;
  const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // `12x` parses as 12 but stops at the x, and a number beyond int sets the error, so both are
  // tested.
  return error == std::errc{} && stop == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

bool isKey(std::string_view word) {
  return std::all_of(word.begin(), word.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; });
}

}  // namespace

Store::Store(Storage& storage) : storage_(storage) {
  const std::string text = storage.read();
  // Flush ends each line with a newline, so a text without one was cut short: its last `12` may
  // have been `123`.
  damaged_ = !text.empty() && text.back() != '\n';
  for (std::string_view rest = text; !rest.empty();) {
    if (!readLine(take(rest, "\n"))) damaged_ = true;
  }
  if (damaged_) storage.setAside(text);
}

bool Store::readLine(std::string_view line) {
  const std::string_view key = take(line, blanks);
  if (key.empty()) return true;
  if (!isKey(key) || take(line, blanks) != "=") return false;

  Values values;
  bool whole = true;
  for (std::string_view word = take(line, blanks); !word.empty(); word = take(line, blanks)) {
    // A bad word still takes a place, so `3 x 1` keeps its 1 at index 2. A `?` is such a place as
    // flush wrote it, not new damage.
    values.push_back(toInt(word));
    whole = whole && (values.back() || word == unreadable);
  }
  // A repeated key keeps its first line and counts as damage.
  return values_.emplace(key, std::move(values)).second && whole;
}

Store::Values Store::get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? Values{} : found->second;
}

void Store::set(std::string_view key, std::span<const int> values) {
  values_[std::string(key)].assign(values.begin(), values.end());
}

void Store::flush() {
  std::string text;
  for (const auto& [key, values] : values_) {
    text.append(key).append(" =");
    for (const auto& value : values) text.append(" ").append(value ? std::to_string(*value) : unreadable);
    text += '\n';
  }
  storage_.write(text);
}

}  // namespace rumika
