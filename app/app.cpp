/*
 * Runs the game and the overlay as two display trees under one clock and one finger. Each tick
 * delivers the waiting reports, steps the game unless a full-screen advert covers it, then steps
 * the overlay. A touch stays with the tree it began on until it ends or is cancelled. While the
 * game is covered it is neither ticked nor drawn, and its pages are not asked for.
 */
#include "app/app.hpp"

#include <algorithm>
#include <utility>

#include "core/settings.hpp"
#include "platform/services/device.hpp"
#include "platform/services/services.hpp"

namespace rumika {

App::App(const BackEnd& backEnd)
    : game_({backEnd.random, backEnd.audio, backEnd.device, backEnd.storage, backEnd.shareSheet, videoAds_,
             bannerAds_, webView_}) {
  // Binds to the Device itself and not to `backEnd`, which may be a temporary that is gone after
  // construction.
  overlay_.video.onLinkFollowed = [&device = backEnd.device] { device.openLink(settings::makerPage); };
  backEnd.shareSheet.onSavedInstead = [this](bool saved) { overlay_.announceShare(saved); };
  overlay_.banner.expect({"shown"});
}

bool App::advanceTo(double now) {
  const int ticks = clock_.ticksDue(now);
  for (int done = 0; done < ticks; ++done) tick();
  return ticks > 0;
}

void App::tick() {
  reports_.deliverDue();
  // Asked after the reports, since one of them may have opened an advert. The overlay ticks in
  // either case, or the advert would stand still.
  if (!overlay_.coversGame()) game_.display.tick();
  overlayDisplay_.tick();
  endTouchIfCovered();
}

void App::touchDown(Point place) {
  // A second finger is ignored until the first has been lifted or cancelled.
  if (finger_ != nullptr) return;
  Finger& onOverlay = overlayDisplay_.finger();
  onOverlay.survey();
  // Noted before down(), because the press itself may open an advert and endTouchIfCovered() must
  // know how things stood earlier.
  touchBeganOnAdvert_ = overlay_.coversGame();
  finger_ = touchBeganOnAdvert_ || onOverlay.ownerAt(place) ? &onOverlay : &game_.display.finger();
  finger_->down(place);
  endTouchIfCovered();
}

void App::touchMove(Point place) {
  if (finger_ != nullptr) finger_->moveTo(place);
}

void App::touchUp(Point place) {
  // `finger_` is cleared before up() runs, so nothing that a release handler calls can end the
  // same touch twice.
  if (finger_ != nullptr) std::exchange(finger_, nullptr)->up(place);
}

void App::touchCancel() {
  if (finger_ != nullptr) std::exchange(finger_, nullptr)->cancel();
}

/// A full-screen advert opens on a press, and that finger's release must neither close it nor reach the game.
void App::endTouchIfCovered() {
  // A touch that began with the advert already open is spared, or the close control could never be
  // released.
  if (overlay_.coversGame() && !touchBeganOnAdvert_) touchCancel();
}

const std::vector<int>& App::comingPages() {
  comingPages_ = overlayDisplay_.comingPages();
  if (overlay_.coversGame()) return comingPages_;
  // Only the overlay's own pages are searched for duplicates, so their count is fixed before any
  // are added. With {4, 7} from the overlay and {7, 9} from the game, the result is {4, 7, 9}.
  const auto adverts = static_cast<std::ptrdiff_t>(comingPages_.size());
  for (const int page : game_.display.comingPages()) {
    // Found afresh on each round, since push_back() may move the vector's storage.
    const auto advertsEnd = comingPages_.begin() + adverts;
    if (std::find(comingPages_.begin(), advertsEnd, page) == advertsEnd) comingPages_.push_back(page);
  }
  return comingPages_;
}

const DrawList& App::picture() {
  overlayDisplay_.draw(overlayPicture_);
  if (overlay_.coversGame()) return overlayPicture_;
  game_.display.draw(picture_);
  // Appended after the game's, so that the overlay is drawn on top.
  picture_.insert(picture_.end(), overlayPicture_.begin(), overlayPicture_.end());
  return picture_;
}

}  // namespace rumika
