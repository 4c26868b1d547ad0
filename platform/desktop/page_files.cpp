/*
 * Decodes the WebP pages on threads of their own and uploads them in strips. A page is requested,
 * waits in decoding_, moves to decoded_ when arrived() collects it, and leaves with its last row
 * in send(). Only read() runs on the other threads, and it touches neither map, so the maps need
 * no lock.
 */
#include "platform/desktop/page_files.hpp"

#include <GLES3/gl3.h>
#include <webp/decode.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/desktop/files.hpp"
#include "platform/display/atlas.hpp"

namespace rumika {

PageFiles::PageFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
  // All files are checked before any decoding starts, so a missing one is reported at once and not
  // when its screen comes up.
  for (const AtlasPage& page : atlas::pages()) {
    const std::filesystem::path file = folder_ / page.file;
    if (!std::filesystem::exists(file)) {
      throw std::runtime_error("a picture file is missing: " + file.string());
    }
  }

  // Every screen needs these, and they are the slowest: they can be decoded while the window opens.
  int number = 0;
  for (const AtlasPage& page : atlas::pages()) {
    if (page.file.starts_with("common-") || page.file.starts_with("font.")) request(number, true);
    ++number;
  }
}

Bitmap PageFiles::read(int page) const {
  const auto& [name, width, height] = atlas::pages()[static_cast<std::size_t>(page)];
  const std::string bytes = contentsOf(folder_ / name);
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};

  WebPDecoderConfig decoder{};
  decoder.output.colorspace = MODE_rgbA;
  // The decoder writes straight into the bitmap's own memory, so there is no second copy and
  // nothing of the decoder's to free.
  decoder.output.is_external_memory = 1;
  // NOLINTNEXTLINE(*-union-access): the colour space says which member is meant.
  decoder.output.u.RGBA = {bitmap.pixels.data(), width * 4, bitmap.pixels.size()};
  if (WebPDecode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &decoder) !=
      VP8_STATUS_OK) {
    throw std::runtime_error("a picture file is damaged: " + (folder_ / name).string());
  }
  return bitmap;
}

void PageFiles::request(int page, bool /*needed*/) {
  if (!decoding_.contains(page) && !decoded_.contains(page)) {
    // A future from std::async waits for its thread when destroyed. decoding_ is declared after
    // folder_ and so goes first, which keeps folder_ alive for a read still running.
    decoding_[page] = std::async(std::launch::async, &PageFiles::read, this, page);
  }
}

PageSource::Size PageFiles::arrived(int page, bool needed) {
  if (const auto decoding = decoding_.find(page); decoding != decoding_.end()) {
    // An empty size means not yet; the caller has to ask again.
    if (!needed && decoding->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
    // get() also rethrows here what read() threw on its thread, such as a damaged file.
    decoded_[page] = decoding->second.get();
    decoding_.erase(decoding);
  }
  // Throws std::out_of_range for a page that was never requested, or already sent whole.
  const Bitmap& bitmap = decoded_.at(page);
  return {bitmap.width, bitmap.height};
}

int PageFiles::send(int page, int row, std::size_t bytes) {
  const auto decoded = decoded_.find(page);
  const auto& [width, height, pixels] = decoded->second;
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  const auto left = static_cast<std::size_t>(height - row);
  // At least one row goes, so a small budget still makes progress. A page 1024 wide has 4096 bytes
  // a row: a budget of 10000 sends 2 rows, one of 1000 sends 1. The row passed in must lie below
  // the height, or the clamp's bounds would cross.
  const int rows = static_cast<int>(std::clamp<std::size_t>(bytes / stride, 1, left));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  &pixels[static_cast<std::size_t>(row) * stride]);
  if (row + rows == height) decoded_.erase(decoded);
  // This is the row to start from next time; the height means that the page is complete.
  return row + rows;
}

}  // namespace rumika
