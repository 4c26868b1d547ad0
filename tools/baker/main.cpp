// rumika_baker PROJECT OUTPUT CACHE
//
// Bakes the project's pictures, and the glyphs that its texts need, into atlas pages in the folder OUTPUT.

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "tools/baker/atlas_writer.hpp"
#include "tools/baker/fonts.hpp"
#include "tools/baker/parallel.hpp"
#include "tools/baker/svg.hpp"

namespace rumika::baker {
namespace {

struct SvgFile {
  std::string name;
  std::string text;
};

/// The files of one top folder, which share pages.
struct Group {
  std::string name;
  std::vector<SvgFile> files;
};

std::vector<Group> readGroups(const fs::path& art) {
  std::vector<Group> groups;
  for (const fs::path& file : filesUnder(art)) {
    if (file.extension() != ".svg") continue;
    const fs::path name = file.lexically_relative(art).replace_extension();
    if (groups.empty() || groups.back().name != *name.begin()) groups.push_back({*name.begin()});
    groups.back().files.push_back({name, readFile(file)});
  }
  return groups;
}

std::vector<Drawing> drawFile(const SvgFile& file) {
  try {
    std::vector<Drawing> drawings = drawSvg(file.name, file.text);
    // The menus show five grounds side by side at half size, for which a quarter of the memory will do.
    if (file.name.ends_with("/ground")) {
      drawings.push_back(drawSvg(file.name + "-small", file.text, 1).front());
    }
    return drawings;
  } catch (const std::exception& problem) {
    throw std::runtime_error("content/art/" + file.name + ".svg: " + problem.what());
  }
}

std::vector<BakedPage> bakeGroup(const Cache& cache, const Group& group) {
  std::string sources;
  for (const auto& [name, text] : group.files) sources.append(name).append(digest(text));
  // The shared group holds the tiles, which the player looks at most, and the white of every plain fill.
  const Compression compression = group.name == "common" ? Compression::fine : Compression::compact;
  return cache.pages(sources, compression, [&] {
    std::vector<Drawing> all;
    for (auto& drawings : mapInParallel(group.files, drawFile)) {
      std::move(drawings.begin(), drawings.end(), std::back_inserter(all));
    }
    return all;
  });
}

std::vector<BakedPage> bakeGlyphs(const Cache& cache, const fs::path& content) {
  std::set<char32_t> codes{U'\u3000'};
  for (char32_t code = ' '; code <= '~'; ++code) codes.insert(code);
  for (const char* folder : {"text", "timelines"}) {
    for (const fs::path& file : filesUnder(content / folder)) codes.merge(literalCharacters(readFile(file)));
  }

  std::string sources;
  for (const char32_t code : codes) sources.append(std::to_string(code)).append(" ");
  return cache.pages(sources, Compression::fine, [&] { return drawGlyphs(codes); });
}

void bake(const fs::path& project, const fs::path& output, const fs::path& cacheFolder) {
  std::string recipe;
  for (const fs::path& file : filesUnder(project / "tools/baker")) recipe += digest(readFile(file));
  const Cache cache(cacheFolder, recipe);

  auto glyphs = std::async(std::launch::async, bakeGlyphs, cache, project / "content");
  const std::vector<Group> groups = readGroups(project / "content/art");
  const auto pages = mapInParallel(groups, [&](const Group& group) { return bakeGroup(cache, group); });

  AtlasWriter atlas;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    atlas.addPictures(groups[index].name, pages[index]);
  }
  atlas.addGlyphs(glyphs.get());
  atlas.write(output);
}

}  // namespace
}  // namespace rumika::baker

int main(int count, char** arguments) {
  try {
    if (count != 4) throw std::runtime_error("usage: rumika_baker PROJECT OUTPUT CACHE");
    const char* const sharedCache = std::getenv("RUMIKA_ART_CACHE");
    rumika::baker::bake(arguments[1], arguments[2], sharedCache && *sharedCache ? sharedCache : arguments[3]);
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "rumika_baker: %s\n", problem.what());
    return EXIT_FAILURE;
  }
}
