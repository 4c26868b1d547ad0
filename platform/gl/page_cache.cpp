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
  missing_.clear();
  for (const Quad& quad : list) {
    Slot& slot = slots_[static_cast<std::size_t>(quad.page)];
    if (std::exchange(slot.lastUse, now_) != now_ && !slot.complete()) missing_.push_back(quad.page);
  }
  for (const int page : coming) slots_[static_cast<std::size_t>(page)].lastComing = now_;

  for (const int page : missing_) source_.request(page, true);
  bool complete = true;
  for (const int page : missing_) {
    if (!start(page, false)) {
      complete = false;
      continue;
    }
    send(page, std::numeric_limits<std::size_t>::max());
  }

  // Only as many as fit beside the screen's own, so that none is decoded that could not be kept.
  std::size_t wanted = 0;
  for (const Slot& slot : slots_) wanted += slot.lastUse == now_ ? slot.bytes : 0;
  std::size_t allowance = comingBytesPerFrame;
  for (const int page : coming) {
    const Slot& slot = slots_[static_cast<std::size_t>(page)];
    if (slot.lastUse == now_) continue;
    wanted += slot.bytes;
    if (wanted > budget_) break;
    if (slot.complete()) continue;
    source_.request(page, false);
    if (allowance > 0 && start(page, true)) allowance -= std::min(allowance, send(page, allowance));
  }
  return complete;
}

/// Gives the page a texture of its size once it has arrived.
bool PageCache::start(int page, bool coming) {
  Slot& slot = slots_[static_cast<std::size_t>(page)];
  if (slot.texture != 0) return true;
  const auto [width, height] = source_.arrived(page, !coming);
  if (height == 0) return false;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (!makeRoom(bytes, coming) && coming) return false;
  slot = {.bytes = bytes,
          .width = width,
          .height = height,
          .lastUse = slot.lastUse,
          .lastComing = slot.lastComing};
  glGenTextures(1, &slot.texture);
  glBindTexture(GL_TEXTURE_2D, slot.texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  bytesHeld_ += bytes;
  return true;
}

/// Sends the started page's next rows, about `bytes` of them, and returns the bytes that went.
std::size_t PageCache::send(int page, std::size_t bytes) {
  Slot& slot = slots_[static_cast<std::size_t>(page)];
  glBindTexture(GL_TEXTURE_2D, slot.texture);
  const int from = std::exchange(slot.rowsSent, source_.send(page, slot.rowsSent, bytes));
  return static_cast<std::size_t>(slot.rowsSent - from) * static_cast<std::size_t>(slot.width) * 4;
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
      if (slot.texture == 0 || slot.lastUse == now_ || (coming && slot.lastComing == now_)) continue;
      if (!stalest || staleness(slot) < staleness(*stalest)) stalest = &slot;
    }
    if (!stalest) return false;  // All that is held is on the screen, or about to be.
    drop(*stalest);
  }
  return true;
}

void PageCache::drop(Slot& slot) {
  if (slot.texture == 0) return;
  glDeleteTextures(1, &slot.texture);
  slot.texture = 0;
  slot.rowsSent = 0;
  bytesHeld_ -= slot.bytes;
}

}  // namespace rumika
