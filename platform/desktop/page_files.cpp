#include "platform/desktop/page_files.hpp"

#include <GLES3/gl3.h>
#include <webp/decode.h>

#include <stdexcept>

#include "platform/desktop/files.hpp"
#include "platform/display/atlas.hpp"
#include "platform/owned.hpp"

namespace rumika {

PageFiles::PageFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
  for (const AtlasPage& page : atlas::pages()) {
    const std::filesystem::path file = folder_ / page.file;
    if (!std::filesystem::exists(file))
      throw std::runtime_error("a picture file is missing: " + file.string());
  }
}

bool PageFiles::upload(int page) {
  const std::filesystem::path file = folder_ / atlas::pages()[static_cast<std::size_t>(page)].file;
  const std::string bytes = contentsOf(file);

  WebPDecoderConfig decoder{};
  decoder.output.colorspace = MODE_rgbA;  // Premultiplied.
  const Owned<WebPDecBuffer, WebPFreeDecBuffer> pixels(&decoder.output);
  if (WebPDecode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &decoder) !=
      VP8_STATUS_OK) {
    throw std::runtime_error("a picture file is damaged: " + file.string());
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels->u.RGBA.rgba);
  return true;
}

}  // namespace rumika
