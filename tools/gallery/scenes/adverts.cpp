/*
 * Pictures the adverts on the whole app, which AppTable runs headless. Each scene starts its own
 * table, ticks to the moment wanted and takes the app's picture, as a single shot or as cells
 * gathered into one sheet.
 */
#include "tools/gallery/gallery.hpp"
#include "tools/play/app_table.hpp"

namespace rumika {

GALLERY_SCENE(advertInterstitial) {
  AppTable game;
  game.root.calliAd();
  game.tick(60);
  gallery.shoot("advert-interstitial", game.app.picture());
}

GALLERY_SCENE(advertVideo) {
  AppTable game;
  game.root.videoadfunc();
  // The waits add up: the cells fall 16, 88, 208 and 348 ticks after the call.
  for (const int ticks : {16, 72, 120, 140}) {
    game.tick(ticks);
    gallery.addCell(game.app.picture());
  }
  gallery.writeSheet("advert-video");
}

GALLERY_SCENE(advertBanners) {
  AppTable game;
  for (const bool saved : {true, false}) {
    game.platform.phone.onSavedInstead(saved);
    game.tick(60);
    gallery.addCell(game.app.picture());
    game.tick(900);
  }

  // The strip lies above the screen area, so the picture is moved down to show it.
  game.root.webView.setOnScreen(true);
  game.tick(15);
  DrawList tall = game.app.picture();
  for (Quad& quad : tall) {
    for (Vertex& corner : quad.corners) corner.position.y += 100;
  }
  gallery.addCell(tall);
  gallery.writeSheet("advert-banners");
}

}  // namespace rumika
