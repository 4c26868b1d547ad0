#pragma once

#include <deque>

#include "platform/display/clip.hpp"

namespace rumika {

/// A number in as many places as its timeline has digits.
class DigitDisplay : public Clip {
 public:
  DigitDisplay(Clip& parent, std::string_view name);

  /// Leading zeros are shown dimmed and higher places dropped; a negative number shows as 0.
  void show(int number);

  /// The number that can be read from it.
  int shown() const;

 private:
  /// The units first.
  std::deque<Clip> digits_;
};

}  // namespace rumika
