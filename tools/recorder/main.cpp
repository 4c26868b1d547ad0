// Has the simulator's player make a newcomer's first two visits, and prints them as JSON for the browser test
// to repeat: through the tutorial to the main page, and then to the main page again.

#include <cstdlib>
#include <iostream>
#include <utility>

#include "tools/sim/player.hpp"

namespace rumika::sim {
namespace {

constexpr std::uint64_t seed = 1;

/// Prints the game's seed, the touches, the last tick and the save record that the visit leaves.
void recordVisit(Handset& phone, Player& player) {
  static constexpr const char* moveNames[] = {"down", "move", "up"};
  const Display& display = phone.table().game.display;
  phone.table().onTouch = [&, separator = ""](FingerMove move, Point place) mutable {
    std::cout << std::exchange(separator, ",\n") << R"({"tick": )" << display.now() << R"(, "move": ")"
              << moveNames[static_cast<int>(move)] << R"(", "place": [)" << place.x << ", " << place.y
              << "]}";
  };

  std::cout << R"({"seed": )" << phone.setup().seed << R"(, "touches": [)";
  while (phone.root().ruaLV == 0) player.step(nextErrand(phone.root()));
  player.reachMainPage();
  phone.tick(ticksPerSecond);

  std::cout << R"(], "end": )" << display.now() << R"(, "save": ")";
  for (const char c : phone.table().platform.storage.text) {
    std::cout << (c == '\n' ? "\\n" : std::string(1, c));
  }
  std::cout << "\"}";
}

void recordVisits() {
  Handset phone(seed);
  Player player(phone, seed, {});
  std::cout << '[';
  phone.install({});
  recordVisit(phone, player);
  std::cout << ",\n";
  phone.restart();
  recordVisit(phone, player);
  std::cout << "]\n";
}

}  // namespace
}  // namespace rumika::sim

int main() {
  try {
    rumika::sim::recordVisits();
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    std::cerr << "rumika_recorder: " << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}
