/*
 * Moves a tree of clips from frame to frame and runs the actions bound to those frames.
 * Constructors claim slots in the parent, join then numbers the clips and fills the unclaimed
 * slots, and only after that can clips enter. A move to another frame and a playing tick both go
 * through arriveAt, which settles the children before any action runs. Since an action may move,
 * reset or drop its own clip, changes_ counts these events and a runFrame under way gives up once
 * the count differs.
 */
#include "platform/display/clip.hpp"

#include <algorithm>

#include "platform/display/display.hpp"
#include "platform/display/timeline.hpp"
#include "platform/fail.hpp"

namespace rumika {
namespace {

const Layer::Child* childOf(const Layer& layer) {
  return std::get_if<Layer::Child>(&layer.content());
}

}  // namespace

Clip::Clip(const Timeline& timeline) : Clip(nullptr, 0, timeline) {}

Clip::Clip(Clip& parent, std::string_view name) : Clip(parent, parent.unclaimedSlot(name)) {}

Clip::Clip(Clip& parent, std::size_t slot)
    : Clip(&parent, slot, *childOf(*parent.slots_[slot].layer)->timeline) {
  // The parent keeps this address, so a clip must stay where it was built. With the slot filled, a
  // second child of the same name takes the next slot that bears it.
  parent.slots_[slot].child = this;
}

Clip::Clip(Clip* parent, std::size_t slot, const Timeline& timeline)
    : timeline_(timeline),
      stops_(timeline.stops()),
      parent_(parent),
      root_(parent != nullptr ? parent->root_ : *this),
      slotInParent_(slot) {
  slots_.reserve(timeline.layers().size());
  for (const Layer& layer : timeline.layers()) {
    // Slot n belongs to layer n, which lets arrangeLayers use a layer's group number as an index
    // here.
    slots_.push_back({&layer});
    layersDependOnFrame_ = layersDependOnFrame_ || layer.dependsOnFrame();
  }
}

Clip::~Clip() = default;

std::size_t Clip::unclaimedSlot(std::string_view name) const {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const Layer::Child* child = childOf(*slots_[slot].layer);
    if (child != nullptr && child->name == name && slots_[slot].child == nullptr) return slot;
  }
  fail("no such child", path() + '.' + std::string(name));
}

/// Completes the tree with a plain clip for each child that no member has claimed.
void Clip::join(Display& display) {
  display_ = &display;
  // A parent is added before its children, so the rosters, which run by rising index, serve it
  // first.
  index_ = display.add(*this);
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (childOf(*slots_[slot].layer) == nullptr) continue;
    // NOLINTNEXTLINE(*-owning-memory): make_unique cannot reach a private constructor.
    if (slots_[slot].child == nullptr) plainChildren_.emplace_back(new Clip(*this, slot));
    slots_[slot].child->join(display);
  }
}

std::string Clip::path() const {
  if (parent_ == nullptr) return "root";
  return parent_->path() + '.' + childOf(*parent_->slots_[slotInParent_].layer)->name;
}

bool Clip::isVisible() const {
  return parent_ == nullptr || (parent_->slots_[slotInParent_].shown && parent_->isVisible());
}

void Clip::on(Frame frame, Action action) {
  // Checked before frameNumber, which would clamp: with 10 frames, an action for 12 would quietly
  // land on 10. A label leaves the number at 0 and passes.
  if (frame.number > timeline_.length()) fail("action beyond the last frame", path());
  actions_.emplace_back(frameNumber(frame), std::move(action));
}

void Clip::stopOn(std::initializer_list<Frame> frames) {
  for (const Frame frame : frames) {
    if (frame.number > timeline_.length()) fail("stop beyond the last frame", path());
    stops_.push_back(frameNumber(frame));
  }
}

void Clip::onTouch(Touch touch, Action handler) {
  // The root first enters after join, and entering clears all handlers, so one attached in a
  // constructor would be lost.
  if (display_ == nullptr) fail("attach handlers in a frame action, not in a constructor", path());
  touchHandlers_[static_cast<std::size_t>(touch)] = std::move(handler);
}

void Clip::onTick(Action handler) {
  if (display_ == nullptr) fail("attach handlers in a frame action, not in a constructor", path());
  tickHandler_ = std::move(handler);
  display_->handlers_.schedule(index_, present_ && tickHandler_);
}

Clip* Clip::handlerOf(Touch touch) {
  if (touchHandlers_[static_cast<std::size_t>(touch)]) return this;
  return parent_ != nullptr ? parent_->handlerOf(touch) : nullptr;
}

