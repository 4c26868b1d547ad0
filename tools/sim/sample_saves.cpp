/*
 * Builds the text of a plausible save and then damages such a text at random. advancedSave writes
 * one "key = values" line per field, with draws kept to bounds chosen for that field, and mutated
 * runs randomly picked entries of a table of edits over the result. Both draw from the caller's
 * Random, so the order of the draws decides the text, and reordering them changes what a given
 * seed yields.
 */
#include "tools/sim/sample_saves.hpp"

#include <algorithm>
#include <limits>

#include "core/progress_record.hpp"

namespace rumika::sim {
namespace {

constexpr std::string_view digits = "0123456789";

// clang-format off
constexpr std::string_view oddValues[]{
    "0", "1", "-1", "3", "4", "5", "16", "17", "99", "100", "109", "110", "111", "999", "3001", "3100", "6100",
    "2147483647", "2147483648", "-2147483648", "99999999999999999999", "1.5", "1e9", "+7", "0x10", "NaN", "?",
    "", "=", "\n", "\r\n", "\xef\xbb\xbf", "５"};
// clang-format on

std::size_t placeIn(const std::string& text, Random& random) {
  // The end of the text counts as a place too, so an insertion can append and an empty text still
  // has place 0.
  return random.index(static_cast<int>(text.size()) + 1);
}

/// The start and length of some line, with its end.
std::pair<std::size_t, std::size_t> lineOf(const std::string& text, Random& random) {
  // With no line break before the place, npos + 1 wraps to 0, the start of the text. In "a\nbc\n",
  // place 3 finds the break at 1, so the line starts at 2 and has length 3, its own break
  // included.
  const std::size_t start = text.rfind('\n', placeIn(text, random)) + 1;
  return {start, text.find('\n', start) - start + 1};
}

/// Starts from a line, or the long lists would take nearly all the edits.
void replaceNumber(std::string& text, Random& random) {
  std::size_t from = 0;
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  for (int line = random.index(lines); line > 0; --line) from = text.find('\n', from) + 1;
  // Skipping up to 31 characters lets later entries of a long list be hit too. The search may run
  // on into a following line, or find nothing near the end of the text.
  const std::size_t start = text.find_first_of(digits, from + random.index(32));
  if (start == std::string::npos) return;
  // If the digits run to the end of the text, the huge length is clipped by replace.
  text.replace(start, text.find_first_not_of(digits, start) - start,
               oddValues[random.index(std::size(oddValues))]);
}

using Mutation = void (*)(std::string&, Random&);

// One entry is drawn evenly per edit, so listing replaceNumber three times gives it 3 chances in
// 10.
constexpr Mutation mutations[]{
    replaceNumber,
    replaceNumber,
    replaceNumber,
    [](std::string& text, Random& random) {
      if (text.empty()) return;
      char& byte = text[random.index(static_cast<int>(text.size()))];
      // The shift binds tighter than the xor, so exactly one bit flips.
      byte = static_cast<char>(byte ^ 1 << random.index(8));
    },
    [](std::string& text, Random& random) {
      const std::size_t place = placeIn(text, random);
      for (int bytes = random.roll(8); bytes > 0; --bytes) {
        // The place stays valid because the text only grows.
        text.insert(place, 1, static_cast<char>(random.index(256)));
      }
    },
    [](std::string& text, Random& random) {
      const std::size_t place = placeIn(text, random);
      text.erase(place, random.roll(40));
    },
    [](std::string& text, Random& random) { text.resize(placeIn(text, random)); },
    [](std::string& text, Random& random) {
      const auto [start, length] = lineOf(text, random);
      text.erase(start, length);
    },
    [](std::string& text, Random& random) {
      const auto [start, length] = lineOf(text, random);
      text.insert(placeIn(text, random), text.substr(start, length));
    },
    [](std::string& text, Random& random) {
      // Without a further line break, find gives npos and the minimum turns that into the end of
      // the text.
      const std::size_t end = std::min(text.find('\n', placeIn(text, random)), text.size());
      for (int entries = random.roll(60); entries > 0; --entries) text.insert(end, " 3");
    },
};

}  // namespace

std::string advancedSave(Random& random) {
  std::string text = "savedflag = 1\n";
  // Calls value anew for each entry, so the entries of a list differ.
  const auto add = [&](std::string_view key, std::size_t entries, auto value) {
    text.append(key).append(" =");
    for (; entries > 0; --entries) text.append(" ").append(std::to_string(value()));
    text += '\n';
  };
  const auto upTo = [&](int highest) { return [&random, highest] { return random.index(highest + 1); }; };
  const auto count = [&](int usual) {
    return [&random, usual] {
      // Stays within the top three values of int, where adding even a little more would overflow.
      return random.oneIn(40) ? std::numeric_limits<int>::max() - random.index(3) : random.index(usual);
    };
  };
  const auto bought = [&](Upgrade ware) {
    return [&random, ware] {
      // Lands on a step that purchases can reach: start 10, step 5 and cap 20 give 10, 15 or 20.
      return ware.start + ware.step * random.index((ware.cap - ware.start) / ware.step + 1);
    };
  };

  // Serves only for the lengths of its arrays, so the lists keep in step with the record.
  const ProgressRecord record;
  add("ruaLV", 1, upTo(random.oneIn(5) ? 3 : maxLevel));
  add("ZUKcount", 1, count(20'000));
  add("EXPcount", 1, count(500));
  add("ruamaxHP", 1, bought(hitPointUpgrade));
  add("ruastartSKILLP", 1, bought(skillPointUpgrade));
  add("storyclearcount", 1, upTo(storyStageCount));
  add("yakuflag_rirekiarray", record.yakuflag_rirekiarray.size(), count(30));
  add("RUAALLskillcount", record.RUAALLskillcount.size(), count(60));
  add("RUAALLskillselected", record.RUAALLskillselected.size(), upTo(3));
  add("PAIcomparray", record.PAIcomparray.size(), count(5));
  add("wincountarray", record.wincountarray.size(), count(20));
  add("losecountarray", record.losecountarray.size(), count(20));
  add("BATTLEcountarray", record.BATTLEcountarray.size(), count(40));
  add("haveGACHAarray", record.haveGACHAarray.size(), upTo(3));
  return text;
}

std::string mutated(std::string text, Random& random) {
  // The edits pile up, since each works on the text that the one before it left.
  for (int edits = random.roll(6); edits > 0; --edits) {
    mutations[random.index(std::size(mutations))](text, random);
  }
  return text;
}

}  // namespace rumika::sim
