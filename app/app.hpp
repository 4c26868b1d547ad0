#pragma once

#include "app/adverts/house_services.hpp"
#include "app/game.hpp"
#include "app/overlay.hpp"
#include "app/tick_clock.hpp"

namespace rumika {

/// The services that differ between a desktop and a browser. They outlive the app.
struct BackEnd {
  Random& random;
  Audio& audio;
  Device& device;
  Storage& storage;
  ShareSheet& shareSheet;
};

/// The game as a player gets it: running in real time, beneath the house adverts. A back end gives it the
/// time and one finger, in game units, and draws its picture.
class App {
 public:
  explicit App(const BackEnd& backEnd);

  /// Runs the ticks that are due by `now`, in seconds. False when there were none, and so nothing to draw.
  bool advanceTo(double now);
  double secondsUntilDue(double now) const { return clock_.secondsUntilDue(now); }
  void tick();

  void touchDown(Point place);
  void touchMove(Point place);
  void touchUp(Point place);
  void touchCancel();

  /// Good until it is next asked for.
  const DrawList& picture();
  /// The pages that the game and the adverts are about to draw. Good until it is next asked for.
  const std::vector<int>& comingPages();

  Game& game() { return game_; }
  Overlay& overlay() { return overlay_; }

 private:
  void endTouchIfCovered();

  TickClock clock_;
  Overlay overlay_;
  Display overlayDisplay_{overlay_};
  Reports reports_;
  HouseVideoAds videoAds_{overlay_, reports_};
  HouseBannerAds bannerAds_{overlay_, reports_};
  HouseWebView webView_{overlay_, reports_};
  Game game_;

  /// The finger of the tree that the current touch began on. Null when the rest of it is to be ignored.
  Finger* finger_ = nullptr;
  bool touchBeganOnAdvert_ = false;
  DrawList picture_;
  DrawList overlayPicture_;
  std::vector<int> comingPages_;
};

}  // namespace rumika
