#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/draw_list.hpp"

namespace rumika {

enum class Key { back, other };

/// Four bytes to a pixel (red, green, blue, alpha), the top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual void keepAwake() = 0;
  virtual void quit() = 0;

  /// The language code alone, such as "ja" or "en".
  virtual std::string language() = 0;

  /// Shows a page in the system browser.
  virtual void openLink(std::string_view address) = 0;

  /// Draws the game area of `picture` on black, one pixel to a unit.
  virtual Bitmap capture(const DrawList& picture) = 0;

  std::function<void(Key)> onKeyDown;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual void share(std::string_view text, const Bitmap& image) = 0;

  /// A device with no share sheet saves the image and copies the text instead, and then reports here.
  std::function<void(bool saved)> onSavedInstead;
};

}  // namespace rumika
