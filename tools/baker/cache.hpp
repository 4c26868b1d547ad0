#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/baker/files.hpp"
#include "tools/baker/image.hpp"

namespace rumika::baker {

struct BakedSprite {
  std::string name;
  Rect bounds;
  /// In pixels of its page.
  Rect source;
  float advance = 0;
};

struct BakedPage {
  fs::path file;
  int width = 0;
  int height = 0;
  std::vector<BakedSprite> sprites;
};

/// Baked pages, in a folder for each digest of what they were made from. Any number of builds may share one
/// cache at once: a folder appears whole, and never changes.
class Cache {
 public:
  /// `recipe` stands for the baker itself, so that a change to it bakes everything again.
  Cache(fs::path folder, std::string recipe) : folder_(std::move(folder)), recipe_(std::move(recipe)) {}

  /// The pages made from `sources`. They are drawn, packed and encoded only if the cache lacks them.
  std::vector<BakedPage> pages(const std::string& sources, Compression compression,
                               const std::function<std::vector<Drawing>()>& draw) const;

 private:
  fs::path folder_;
  std::string recipe_;
};

}  // namespace rumika::baker
