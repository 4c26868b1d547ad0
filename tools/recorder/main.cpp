// Has the simulator's player make a newcomer's first two visits, and prints them as JSON for the browser test
// to repeat: through the tutorial to the main page, and then to the main page again. With `route`, it prints
// instead the page benchmark's route from a save with the story cleared: the whole intro, the main menu, the
// free-battle page, the tutorial's battle to its end, the chapter page and the whole movie, back to the
// title, with the tick at which each screen change is asked for. With `first-pages`, it prints the atlas
// pages of the app's first picture, one file a line, which the phone's page fetches while the game is built.

#include <cstdlib>
#include <iostream>
#include <set>
#include <string_view>
#include <utility>

#include "platform/display/atlas.hpp"
#include "tools/play/app_table.hpp"
#include "tools/play/story_steps.hpp"
#include "tools/sim/player.hpp"

namespace rumika::sim {
namespace {

constexpr std::uint64_t seed = 1;

/// Prints each touch as it is made, as an element of a JSON list.
void printTouches(Handset& phone) {
  static constexpr const char* moveNames[] = {"down", "move", "up"};
  const Display& display = phone.table().game.display;
  phone.table().onTouch = [&, separator = ""](FingerMove move, Point place) mutable {
    std::cout << std::exchange(separator, ",\n") << R"({"tick": )" << display.now() << R"(, "move": ")"
              << moveNames[static_cast<int>(move)] << R"(", "place": [)" << place.x << ", " << place.y
              << "]}";
  };
}

void printSave(Handset& phone) {
  std::cout << R"(, "save": ")";
  for (const char c : phone.table().platform.storage.text) {
    std::cout << (c == '\n' ? "\\n" : std::string(1, c));
  }
  std::cout << '"';
}

/// Prints the game's seed, the touches, the last tick and the save record that the visit leaves.
void recordVisit(Handset& phone, Player& player) {
  printTouches(phone);
  std::cout << R"({"seed": )" << phone.setup().seed << R"(, "touches": [)";
  while (phone.root().ruaLV == 0) player.step(nextErrand(phone.root()));
  player.reachMainPage();
  phone.tick(ticksPerSecond);
  std::cout << R"(], "end": )" << phone.table().game.display.now();
  printSave(phone);
  std::cout << '}';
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

void recordRoute() {
  Handset phone(seed);
  Player player(phone, seed, {});
  phone.install(play::storyCleared());
  const std::string save = phone.table().platform.storage.text;
  Table& table = phone.table();
  OpeningHolder& holder = table.root.OP;
  MenuBasicPanel& menu = holder.menubasic;
  const Display& display = table.game.display;

  std::string changes;
  const auto change = [&](std::string_view name, Clip& control) {
    table.tickUntil([&] { return table.canTouch(control); });
    table.tick(ticksPerSecond);  // Lets the screen play a while, as a player would look at it.
    changes += (changes.empty() ? "" : ", ") + std::string(R"({"name": ")").append(name) + R"(", "tick": )" +
               std::to_string(display.now()) + '}';
    phone.tap(control);
  };

  // The house advert that follows a battle covers the app, and the game stands beneath it until it is closed.
  std::int64_t lastTouch = 0;
  std::int64_t advertAt = 0;
  printTouches(phone);
  const auto print = std::move(table.onTouch);
  table.onTouch = [&](FingerMove move, Point place) {
    if (advertAt == 0 && !table.platform.videoAds.shown.empty()) advertAt = lastTouch;
    lastTouch = display.now();
    print(move, place);
  };
  std::cout << R"({"seed": )" << phone.setup().seed << R"(, "touches": [)";
  change("the title's start to the main menu", holder.openingA.GSbtn);
  change("the free-battle page", menu.mainPage.Abtn);
  table.tickUntil([&] { return table.canTouch(menu.freeBattlePage.tutorialbtn); });
  phone.tap(menu.freeBattlePage.tutorialbtn);
  change("the tutorial's battle to its end", menu.freeBattlePage.Storybtn);
  player.reachMainPage();
  change("the chapter page", menu.mainPage.Bbtn);
  change("the movie, back to the title", menu.chapterSelectPage.s5btn);
  table.tickUntil([&] { return table.canTouch(holder.openingA.GSbtn); }, 20000);
  phone.tick(ticksPerSecond);
  std::cout << R"(], "end": )" << display.now() << R"(, "advertAt": )" << advertAt << R"(, "changes": [)"
            << changes << ']';
  printSave(phone);
  std::cout << R"(, "startSave": ")";
  for (const char c : save) std::cout << (c == '\n' ? "\\n" : std::string(1, c));
  std::cout << "\"}\n";
}

/// On a new install, with its house adverts.
void printFirstPages() {
  AppTable table;
  table.tick();
  std::set<int> pages;
  for (const Quad& quad : table.app.picture()) pages.insert(quad.page);
  for (const int page : pages) std::cout << atlas::pages()[static_cast<std::size_t>(page)].file << '\n';
}

}  // namespace
}  // namespace rumika::sim

int main(int argc, char** argv) {
  try {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "route") {
      rumika::sim::recordRoute();
    } else if (mode == "first-pages") {
      rumika::sim::printFirstPages();
    } else {
      rumika::sim::recordVisits();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    std::cerr << "rumika_recorder: " << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}
