#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "platform/gl/page_cache.hpp"
#include "platform/services/device.hpp"

namespace rumika {

/// The baked pages on disk. It throws when one is missing or damaged.
class PageFiles final : public PageSource {
 public:
  explicit PageFiles(std::filesystem::path folder);

  /// Premultiplied.
  Bitmap read(int page) const;

  void request(int page, bool needed) override;
  /// Waits for a page that is needed, so that it never keeps the game waiting.
  Size arrived(int page, bool needed) override;
  int send(int page, int row, std::size_t bytes) override;

 private:
  std::filesystem::path folder_;
  std::map<int, std::future<Bitmap>> decoding_;
  std::map<int, Bitmap> decoded_;
};

}  // namespace rumika
