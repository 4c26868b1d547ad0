#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace rumika {

class Display;
class Layer;
class Timeline;

/// A frame, named by its number, by an enumerator of that number, or by its label.
struct Frame {
  constexpr Frame(int frame) : number(frame) {}
  template <typename Enum>
  requires std::is_enum_v<Enum>
  constexpr Frame(Enum frame) : number(static_cast<int>(frame)) {}
  constexpr Frame(std::string_view name) : label(name) {}
  constexpr Frame(const char* name) : label(name) {}
  Frame(const std::string& name) : label(name) {}

  int number = 0;
  std::string_view label;
};

enum class Touch { enter, press, release, leave, rollOut };

/// An element of the display tree: a timeline, and the behaviour that a class gives it.
///
/// A class holds its named children as members, `Clip caption{*this, "caption"};`, and binds its frame
/// actions in its constructor. The tree is built once and never freed; docs/architecture.md has the rules
/// by which it moves.
class Clip {
 public:
  using Action = std::function<void()>;

  /// The root of a tree. The timeline must outlive it.
  explicit Clip(const Timeline& timeline);
  /// The child that the parent's timeline holds under `name`.
  Clip(Clip& parent, std::string_view name);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip();

  // Moves act at once. A number out of range means the nearest frame. An absent clip ignores them all.
  void stopAt(Frame frame) { move(frame, false); }
  void playFrom(Frame frame) { move(frame, true); }
  void stop() { move(frame_, false); }
  void play() { move(frame_, true); }
  void nextFrame() { stopAt(frame_ + 1); }
  void previousFrame() { stopAt(frame_ - 1); }
  /// Makes it and all within it afresh, as if it had just entered.
  void reset();
  /// Tells the back end that a move to one of `frames` may come soon, most likely the first, so that what the
  /// clip draws there is made ready. It holds until the clip is at one of them, or other frames are expected.
  void expect(std::initializer_list<Frame> frames);

  int currentFrame() const { return frame_; }
  /// The last frame of its timeline.
  int lastFrame() const;
  bool isAt(Frame frame) const { return frame_ == frameNumber(frame); }
  bool isPlaying() const { return playing_; }
  bool isPresent() const { return present_; }
  /// Present and not hidden, as are all its ancestors.
  bool isVisible() const;

  // Shifts from where its parent's timeline puts it.
  void setX(float x) { x_ = x; }
  void setY(float y) { y_ = y; }
  float x() const { return x_; }

  // Handlers. Attaching one replaces the one before, and all are lost when the clip enters afresh.
  void onEnter(Action handler) { onTouch(Touch::enter, std::move(handler)); }
  void onPress(Action handler) { onTouch(Touch::press, std::move(handler)); }
  void onRelease(Action handler) { onTouch(Touch::release, std::move(handler)); }
  void onLeave(Action handler) { onTouch(Touch::leave, std::move(handler)); }
  void onRollOut(Action handler) { onTouch(Touch::rollOut, std::move(handler)); }
  /// An empty handler detaches.
  void onTick(Action handler);

  /// The clip that takes this event when it lands here: this one or its nearest ancestor with a handler.
  Clip* handlerOf(Touch touch);

  const Timeline& timeline() const { return timeline_; }
  Clip* parent() const { return parent_; }
  /// Its instance path from the root, for messages.
  std::string path() const;

 protected:
  /// Binds an action to a frame for good. Those of one frame run in the order bound.
  void on(Frame frame, Action action);
  /// Stops on these frames, before their actions run.
  void stopOn(std::initializer_list<Frame> frames);

  Clip& treeRoot() const { return root_; }

 private:
  friend class Display;
  friend class Finger;
  friend class TextField;
  friend class TreeWalk;

  /// What a layer of the timeline is doing in this clip.
  struct Slot {
    const Layer* layer;
    Clip* child = nullptr;
    bool present = false;
    bool shown = false;
    unsigned shownAt = 0;
  };

  Clip(Clip* parent, std::size_t slot, const Timeline& timeline);
  Clip(Clip& parent, std::size_t slot);
  std::size_t unclaimedSlot(std::string_view name) const;
  void join(Display& display);

  int frameNumber(Frame frame) const;
  void move(Frame frame, bool playing);
  void advance();
  void arriveAt(int frame);
  void setPlaying(bool playing);
  void arrangeLayers();
  void runFrame();
  void enter();
  void begin();
  void drop();
  void onTouch(Touch touch, Action handler);

  const Timeline& timeline_;
  Display* display_ = nullptr;
  /// Its place in the order of the tree.
  std::size_t index_ = 0;
  int frame_ = 1;
  bool playing_ = false;
  bool present_ = false;
  /// It has entered, and its first action has yet to run.
  bool fresh_ = false;
  bool hasFreshChildren_ = false;
  bool held_ = false;
  bool layersDependOnFrame_ = false;
  /// Counts arrivals and departures, so that an action can tell when another has overtaken it.
  unsigned changes_ = 0;
  float x_ = 0;
  float y_ = 0;
  std::vector<Slot> slots_;
  std::vector<int> stops_;
  std::vector<std::pair<int, Action>> actions_;

  Clip* parent_;
  Clip& root_;
  std::size_t slotInParent_;
  std::vector<std::unique_ptr<Clip>> plainChildren_;
  std::string text_;
  Action tickHandler_;
  std::array<Action, 5> touchHandlers_;
};

/// A child made by `Timeline::field`. It is empty whenever it enters.
class TextField : public Clip {
 public:
  using Clip::Clip;

  void setText(std::string_view text);
  const std::string& text() const { return text_; }
};

/// A clip's numbered children, such as "p1" to "p25" for the prefix "p"; child n is at index n - 1.
template <typename Child, std::size_t count>
class Children {
 public:
  Children(Clip& parent, std::string_view prefix)
      : Children(parent, std::string(prefix), std::make_index_sequence<count>()) {}

  Child& operator[](std::size_t index) { return children_[index]; }
  const Child& operator[](std::size_t index) const { return children_[index]; }
  auto begin() { return children_.begin(); }
  auto end() { return children_.end(); }
  auto begin() const { return children_.begin(); }
  auto end() const { return children_.end(); }
  constexpr int size() const { return count; }

 private:
  template <std::size_t... index>
  Children(Clip& parent, const std::string& prefix, std::index_sequence<index...> /*indexes*/)
      : children_{{Child(parent, prefix + std::to_string(index + 1))...}} {}

  std::array<Child, count> children_;
};

}  // namespace rumika
