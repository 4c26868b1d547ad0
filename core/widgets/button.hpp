#pragma once

#include "content/timelines/common/button_looks.hpp"
#include "platform/display/clip.hpp"

namespace rumika {

/// The generic button. While it is off it is neither seen nor touched, so handlers need not ask.
class Button : public Clip {
 public:
  using Clip::Clip;

  void turnOn() { stopAt(onFrame); }
  void turnOn(ButtonCaption caption);
  void turnOn(ButtonCaption caption, ButtonColour colour);
  void turnOff() { stopAt(offFrame); }
  bool isOn() const { return isPresent() && isAt(onFrame); }

  void setCaption(ButtonCaption caption) { bname.stopAt(caption); }
  void setColour(ButtonColour colour) { bcolor.bb.stopAt(colour); }

  struct Plate : Clip {
    using Clip::Clip;
    Clip bb{*this, "bb"};
  };

  Clip bname{*this, "bname"};
  Plate bcolor{*this, "bcolor"};

 private:
  static constexpr int onFrame = 1;
  static constexpr int offFrame = 2;
};

}  // namespace rumika
