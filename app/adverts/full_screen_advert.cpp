#include "app/adverts/full_screen_advert.hpp"

#include <utility>

namespace rumika {

FullScreenAdvert::FullScreenAdvert(Clip& parent, std::string_view name) : Clip(parent, name) {
  stopOn({1, "end"});
  on(1, [this] { expect({2}); });  // It may open at any time, so its pages are kept ready.
  // Not at once, or the second half of a double tap would close it unseen. On release, so that the finger has
  // gone when the game comes back.
  on("ready", [this] {
    closeControl.onRelease([this] {
      stopAt(1);
      report(Event::closed);
    });
  });
}

void FullScreenAdvert::open(Listener listener) {
  listener_ = std::move(listener);
  playFrom(2);
}

VideoAdvert::VideoAdvert(Clip& parent) : FullScreenAdvert(parent, "video") {
  on("ready", [this] {
    clicked_ = false;
    link.onRelease([this] { followLink(); });
  });
  on("watched", [this] { report(Event::watched); });
}

void VideoAdvert::followLink() {
  if (!std::exchange(clicked_, true)) report(Event::clicked);
  onLinkFollowed();
}

}  // namespace rumika
