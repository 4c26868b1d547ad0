#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/baker/cache.hpp"

namespace rumika::baker {

/// Gathers baked groups into the art folder: their pages, and the C++ tables that describe them.
class AtlasWriter {
 public:
  void addPictures(const std::string& group, const std::vector<BakedPage>& pages);
  void addGlyphs(const std::vector<BakedPage>& pages);

  /// Touches only the files that change, and removes those that are no longer wanted.
  void write(const fs::path& folder) const;

 private:
  /// Returns the page's number in the atlas.
  int addPage(const std::string& group, const BakedPage& page);
  std::string tables() const;

  /// Where each file of the art folder is copied from.
  std::map<std::string, fs::path> files_;
  std::string pageRows_;
  std::map<std::string, std::string> pictureRows_;
  std::map<int, std::string> glyphRows_;
};

}  // namespace rumika::baker
