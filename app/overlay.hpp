#pragma once

#include "app/adverts/full_screen_advert.hpp"

namespace rumika {

/// The root of a second display tree, laid over the game's: what a phone's own services would draw there.
class Overlay : public Clip {
 public:
  Overlay();

  bool coversGame() const { return interstitial.isOpen() || video.isOpen(); }

  /// Says briefly what became of a share, on a device with no share sheet.
  void announceShare(bool saved);

  Clip banner{*this, "banner"};
  Clip strip{*this, "strip"};
  Clip notice{*this, "notice"};
  TextField noticeText{notice, "text"};
  FullScreenAdvert interstitial{*this, "interstitial"};
  VideoAdvert video{*this};
};

}  // namespace rumika
