/*
 * Splits a number into decimal digits, one child clip to a place, and reads it back from the
 * clips' frames; digit d sits on frame d + 1.
 */
#include "core/widgets/digit_display.hpp"

#include "content/timelines/common/widgets.hpp"

namespace rumika {

DigitDisplay::DigitDisplay(Clip& parent, std::string_view name) : Clip(parent, name) {
  while (digits_.size() < timeline().layers().size()) digits_.emplace_back(*this, "digit");
}

void DigitDisplay::show(int number) {
  number = std::max(number, 0);
  for (Clip& digit : digits_) {
    const bool leadingZero = number == 0 && &digit != &digits_.front();
    // On four places, 305 gives frames 6, 1 and 4, then leadingZeroFrame.
    digit.stopAt(leadingZero ? timelines::leadingZeroFrame : number % 10 + 1);
    number /= 10;
  }
}

int DigitDisplay::shown() const {
  int number = 0;
  for (auto digit = digits_.rbegin(); digit != digits_.rend(); ++digit) {
    number = number * 10 + (digit->currentFrame() - 1) % 10;
  }
  return number;
}

}  // namespace rumika
