#include "platform/desktop/computer.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/desktop/files.hpp"

namespace rumika {

void Computer::keepAwake() {
  SDL_DisableScreenSaver();
}

std::string Computer::language() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* const value = std::getenv(variable);
    const std::string locale = value ? value : "";
    if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
  }
  return "en";
}

void Computer::openLink(std::string_view address) {
  // SDL hands the address to the system's opener as one argument, so no shell ever reads it as a command.
  SDL_OpenURL(std::string(address).c_str());
}

void Computer::share(std::string_view text, const Bitmap& image) {
  SDL_SetClipboardText(std::string(text).c_str());
  const std::filesystem::path file = unusedFile(picturesFolder(), "rumika", ".png");
  const bool saved = savePng(image, file);
  std::fprintf(stderr, "rumika: %s %s\n", saved ? "saved" : "cannot write", file.c_str());
  if (onSavedInstead) onSavedInstead(saved);
}

}  // namespace rumika
