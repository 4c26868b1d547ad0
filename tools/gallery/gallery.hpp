#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gl/view.hpp"
#include "tools/play/table.hpp"

namespace rumika {

/// Takes pictures of the game. Each `name` becomes the file `name.png`.
class Gallery {
 public:
  using Camera = std::function<Bitmap(const DrawList&, const View&)>;
  using Album = std::function<void(std::string_view name, const Bitmap&)>;

  Gallery(Camera camera, Album album) : camera_(std::move(camera)), album_(std::move(album)) {}

  /// One picture of the screen: 960 × 640, times `zoom`.
  void shoot(std::string_view name, const DrawList& picture, int zoom = 1);
  void shoot(std::string_view name, const Table& game, int zoom = 1) { shoot(name, game.picture(), zoom); }

  /// A contact sheet of `count` pictures, the first taken now and the others `everyTicks` apart.
  void strip(std::string_view name, Table& game, int count, int everyTicks);

  /// Keeps a picture for the next contact sheet.
  void addCell(DrawList picture) { cells_.push_back(std::move(picture)); }
  void addCell(const Table& game) { addCell(game.picture()); }
  /// Writes the kept pictures side by side, numbered from 1, and forgets them.
  void writeSheet(std::string_view name);

 private:
  Camera camera_;
  Album album_;
  std::vector<DrawList> cells_;
};

struct GalleryScene {
  std::string_view name;
  void (*play)(Gallery&);
};

std::vector<GalleryScene>& galleryScenes();

}  // namespace rumika

// NOLINTBEGIN(*-use-anonymous-namespace): the body follows the macro, which so cannot close a namespace.
/// Defines a scene, in any file of tools/gallery/scenes. Its body has `gallery` to hand:
///
///     GALLERY_SCENE(intro) {
///       Table game;
///       gallery.strip("intro", game, 9, 20);
///     }
#define GALLERY_SCENE(name)                                                                           \
  static void name##Scene(::rumika::Gallery& gallery);                                                \
  static const bool name##Listed = (::rumika::galleryScenes().push_back({#name, name##Scene}), true); \
  static void name##Scene(::rumika::Gallery& gallery)
// NOLINTEND(*-use-anonymous-namespace)
