/*
 * Drives a joined tree tick by tick and works out which atlas pages it will soon need. Two
 * rosters, one for playing clips and one for tick handlers, hold a bit for each clip at the index
 * that add gave it. A tick copies the wanted bits to the due bits and works these off, while clips
 * reschedule themselves through the same rosters.
 */
#include "platform/display/display.hpp"

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/display/clip.hpp"

namespace rumika {
namespace {

constexpr std::size_t wordBits = 64;
/// Ticks between two reckonings of the coming pages.
constexpr unsigned comingEvery = 12;

}  // namespace

void Display::Roster::resize(std::size_t clips) {
  wanted_.resize(clips / wordBits + 1);
  due_.resize(wanted_.size());
}

void Display::Roster::schedule(std::size_t index, bool wanted) {
  const std::uint64_t bit = std::uint64_t{1} << index % wordBits;
  std::uint64_t& word = wanted_[index / wordBits];
  word = wanted ? word | bit : word & ~bit;
  // Cleared even when the clip is wanted: one that an action has just moved is not advanced again
  // in the same tick. Index 70, for example, is bit 6 of word 1.
  due_[index / wordBits] &= ~bit;
}

template <typename Work>
void Display::Roster::run(Work work) {
  for (std::size_t word = 0; word < due_.size(); ++word) {
    while (due_[word] != 0) {
      const std::size_t index = word * wordBits + std::countr_zero(due_[word]);
      // The bit goes before the work runs, and the word is read afresh each round, because the
      // work may schedule clips.
      due_[word] &= due_[word] - 1;
      work(index);
    }
  }
}

template <typename Work>
void Display::Roster::forEachWanted(Work work) const {
  for (std::size_t word = 0; word < wanted_.size(); ++word) {
    for (std::uint64_t bits = wanted_[word]; bits != 0; bits &= bits - 1) {
      work(word * wordBits + std::countr_zero(bits));
    }
  }
}

Display::Display(Clip& root) : root_(root), finger_(root) {
  root.join(*this);
  // The rosters need the final number of clips, which join settles, and must have their size
  // before enter schedules the first player.
  players_.resize(clips_.size());
  handlers_.resize(clips_.size());
  root.enter();
  root.begin();
}

void Display::tick() {
  ++now_;
  // Both rosters open before any action runs, so a handler attached while clips advance waits for
  // the next tick.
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

const std::vector<int>& Display::comingPages() {
  if (comingAt_ != 0 && now_ - comingAt_ < comingEvery) return coming_.pages();
  // Zero is reserved to force a new reckoning, as expect does. Pages reckoned at tick 24 serve
  // until tick 35.
  comingAt_ = now_ == 0 ? 1 : now_;
  coming_.clear();
  for (const auto& [clip, frames] : expected_) {
    for (const int frame : frames) {
      coming_.markTimeline(clip->timeline(), frame, frame + ComingPages::lookAhead);
    }
  }
  players_.forEachWanted([this](std::size_t index) {
    const Clip& clip = *clips_[index];
    if (!clip.isVisible()) return;
    const int frame = clip.currentFrame();
    coming_.markTimeline(clip.timeline(), frame + 1, frame + ComingPages::lookAhead, frame);
  });
  return coming_.pages();
}

void Display::expect(const Clip& clip, std::vector<int> frames) {
  comingAt_ = 0;
  for (Expected& expected : expected_) {
    if (expected.clip == &clip) return void(expected.frames = std::move(frames));
  }
  expected_.push_back({&clip, std::move(frames)});
}

void Display::forgetExpected(const Clip& clip, int frame) {
  const auto before = expected_.size();
  std::erase_if(expected_, [&](const Expected& expected) {
    // Reaching one frame drops the clip's whole entry: with 5 and 9 expected, a move to 9 forgets
    // both.
    return expected.clip == &clip &&
           std::find(expected.frames.begin(), expected.frames.end(), frame) != expected.frames.end();
  });
  if (expected_.size() != before) comingAt_ = 0;
}

std::size_t Display::add(Clip& clip) {
  clips_.push_back(&clip);
  return clips_.size() - 1;
}

}  // namespace rumika
