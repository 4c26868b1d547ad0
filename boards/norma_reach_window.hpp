#pragma once

#include "boards/norma_queue_display.hpp"
#include "core/widgets/button.hpp"
#include "core/widgets/digit_display.hpp"

namespace rumika {

/// Stands beside the stage while a pick is open ("p1" opens it, "p2" closes it). Its one button declares
/// riichi when that is on offer, and otherwise puts the stage aside and brings it back.
class NormaReachWindow : public GameClip {
 public:
  /// The frames of `toggleNote`.
  enum class Note { none = 1, hidesStage = 2, showsStage = 3 };

  explicit NormaReachWindow(Clip& parent);

  /// Only hidden while the window is shut, so that it can be redrawn before the window opens.
  struct Counts : Clip {
    using Clip::Clip;
    NormaQueueDisplay windows{*this, "windows"};
    DigitDisplay selectnowdis{*this, "selectnowdis"};
  };

  Counts win{*this, "win"};
  Button reachbtn{*this, "reachbtn"};
  Clip reachattention{*this, "reachattention"};
  Clip reachsitadis{*this, "reachsitadis"};
  Clip toggleNote{*this, "toggleNote"};

 private:
  bool riichiOnOffer() const;
  void setUpButton();
  void reachbtnclick();
  void toggleStage();
};

}  // namespace rumika
