#pragma once

#include <optional>

#include "platform/gl/renderer.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/device.hpp"
#include "platform/services/store.hpp"

namespace rumika {

/// Every service that the game needs, from the page that it runs in.
class Browser final : public Audio, public Device, public ShareSheet, public Storage, private PageSource {
 public:
  /// Starts drawing on the page's canvas, at first and after its context was lost. False without WebGL 2.
  bool openCanvas();
  /// False while a page of the atlas is on its way.
  bool draw(const DrawList& picture, const View& view, std::span<const int> coming) {
    return renderer_->draw(picture, view, coming);
  }
  /// For when the context is lost, and the textures with it.
  void closeCanvas() { renderer_.reset(); }

  void mixWithOtherApps() override;
  void play(AudioChannel channel, int cue) override;
  void stopMusic() override;

  void keepAwake() override;
  void quit() override;
  std::string language() override;
  void openLink(std::string_view address) override;
  Bitmap capture(const DrawList& picture) override { return renderer_->capture(picture, View::ofGameArea()); }
  void share(std::string_view text, const Bitmap& image) override;

  std::string read() override;
  void write(std::string_view text) override;
  void setAside(std::string_view text) override;

 private:
  void request(int page, bool needed) override;
  Size arrived(int page, bool needed) override;
  int send(int page, int row, std::size_t bytes) override;
  bool sharper(int page) override;

  int context_ = 0;
  std::optional<Renderer> renderer_;
};

}  // namespace rumika
