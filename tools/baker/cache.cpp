/*
 * Keeps packed and encoded pages on disk, one folder for each digest, with an index that describes
 * their sprites. A miss draws, packs, encodes and writes the entry; hit or miss, the answer is
 * then read back from the folder. The index is written and parsed by separate functions here, so a
 * change to its layout must be made in both.
 */
#include "tools/baker/cache.hpp"

#include <unistd.h>

#include <iomanip>
#include <sstream>

#include "tools/baker/packer.hpp"
#include "tools/baker/parallel.hpp"

namespace rumika::baker {
namespace {

fs::path pageFile(const fs::path& entry, std::size_t page) {
  return entry / (std::to_string(page) + ".webp");
}

std::istream& operator>>(std::istream& stream, Rect& rect) {
  return stream >> rect.x >> rect.y >> rect.width >> rect.height;
}

// A page of 300 by 200 with one picture starts with "300 200 1". The picture's line follows: name,
// advance, bounds, then its place and size in pixels. Quoting lets a name contain spaces.
std::string describe(const std::vector<PackedPage>& pages) {
  std::ostringstream index;
  for (const PackedPage& page : pages) {
    index << page.width << ' ' << page.height << ' ' << page.placements.size() << '\n';
    for (const auto& [drawing, x, y] : page.placements) {
      const auto& [name, image, bounds, advance] = *drawing;
      index << std::quoted(name) << ' ' << advance;
      for (const float value : {bounds.x, bounds.y, bounds.width, bounds.height}) index << ' ' << value;
      for (const int value : {x, y, image.width(), image.height()}) index << ' ' << value;
      index << '\n';
    }
  }
  return index.str();
}

std::vector<BakedPage> readEntry(const fs::path& entry) {
  std::istringstream index(readFile(entry / "index"));
  std::vector<BakedPage> pages;
  BakedPage page;
  // Ends when no further page header can be read, so an empty index gives no pages.
  for (std::size_t count = 0; index >> page.width >> page.height >> count;) {
    // The number of pages read so far is this page's own number, as it is added last: the first is
    // 0.webp.
    page.file = pageFile(entry, pages.size());
    page.sprites.resize(count);
    for (BakedSprite& sprite : page.sprites) {
      index >> std::quoted(sprite.name) >> sprite.advance >> sprite.bounds >> sprite.source;
    }
    pages.push_back(page);
  }
  return pages;
}

void writeEntry(const fs::path& entry, const std::vector<Drawing>& drawings, Compression compression) {
  const std::vector<PackedPage> pages = pack(drawings);
  const std::vector<std::string> files =
      mapInParallel(pages, [&](const PackedPage& page) { return page.compose().encode(compression); });

  // The process number keeps builds that run at once out of each other's drafts. The draft lies
  // beside the entry, so that a rename is enough to publish it.
  const fs::path draft = entry.string() + "." + std::to_string(getpid());
  fs::create_directories(draft);
  for (std::size_t page = 0; page < files.size(); ++page) writeFile(pageFile(draft, page), files[page]);
  writeFile(draft / "index", describe(pages));

  std::error_code anotherBuildWasFirst;
  // A folder with files in it cannot be renamed over. If another build has put the entry there
  // meanwhile, this fails without throwing, the draft goes, and the caller reads the other build's
  // pages.
  fs::rename(draft, entry, anotherBuildWasFirst);
  if (anotherBuildWasFirst) fs::remove_all(draft);
}

}  // namespace

std::vector<BakedPage> Cache::pages(const std::string& sources, Compression compression,
                                    const std::function<std::vector<Drawing>()>& draw) const {
  const fs::path entry = folder_ / digest(recipe_ + sources);
  if (!fs::exists(entry)) writeEntry(entry, draw(), compression);
  return readEntry(entry);
}

}  // namespace rumika::baker
