#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/atlas.hpp"
#include "platform/display/draw_list.hpp"

namespace rumika {

/// Where a back end gets the pixels of the atlas.
class PageSource {
 public:
  virtual ~PageSource() = default;

  /// Starts decoding the page in the background, unless that has begun.
  virtual void request(int page) = 0;

  /// Gives the bound texture a requested page, premultiplied, and returns the bytes that the texture takes:
  /// fewer than the page's own where the screen needs fewer pixels. Zero while it has yet to arrive.
  virtual std::size_t upload(int page) = 0;
};

/// What a page takes up as a texture.
std::size_t textureBytes(const AtlasPage& page);

/// Holds as textures the atlas pages that were drawn most recently.
class PageCache {
 public:
  static constexpr std::size_t defaultBudget = 128'000'000;

  PageCache(PageSource& source, std::size_t budget);
  ~PageCache();
  PageCache(const PageCache&) = delete;
  PageCache& operator=(const PageCache&) = delete;

  /// Loads the pages of `list`, dropping others to stay within the budget. False while one is missing.
  bool load(const DrawList& list);

  /// Zero for a page that is not held.
  unsigned texture(int page) const { return slots_[static_cast<std::size_t>(page)].texture; }

 private:
  struct Slot {
    unsigned texture = 0;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };

  bool fill(int page);
  void makeRoom(std::size_t bytes);
  void drop(Slot& slot);

  PageSource& source_;
  std::size_t budget_;
  std::vector<Slot> slots_;
  std::vector<int> missing_;
  std::size_t bytesHeld_ = 0;
  std::uint64_t now_ = 0;
};

}  // namespace rumika
