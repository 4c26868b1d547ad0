#include "platform/display/display.hpp"

#include <bit>

#include "platform/display/clip.hpp"

namespace rumika {
namespace {

constexpr std::size_t wordBits = 64;

}  // namespace

void Display::Roster::resize(std::size_t clips) {
  wanted_.resize(clips / wordBits + 1);
  due_.resize(wanted_.size());
}

void Display::Roster::schedule(std::size_t index, bool wanted) {
  const std::uint64_t bit = std::uint64_t{1} << index % wordBits;
  std::uint64_t& word = wanted_[index / wordBits];
  word = wanted ? word | bit : word & ~bit;
  due_[index / wordBits] &= ~bit;
}

template <typename Work>
void Display::Roster::run(Work work) {
  for (std::size_t word = 0; word < due_.size(); ++word) {
    while (due_[word] != 0) {
      const std::size_t index = word * wordBits + std::countr_zero(due_[word]);
      due_[word] &= due_[word] - 1;
      work(index);
    }
  }
}

Display::Display(Clip& root) : root_(root), finger_(root) {
  root.join(*this);
  players_.resize(clips_.size());
  handlers_.resize(clips_.size());
  root.enter();
  root.begin();
}

void Display::tick() {
  ++now_;
  players_.openTick();
  handlers_.openTick();
  players_.run([this](std::size_t index) { clips_[index]->advance(); });
  handlers_.run([this](std::size_t index) {
    const Clip::Action handler = clips_[index]->tickHandler_;  // A copy, since it may replace itself.
    handler();
  });
}

void Display::draw(DrawList& list) const {
  drawTree(root_, list);
}

std::size_t Display::add(Clip& clip) {
  clips_.push_back(&clip);
  return clips_.size() - 1;
}

}  // namespace rumika
