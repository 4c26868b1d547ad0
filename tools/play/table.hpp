#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "platform/headless/headless.hpp"

namespace rumika {

/// The device that a `Table` starts on.
struct TableSetup {
  std::uint64_t seed = 1;
  std::string save;  ///< The text of the save store; see `saveWith`.
  std::string language = "ja";
  bool bannerService = true;
};

/// A save store that holds these lines, such as "ruaLV = 12\nZUKcount = 5000".
std::string saveWith(std::string_view lines);

/// The lines of a save at this level, with so many story stages cleared.
std::string atProgress(int level, int stagesCleared);

enum class FingerMove { down, move, up };

/// The real game on the headless back end, played by touches. What cannot be done, such as tapping a
/// control that is covered, throws.
class Table {
 public:
  explicit Table(const TableSetup& setup = {});

  headless::Platform platform;
  Game game{platform.services()};
  GameRoot& root = game.root;
  /// The root's elements under their own classes; include app/screens.hpp to use them.
  Screens& screens = *game.screens;
  Finger& finger = game.display.finger();

  void tick(int ticks = 1);
  /// Ticks until `done`, and returns how many ticks that took.
  int tickUntil(const std::function<bool()>& done, int limit = 5000);

  /// A place where a finger would land on `control` or a part of it.
  std::optional<Point> placeOf(const Clip& control);
  /// The same, for a control that must be within reach.
  Point reach(const Clip& control);
  /// Whether a finger can reach it, and it has a handler for a touch.
  bool canTouch(Clip& control);

  void touch(FingerMove move, Point place);
  void press(const Clip& control);
  void dragTo(const Clip& control);
  void release();
  void tap(const Clip& control);
  void tap(Point place);
  /// Waits until the control can be touched, then taps it.
  void tapWhenReady(Clip& control);

  /// Hears of each move that the operations above make, just before it is made.
  std::function<void(FingerMove, Point)> onTouch;
  /// Is called after each tick.
  std::function<void()> onTick;

  const ProgressRecord& progress() const { return root; }
  /// What the next start would find in the save store.
  ProgressRecord savedProgress() const;

  /// How often the effect has sounded.
  int timesHeard(SoundCue cue) const;

  DrawList picture() const;

 private:
  Point fingerPlace_;
};

}  // namespace rumika
