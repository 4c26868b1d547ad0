/*
 * Passes the game's service calls on to the page's C functions, copying string views into
 * null-terminated strings on the way. openCanvas must succeed before draw or capture, which use
 * the renderer without a check; closeCanvas drops it, and openCanvas then builds another. The
 * renderer is given this same object as its source of atlas pages, which are asked for by file
 * name.
 */
#include "platform/web/browser.hpp"

#include <emscripten/html5.h>

#include <cstdlib>

#include "platform/display/atlas.hpp"
#include "platform/owned.hpp"
#include "platform/web/bridge.hpp"

namespace rumika {
namespace {

std::string take(char* text) {
  // The string is copied before the owner frees the page's text at the end of the statement. The
  // text must not be null.
  return Owned<char, std::free>(text).get();
}

std::string fileOf(int page) {
  return std::string(atlas::pages()[static_cast<std::size_t>(page)].file);
}

int createContext() {
  EmscriptenWebGLContextAttributes wanted;
  emscripten_webgl_init_context_attributes(&wanted);
  wanted.majorVersion = 2;
  wanted.alpha = wanted.depth = wanted.antialias = wanted.enableExtensionsByDefault = false;
  return emscripten_webgl_create_context("canvas", &wanted);
}

}  // namespace

bool Browser::openCanvas() {
  // The handle is kept when the canvas is closed, so a later call only rebuilds the renderer; a
  // failed creation is tried again.
  if (context_ <= 0) context_ = createContext();
  if (context_ <= 0) return false;
  emscripten_webgl_make_context_current(context_);
  // PageSource is a private base, so the conversion has to be made here, since emplace has no
  // access to it.
  renderer_.emplace(static_cast<PageSource&>(*this));
  return true;
}

void Browser::request(int page, bool needed) {
  pageRequestPicture(fileOf(page).c_str(), needed);
}

PageSource::Size Browser::arrived(int page, bool /*needed*/) {
  Size size;
  pageMeasurePicture(fileOf(page).c_str(), &size.width, &size.height);
  return size;
}

int Browser::send(int page, int row, std::size_t bytes) {
  return pageSendPicture(fileOf(page).c_str(), row, static_cast<double>(bytes));
}

bool Browser::sharper(int page) {
  return pagePictureSharper(fileOf(page).c_str());
}

void Browser::mixWithOtherApps() {
  pageMixAudio();
}

void Browser::play(AudioChannel channel, int cue) {
  pagePlay(folderOf(channel), cue);
}

void Browser::stopMusic() {
  pageStopMusic();
}

void Browser::keepAwake() {
  pageKeepAwake();
}

void Browser::quit() {
  pageLeave();
}

std::string Browser::language() {
  return take(pageLanguage());
}

void Browser::openLink(std::string_view address) {
  pageOpenLink(std::string(address).c_str());
}

void Browser::share(std::string_view text, const Bitmap& image) {
  pageShare(std::string(text).c_str(), image.pixels.data(), image.width, image.height);
}

std::string Browser::read() {
  return take(pageReadSave());
}

void Browser::write(std::string_view text) {
  pageWriteSave(std::string(text).c_str());
}

/// The page copies the stored text itself, which may hold what a C string cannot.
void Browser::setAside(std::string_view /*text*/) {
  // The stored text must still be the damaged one, so this has to come before the next write.
  pageSetSaveAside();
}

}  // namespace rumika