int Clip::lastFrame() const {
  return timeline_.length();
}

int Clip::frameNumber(Frame frame) const {
  return frame.label.empty() ? std::clamp(frame.number, 1, timeline_.length())
                             : timeline_.frameOf(frame.label);
}

void Clip::move(Frame frame, bool playing) {
  const int number = frameNumber(frame);
  begin();  // A sibling's first action may move it before its own has run.
  // This covers a clip that has not been joined, whose display_ is still null, and one that its
  // own first action has just dropped.
  if (!present_) return;
  setPlaying(playing);
  display_->movesTo(*this, number);
  // Moving to the current frame changes only whether the clip plays; the frame's actions do not
  // run again.
  if (number != frame_) arriveAt(number);
}

void Clip::advance() {
  arriveAt(frame_ < timeline_.length() ? frame_ + 1 : 1);
}

void Clip::arriveAt(int frame) {
  frame_ = frame;
  ++changes_;
  if (layersDependOnFrame_) arrangeLayers();
  runFrame();
}

void Clip::setPlaying(bool playing) {
  playing_ = playing && timeline_.plays();
  display_->players_.schedule(index_, playing_);
}

/// Drops the children that the frame lacks and enters the new ones. No action runs yet, so each first action
/// finds all its siblings in place.
void Clip::arrangeLayers() {
  for (Slot& slot : slots_) {
    // The group's flags are read as they stand, so a group must come before its members in the
    // layer order for both to change on the same frame.
    const Slot* group = slot.layer->group() == Layer::noGroup ? nullptr : &slots_[slot.layer->group()];
    const bool present = (group == nullptr || group->present) && slot.layer->presentOn(frame_);
    const bool shown = present && (group == nullptr || group->shown) && !slot.layer->hiddenOn(frame_);
    if (shown && !slot.shown) slot.shownAt = display_->now();
    slot.shown = shown;
    // A child that stays present keeps its frame and state. Hiding alone does not drop it, so it
    // plays on unseen.
    if (std::exchange(slot.present, present) == present || slot.child == nullptr) continue;
    if (present) {
      slot.child->enter();
    } else {
      slot.child->drop();
    }
  }
}

/// Runs the first actions of the new children, then the frame's own, for as long as the clip stays on it.
void Clip::runFrame() {
  const unsigned arrival = changes_;
  if (std::exchange(hasFreshChildren_, false)) {
    for (const Slot& slot : slots_) {
      if (slot.child != nullptr) slot.child->begin();
    }
  }
  // A child's first action has moved or dropped this clip. After a move from frame 3 to 7, the
  // nested call has already run frame 7, and the actions of frame 3 must not follow.
  if (changes_ != arrival) return;
  // Stopping comes before the actions, so that one of them can call play and have the last word.
  if (std::find(stops_.begin(), stops_.end(), frame_) != stops_.end()) setPlaying(false);
  for (const auto& [frame, action] : actions_) {
    if (frame == frame_ && changes_ == arrival) action();
  }
}

void Clip::enter() {
  present_ = true;
  fresh_ = true;
  if (parent_ != nullptr) parent_->hasFreshChildren_ = true;
  frame_ = timeline_.firstFrame();
  x_ = 0;
  y_ = 0;
  text_.clear();
  touchHandlers_.fill(nullptr);
  tickHandler_ = nullptr;
  setPlaying(true);
  arrangeLayers();
}

void Clip::begin() {
  if (std::exchange(fresh_, false)) runFrame();
}

void Clip::drop() {
  present_ = false;
  fresh_ = false;
  held_ = false;
  // Makes a runFrame under way in this clip skip its remaining actions, even if reset brings it
  // back to the same frame.
  ++changes_;
  setPlaying(false);
  display_->handlers_.schedule(index_, false);
  for (Slot& slot : slots_) {
    slot.shown = false;
    if (std::exchange(slot.present, false) && slot.child != nullptr) slot.child->drop();
  }
}

void Clip::expect(std::initializer_list<Frame> frames) {
  std::vector<int> numbers;
  for (const Frame frame : frames) numbers.push_back(frameNumber(frame));
  display_->expect(*this, std::move(numbers));
}

void Clip::reset() {
  if (!present_) return;
  drop();
  enter();
  begin();
}

void TextField::setText(std::string_view text) {
  textWidth(text);  // Fails now, not when first drawn, if a glyph is missing.
  text_ = text;
}

}  // namespace rumika
