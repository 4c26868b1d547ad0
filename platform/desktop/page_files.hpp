#pragma once

#include <filesystem>

#include "platform/gl/page_cache.hpp"

namespace rumika {

/// The baked pages on disk. It throws when one is missing or damaged.
class PageFiles final : public PageSource {
 public:
  explicit PageFiles(std::filesystem::path folder);

  bool upload(int page) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace rumika
