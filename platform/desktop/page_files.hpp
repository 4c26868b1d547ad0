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

  void request(int page) override;
  /// Waits for the page, so it never returns false.
  std::size_t upload(int page) override;

 private:
  std::filesystem::path folder_;
  std::map<int, std::future<Bitmap>> decoding_;
};

}  // namespace rumika
