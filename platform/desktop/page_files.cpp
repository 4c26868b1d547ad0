#include "platform/desktop/page_files.hpp"

#include <GLES3/gl3.h>
#include <webp/decode.h>

#include <stdexcept>

#include "platform/desktop/files.hpp"
#include "platform/display/atlas.hpp"

namespace rumika {

PageFiles::PageFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
  for (const AtlasPage& page : atlas::pages()) {
    const std::filesystem::path file = folder_ / page.file;
    if (!std::filesystem::exists(file)) {
      throw std::runtime_error("a picture file is missing: " + file.string());
    }
  }

  // Every screen needs these, and they are the slowest: they can be decoded while the window opens.
  int number = 0;
  for (const AtlasPage& page : atlas::pages()) {
    if (page.file.starts_with("common-") || page.file.starts_with("font.")) request(number);
    ++number;
  }
}

Bitmap PageFiles::read(int page) const {
  const auto& [name, width, height] = atlas::pages()[static_cast<std::size_t>(page)];
  const std::string bytes = contentsOf(folder_ / name);
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};

  WebPDecoderConfig decoder{};
  decoder.output.colorspace = MODE_rgbA;
  decoder.output.is_external_memory = 1;
  // NOLINTNEXTLINE(*-union-access): the colour space says which member is meant.
  decoder.output.u.RGBA = {bitmap.pixels.data(), width * 4, bitmap.pixels.size()};
  if (WebPDecode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &decoder) !=
      VP8_STATUS_OK) {
    throw std::runtime_error("a picture file is damaged: " + (folder_ / name).string());
  }
  return bitmap;
}

void PageFiles::request(int page) {
  if (!decoding_.contains(page)) {
    decoding_[page] = std::async(std::launch::async, &PageFiles::read, this, page);
  }
}

std::size_t PageFiles::upload(int page) {
  const auto [width, height, pixels] = decoding_.extract(page).mapped().get();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels.size();
}

}  // namespace rumika
