#pragma once

#include "platform/gl/renderer.hpp"
#include "platform/services/device.hpp"

namespace rumika {

/// What a desktop computer offers in place of a phone's services.
class Computer final : public Device, public ShareSheet {
 public:
  explicit Computer(Renderer& renderer) : renderer_(renderer) {}

  void keepAwake() override;
  void quit() override { hasQuit_ = true; }
  std::string language() override;
  void openLink(std::string_view address) override;
  Bitmap capture(const DrawList& picture) override { return renderer_.capture(picture, View::ofGameArea()); }

  /// Saves the image as a new file in the pictures folder, and puts the text on the clipboard.
  void share(std::string_view text, const Bitmap& image) override;

  bool hasQuit() const { return hasQuit_; }

 private:
  Renderer& renderer_;
  bool hasQuit_ = false;
};

}  // namespace rumika
