#include "platform/gl/page_cache.hpp"

#include <GLES3/gl3.h>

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

bool PageCache::load(const DrawList& list) {
  ++now_;
  missing_.clear();
  for (const Quad& quad : list) {
    Slot& slot = slots_[static_cast<std::size_t>(quad.page)];
    if (std::exchange(slot.lastUse, now_) != now_ && slot.texture == 0) missing_.push_back(quad.page);
  }

  for (const int page : missing_) source_.request(page);
  bool complete = true;
  for (const int page : missing_) complete = fill(page) && complete;
  return complete;
}

bool PageCache::fill(int page) {
  Slot& slot = slots_[static_cast<std::size_t>(page)];
  makeRoom(slot.bytes);
  glGenTextures(1, &slot.texture);
  glBindTexture(GL_TEXTURE_2D, slot.texture);
  bytesHeld_ += slot.bytes;
  const std::size_t bytes = source_.upload(page);
  if (bytes == 0) {
    drop(slot);
    return false;
  }
  bytesHeld_ = bytesHeld_ - slot.bytes + bytes;
  slot.bytes = bytes;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  return true;
}

void PageCache::makeRoom(std::size_t bytes) {
  while (bytesHeld_ + bytes > budget_) {
    Slot* stalest = nullptr;
    for (Slot& slot : slots_) {
      if (slot.texture != 0 && slot.lastUse < (stalest ? stalest->lastUse : now_)) stalest = &slot;
    }
    if (!stalest) return;  // All that is held is on the screen.
    drop(*stalest);
  }
}

void PageCache::drop(Slot& slot) {
  if (slot.texture == 0) return;
  glDeleteTextures(1, &slot.texture);
  slot.texture = 0;
  bytesHeld_ -= slot.bytes;
}

}  // namespace rumika
