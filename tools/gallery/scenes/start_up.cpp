/*
 * Strips a fresh table's first frames, then shoots where they lead.
 */
#include "tools/gallery/gallery.hpp"

namespace rumika {

GALLERY_SCENE(startUp) {
  Table game;
  gallery.strip("start-up", game, 9, 30);
  gallery.shoot("started", game);
}

}  // namespace rumika
