#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/atlas.hpp"
#include "platform/display/draw_list.hpp"

namespace rumika {

/// Where a back end gets the pixels of the atlas.
class PageSource {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  virtual ~PageSource() = default;

  /// Starts decoding the page in the background, unless that has begun. One `needed` for the picture goes
  /// ahead of those that are only about to be drawn.
  virtual void request(int page, bool needed) = 0;

  /// The size of the texture that a requested page makes, once it has been decoded, and zeros until then. It
  /// is smaller than the page where the screen needs fewer pixels. A back end that can may wait for a page
  /// that is `needed` for the picture.
  virtual Size arrived(int page, bool needed) = 0;

  /// Sends rows of an arrived page into the bound texture, premultiplied, from `row` on: whole strips until
  /// some `bytes` have gone, and at least one. Returns the row after the last that it sent. Once the last row
  /// has gone it forgets the page, and until then it can start again from the first.
  virtual int send(int page, int row, std::size_t bytes) = 0;

  /// Whether a page that has been sent would now come with more pixels, as after the view has grown. The
  /// cache then requests it again, and draws the one that it holds until the sharper one has been sent. A
  /// source that always gives the whole page need not say.
  virtual bool sharper(int /*page*/) { return false; }
};

/// What a page takes up as a texture at its full size.
std::size_t textureBytes(const AtlasPage& page);

/// Holds as textures the atlas pages that were drawn most recently, and those that are about to be.
class PageCache {
 public:
  static constexpr std::size_t defaultBudget = 128'000'000;
  /// What a frame uploads of the pages to come, so that it takes no longer than others do.
  static constexpr std::size_t comingBytesPerFrame = 1'000'000;

  PageCache(PageSource& source, std::size_t budget);
  ~PageCache();
  PageCache(const PageCache&) = delete;
  PageCache& operator=(const PageCache&) = delete;

  /// Loads the pages of `list`, dropping others to stay within the budget. Then it loads a little of the
  /// pages of `coming` that fit beside them, first in first. False while a page of `list` is missing.
  bool load(const DrawList& list, std::span<const int> coming = {});

  /// Zero for a page that is not wholly held.
  unsigned texture(int page) const {
    const Slot& slot = slots_[static_cast<std::size_t>(page)];
    return slot.shown.complete() ? slot.shown.name : 0;
  }

 private:
  struct Texture {
    unsigned name = 0;
    int width = 0;
    int height = 0;
    int rowsSent = 0;

    bool complete() const { return name != 0 && rowsSent == height; }
    std::size_t bytes() const {
      return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
  };

  struct Slot {
    Texture shown;
    /// Where a held page is being sent again with more pixels. It takes the place of `shown` once it is
    /// whole.
    Texture sharper;
    /// The source has been asked for the page again, with more pixels than `shown` has.
    bool sharpening = false;
    /// What its texture takes, or would at the page's full size.
    std::size_t bytes = 0;
    /// When it was last drawn, and last about to be.
    std::uint64_t lastUse = 0;
    std::uint64_t lastComing = 0;

    bool complete() const { return shown.complete(); }
    /// The texture that rows are sent into.
    Texture& filling() { return complete() ? sharper : shown; }
  };

  bool loadMissing();
  void sendAhead(std::span<const int> coming);
  bool wantsRows(int page);
  bool start(int page, bool coming);
  std::size_t send(int page, std::size_t bytes);
  bool makeRoom(std::size_t bytes, bool coming);
  void drop(Slot& slot);
  void release(Texture& texture);

  PageSource& source_;
  std::size_t budget_;
  std::vector<Slot> slots_;
  std::vector<int> drawn_;
  std::vector<int> missing_;
  std::size_t bytesHeld_ = 0;
  std::uint64_t now_ = 0;
};

}  // namespace rumika
