#include "platform/gl/page_cache.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace rumika {

std::size_t textureBytes(const AtlasPage& page) {
  return static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) * 4;
}

PageCache::PageCache(PageSource& source, std::size_t budget) : source_(source), budget_(budget) {
  for (const AtlasPage& page : atlas::pages()) slots_.push_back({.bytes = textureBytes(page)});
}

PageCache::~PageCache() {
  for (Slot& slot : slots_) drop(slot);
}

bool PageCache::load(const DrawList& list, std::span<const int> coming) {
  ++now_;
  drawn_.clear();
  missing_.clear();
  for (const Quad& quad : list) {
    Slot& slot = slots_[static_cast<std::size_t>(quad.page)];
    if (std::exchange(slot.lastUse, now_) != now_) (slot.complete() ? drawn_ : missing_).push_back(quad.page);
  }
  for (const int page : coming) slots_[static_cast<std::size_t>(page)].lastComing = now_;

  const bool complete = loadMissing();
  sendAhead(coming);
  return complete;
}

/// Sends the pages that the picture lacks whole. False while one has yet to arrive.
bool PageCache::loadMissing() {
  for (const int page : missing_) source_.request(page, true);
  bool complete = true;
  for (const int page : missing_) {
    if (!start(page, false)) {
      complete = false;
      continue;
    }
    send(page, std::numeric_limits<std::size_t>::max());
  }
  return complete;
}

/// Sends a little of the pages to come. A page on the screen that the view now needs with more pixels comes
/// like them, ahead of them, and is drawn as it is until then.
void PageCache::sendAhead(std::span<const int> coming) {
  std::size_t allowance = comingBytesPerFrame;
  const auto sendSome = [&](int page) {
    if (allowance > 0 && start(page, true)) allowance -= std::min(allowance, send(page, allowance));
  };
  for (const int page : drawn_) {
    if (wantsRows(page)) sendSome(page);
  }

  // Only as many as fit beside the screen's own, so that none is decoded that could not be kept.
  std::size_t wanted = 0;
  for (const Slot& slot : slots_) wanted += slot.lastUse == now_ ? slot.bytes : 0;
  for (const int page : coming) {
    const Slot& slot = slots_[static_cast<std::size_t>(page)];
    if (slot.lastUse == now_) continue;
    wanted += slot.bytes;
    if (wanted > budget_) break;
    if (wantsRows(page)) sendSome(page);
  }
}

/// Whether a page that is not to be waited for lacks rows: it is not wholly held, or the source now has it
/// with more pixels than it is held with. It asks the source for them.
bool PageCache::wantsRows(int page) {
  Slot& slot = slots_[static_cast<std::size_t>(page)];
  if (!slot.complete()) {
    source_.request(page, false);
    return true;
  }
  if (!slot.sharpening && source_.sharper(page)) {
    slot.sharpening = true;
    source_.request(page, false);
  }
  return slot.sharpening;
}

/// Gives the texture that the page's rows go to its size, once the page has arrived.
bool PageCache::start(int page, bool coming) {
  Slot& slot = slots_[static_cast<std::size_t>(page)];
  Texture& texture = slot.filling();
  if (texture.name != 0) return true;
  const auto [width, height] = source_.arrived(page, !coming);
  if (height == 0) return false;
  texture = {.width = width, .height = height};
  if (!makeRoom(texture.bytes(), coming) && coming) {
    texture = {};
    return false;
  }
  if (&texture == &slot.shown) slot.bytes = texture.bytes();
  glGenTextures(1, &texture.name);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  bytesHeld_ += texture.bytes();
  return true;
}

/// Sends the started page's next rows, about `bytes` of them, and returns the bytes that went. A sharper page
/// takes the place of the one drawn once its last row has gone.
std::size_t PageCache::send(int page, std::size_t bytes) {
  Slot& slot = slots_[static_cast<std::size_t>(page)];
  Texture& texture = slot.filling();
  glBindTexture(GL_TEXTURE_2D, texture.name);
  const int from = std::exchange(texture.rowsSent, source_.send(page, texture.rowsSent, bytes));
  const std::size_t sent =
      static_cast<std::size_t>(texture.rowsSent - from) * static_cast<std::size_t>(texture.width) * 4;
  if (&texture == &slot.sharper && texture.complete()) {
    release(slot.shown);
    slot.shown = std::exchange(slot.sharper, {});
    slot.sharpening = false;
    slot.bytes = slot.shown.bytes();
  }
  return sent;
}

/// Drops the stalest pages until `bytes` more fit: never one that is drawn now, and for a page to come, none
/// that is to come. A page to come goes before one that was merely drawn last. False when they cannot fit.
bool PageCache::makeRoom(std::size_t bytes, bool coming) {
  while (bytesHeld_ + bytes > budget_) {
    Slot* stalest = nullptr;
    const auto staleness = [this](const Slot& slot) {
      return std::pair(slot.lastComing == now_, slot.lastUse);
    };
    for (Slot& slot : slots_) {
      if (slot.shown.name == 0 || slot.lastUse == now_ || (coming && slot.lastComing == now_)) continue;
      if (!stalest || staleness(slot) < staleness(*stalest)) stalest = &slot;
    }
    if (!stalest) return false;  // All that is held is on the screen, or about to be.
    drop(*stalest);
  }
  return true;
}

void PageCache::drop(Slot& slot) {
  release(slot.shown);
  release(slot.sharper);
  slot.sharpening = false;
}

void PageCache::release(Texture& texture) {
  if (texture.name == 0) return;
  glDeleteTextures(1, &texture.name);
  bytesHeld_ -= texture.bytes();
  texture = {};
}

}  // namespace rumika
