#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/screens.hpp"
#include "tools/play/table.hpp"
#include "tools/sim/checks.hpp"
#include "tools/sim/tally.hpp"

namespace rumika::sim {

/// The phone that the simulator holds. Everything that is done to the game passes through it, so it runs the
/// checks after each tick, touch and event, and can tell what led up to a failure.
class Handset {
 public:
  /// The seed is that of the game's chance, through every restart.
  explicit Handset(std::uint64_t seed);

  /// Switches to a device with this save. Its seed is replaced by the handset's own next one.
  void install(TableSetup setup);
  /// Like `install`, but some ten times quicker: it keeps the display tree, and runs the start-up on it
  /// again. The game must not have left the main page, since only its store and progress are made anew.
  void swapSave(std::string save);
  /// Ends the game without warning, and starts it again on what it has saved.
  void restart();

  /// What the running game was started with.
  const TableSetup& setup() const { return setup_; }
  const GameRoot& root() const { return table_->root; }
  Screens& screens() { return table_->screens; }
  Table& table() { return *table_; }

  void tick(int ticks = 1);
  void down(Point place);
  void moveTo(Point place);
  void up();
  void cancelTouch();
  void tap(Point place);
  /// False, without a touch, when the control cannot be reached or would not answer.
  bool tap(Clip& control);

  /// Lets something other than a finger happen, such as a service's report. `name` must be a literal.
  void happen(const char* name, void (*event)(headless::Platform&));

  /// Whether the main page is showing, with nothing over it.
  bool atMainPage();

  const Tally& tally() const { return tally_; }
  /// Prints the tick and the last touches. It allocates nothing, so that a crash handler can call it.
  void printTrail(std::FILE* out) const;
  /// The state of the battle, and the controls that a finger can reach.
  std::string describeScreen();

 private:
  struct Step {
    std::int64_t tick = 0;
    const char* name = nullptr;
    std::optional<Point> place;
  };

  void start(const char* why);
  void note(const char* name, std::optional<Point> place = {});
  void inspect();

  SeededRandom seeds_;
  TableSetup setup_;
  std::unique_ptr<Table> table_;
  SaveWatch saveWatch_;
  Tally tally_;
  Point finger_;
  std::array<Step, 24> trail_;
  std::size_t steps_ = 0;
};

}  // namespace rumika::sim
