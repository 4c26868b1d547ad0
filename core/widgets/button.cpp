/*
 * The longer turnOn forms light the button first, then set its look.
 */
#include "core/widgets/button.hpp"

namespace rumika {

void Button::turnOn(ButtonCaption caption) {
  turnOn();
  setCaption(caption);
}

void Button::turnOn(ButtonCaption caption, ButtonColour colour) {
  turnOn(caption);
  setColour(colour);
}

}  // namespace rumika
