// rumika_gallery FOLDER [FILTER]
//
// Plays each scene whose name contains FILTER, and writes its pictures to FOLDER. It needs no display.

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/desktop/files.hpp"
#include "platform/desktop/page_files.hpp"
#include "platform/desktop/window.hpp"
#include "platform/gl/renderer.hpp"
#include "tools/gallery/gallery.hpp"

namespace rumika {
namespace {

constexpr std::size_t mostTextureChangesInBattle = 30;

/// The most that any of some pictures asks of a renderer.
struct Cost {
  std::size_t textureChanges = 0;
  std::size_t bytes = 0;

  // A page may serve several batches, so the set counts its bytes once. The two maxima are kept
  // apart and may come from different pictures.
  void include(const DrawList& picture) {
    Batches batches;
    batches.arrange(picture);
    std::set<std::size_t> pages;
    for (const Batches::Batch& batch : batches.all()) pages.insert(static_cast<std::size_t>(batch.page));
    std::size_t ownBytes = 0;
    for (const std::size_t number : pages) {
      const AtlasPage& page = atlas::pages()[number];
      ownBytes += textureBytes(page);
      // A picture counts as a battle screen when it uses any page of that prefix. Exactly 30
      // batches still pass; 31 throw.
      if (page.file.starts_with("battle-") && batches.all().size() > mostTextureChangesInBattle) {
        throw std::runtime_error("a battle screen with " + std::to_string(batches.all().size()) +
                                 " texture changes");
      }
    }
    textureChanges = std::max(textureChanges, batches.all().size());
    bytes = std::max(bytes, ownBytes);
  }
};

/// Says why, and returns false, when the scene cannot be played to its end.
bool play(const GalleryScene& scene, Renderer& renderer, const std::filesystem::path& folder) {
  // Shared by the two functions below: the camera adds each picture to it, and the album reports
  // it and starts afresh, so a file's figures cover only the pictures taken since the last file.
  Cost cost;
  const auto camera = [&](const DrawList& picture, const View& view) {
    // Comes before the capture, so a battle screen over its limit throws without being rendered.
    cost.include(picture);
    return renderer.capture(picture, view);
  };
  const auto album = [&](std::string_view name, const Bitmap& bitmap) {
    const std::filesystem::path file = folder / std::string(name).append(".png");
    if (!savePng(bitmap, file)) throw std::runtime_error("cannot write " + file.string());
    std::printf("%s (%zu texture changes, %zu MB)\n", file.c_str(), cost.textureChanges,
                cost.bytes / 1'000'000);
    // The file is written and its cost printed before this check, so a picture over the budget can
    // still be looked at.
    if (std::exchange(cost, {}).bytes > PageCache::defaultBudget) {
      throw std::runtime_error("over the texture budget");
    }
  };

  // Whatever the scene, the camera or the album throws ends this scene only, and playAll goes on
  // to the next.
  try {
    Gallery gallery(camera, album);
    scene.play(gallery);
    return true;
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "rumika_gallery: %s: %s\n", std::string(scene.name).c_str(), problem.what());
    return false;
  }
}

bool playAll(const std::filesystem::path& folder, std::string_view filter) {
  // A copy, so the filter leaves the registered list whole. An empty filter is found in every name
  // and keeps all the scenes.
  std::vector<GalleryScene> scenes = galleryScenes();
  std::erase_if(scenes,
                [&](const GalleryScene& scene) { return scene.name.find(filter) == std::string_view::npos; });
  if (scenes.empty()) throw std::runtime_error("no scene's name contains \"" + std::string(filter) + "\"");

  // These three are destroyed in reverse: the renderer goes before the pages it refers to, and the
  // window last.
  const Window window(Window::Kind::offscreen);
  PageFiles pages(programFolder() / "art");
  Renderer renderer(pages);
  bool allPlayed = true;
  // play stands before `&&` so that it runs even after a failure; the other way round, the first
  // failed scene would skip all the rest.
  for (const GalleryScene& scene : scenes) allPlayed = play(scene, renderer, folder) && allPlayed;
  return allPlayed;
}

}  // namespace
}  // namespace rumika

int main(int count, char** arguments) {
  try {
    if (count < 2 || count > 3) throw std::runtime_error("usage: rumika_gallery FOLDER [FILTER]");
    return rumika::playAll(arguments[1], count == 3 ? arguments[2] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "rumika_gallery: %s\n", problem.what());
    return EXIT_FAILURE;
  }
}
