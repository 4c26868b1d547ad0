/*
 * Passes web pages, the shared picture and the back key's quit to the device. Pages to open go
 * through openLink, which silently drops what isWebAddress refuses.
 */
#include <algorithm>

#include "content/text/shell_texts.hpp"
#include "core/game_root.hpp"
#include "core/settings.hpp"
#include "platform/display/display.hpp"

namespace rumika {
namespace {

bool isWebAddress(std::string_view address) {
  // Taking the byte as unsigned keeps UTF-8 bytes from 0x80 up from comparing as negative and so
  // counting as controls.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::none_of(address.begin(), address.end(), isBlankOrControl);
}

}  // namespace

void GameRoot::onKeyDown(Key key) {
  if (key == Key::back) appn.quit();
}

void GameRoot::openLink(std::string_view address) {
  if (isWebAddress(address)) appn.openLink(address);
}

void GameRoot::qvlinkfunc() {
  openLink(settings::makerPage);
}

void GameRoot::reviewshare() {
  soundplayerfunction(SoundCue::fanfare);
  openLink(settings::storePage);
}

void GameRoot::sctake() {
  DrawList picture;
  drawTree(*this, picture);
  slotlogo = appn.capture(picture);
}

void GameRoot::twshare() {
  // Captured first, so that slotlogo holds the present screen when it is shared.
  sctake();
  nativeShare.share(std::string(texts::share).append("\n").append(settings::sharedPage), slotlogo);
}

}  // namespace rumika
