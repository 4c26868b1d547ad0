#include "tools/sim/planner.hpp"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "tools/sim/hand_span.hpp"

namespace rumika::sim {
namespace {

constexpr int side = GameRoot::stageSide;
constexpr int unseen = -1;

/// The hand and the stage after some picks.
struct Line {
  TileCounts concealed;
  /// For each cell, the one on which its tile lies now, or `unseen`.
  std::array<int, GameRoot::stageCells> origins;
  std::uint32_t taken = 0;  ///< A bit for each of those that has been picked.
  const Chain* first = nullptr;
};

/// A pick that could follow a line.
struct Branch {
  int span;
  int dora;
  std::uint32_t taken;
  const Line* line;
  const Chain* chain;

  /// Different ways to the same tiles rank alike, and so end up side by side.
  auto rank() const { return std::tuple(span, -dora, taken * 2654435761U); }
};

Line startOf(const Position& position) {
  Line line{position.concealed};
  for (int cell = 0; cell < GameRoot::stageCells; ++cell) {
    line.origins[cell] = isTile(position.stage[cell]) ? cell : unseen;
  }
  return line;
}

void addBranches(const Position& position, const Line& line, int quota, std::vector<Branch>& branches) {
  TileCounts tiles = line.concealed;
  const auto isUnseen = [&](int cell) { return line.origins[cell] == unseen; };
  for (const Chain& chain : chainsOf(quota)) {
    if (std::any_of(chain.begin(), chain.end(), isUnseen)) continue;
    std::uint32_t taken = line.taken;
    for (const int cell : chain) {
      ++tiles[position.stage[line.origins[cell]]];
      taken |= 1U << line.origins[cell];
    }
    const int span = handSpan(tiles, position.melds.furocount);
    // A hand beyond hope still has to make its next pick, but is not followed further.
    if (span <= winningSpan || line.first == nullptr) {
      branches.push_back({span, tiles[position.table.doranum[0]], taken, &line, &chain});
    }
    for (const int cell : chain) --tiles[position.stage[line.origins[cell]]];
  }
}

Line follow(const Position& position, const Branch& branch) {
  Line line = *branch.line;
  line.taken = branch.taken;
  if (line.first == nullptr) line.first = branch.chain;
  Chain cells = *branch.chain;
  std::sort(cells.begin(), cells.end());
  for (int cell : cells) {
    ++line.concealed[position.stage[line.origins[cell]]];
    for (; cell >= side; cell -= side) line.origins[cell] = line.origins[cell - side];
    line.origins[cell] = unseen;
  }
  return line;
}

/// The best lines that are one pick longer, the very best first.
std::vector<Line> deepen(const Position& position, const std::vector<Line>& lines, int quota, int breadth) {
  std::vector<Branch> branches;
  for (const Line& line : lines) addBranches(position, line, quota, branches);
  std::stable_sort(branches.begin(), branches.end(),
                   [](const Branch& a, const Branch& b) { return a.rank() < b.rank(); });

  std::vector<Line> deeper;
  for (const Branch& branch : branches) {
    if (std::ssize(deeper) == breadth) break;
    if (deeper.empty() || deeper.back().taken != branch.taken) deeper.push_back(follow(position, branch));
  }
  return deeper;
}

Plan planFor(const Line& line) {
  return {line.first == nullptr ? Chain() : *line.first};
}

}  // namespace

Plan planHand(const Position& position, int breadth) {
  std::vector<Line> lines{startOf(position)};
  for (const int quota : position.quotas) {
    std::vector<Line> deeper = deepen(position, lines, quota, breadth);
    if (deeper.empty()) return planFor(lines.front());
    lines = std::move(deeper);
  }

  Plan best = planFor(lines.front());
  for (const Line& line : lines) {
    if (handSpan(line.concealed, position.melds.furocount) > winningSpan) break;
    const int worth = position.worth(line.concealed);
    if (!best.ready || worth > best.worth) best = {planFor(line).chain, true, worth};
  }
  return best;
}

Chain hoardingChain(const Position& position) {
  Chain best;
  int mostMatches = -1;
  for (const Chain& chain : chainsOf(position.quotas.front())) {
    if (!std::all_of(chain.begin(), chain.end(), [&](int cell) { return isTile(position.stage[cell]); })) {
      continue;
    }
    TileCounts held = position.concealed;
    int matches = 0;
    for (const int cell : chain) {
      const TileCode code = position.stage[cell];
      matches += 2 * (held[code]++ + position.melded[code]);
      matches += static_cast<int>(std::count(position.stage.begin(), position.stage.end(), code));
    }
    if (matches > mostMatches) std::tie(mostMatches, best) = std::pair(matches, chain);
  }
  return best;
}

}  // namespace rumika::sim
