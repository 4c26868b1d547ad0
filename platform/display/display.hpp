#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/coming_pages.hpp"
#include "platform/display/draw_list.hpp"
#include "platform/display/finger.hpp"

namespace rumika {

class Clip;

inline constexpr int ticksPerSecond = 60;

/// Runs a display tree: ticks and touches go in, and a draw list comes out.
class Display {
 public:
  /// Shows the root's first frame. Every clip with a class must have been constructed.
  explicit Display(Clip& root);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() = default;

  /// Advances each playing clip by one frame, then runs the per-tick handlers.
  void tick();

  /// The ticks run so far.
  unsigned now() const { return now_; }

  /// Replaces the content of `list`; a list that is used again needs no new memory.
  void draw(DrawList& list) const;

  Finger& finger() { return finger_; }

  /// The pages that the playing clips are about to draw, and those of the frames that `Clip::expect` names;
  /// some may be drawn already. It is worked out again every few ticks.
  const std::vector<int>& comingPages();

 private:
  friend class Clip;

  /// The clips that have some work on every tick, by their index. A clip that is scheduled during a tick,
  /// even if it was already, waits for the next, so that its timing does not depend on its place in the tree.
  class Roster {
   public:
    void resize(std::size_t clips);
    void schedule(std::size_t index, bool wanted);
    void openTick() { due_ = wanted_; }
    template <typename Work>
    void run(Work work);
    template <typename Work>
    void forEachWanted(Work work) const;

   private:
    std::vector<std::uint64_t> wanted_;
    std::vector<std::uint64_t> due_;
  };

  std::size_t add(Clip& clip);
  void expect(const Clip& clip, std::vector<int> frames);
  /// Forgets what was expected of a clip once it moves to one of those frames.
  void movesTo(const Clip& clip, int frame) {
    if (!expected_.empty()) forgetExpected(clip, frame);
  }
  void forgetExpected(const Clip& clip, int frame);

  Clip& root_;
  Finger finger_;
  std::vector<Clip*> clips_;
  Roster players_;
  Roster handlers_;
  unsigned now_ = 0;

  struct Expected {
    const Clip* clip;
    std::vector<int> frames;
  };
  std::vector<Expected> expected_;
  ComingPages coming_;
  unsigned comingAt_ = 0;
};

/// Draws the tree of `root` as it stands.
void drawTree(const Clip& root, DrawList& list);

}  // namespace rumika
