/*
 * Finds the folders that the game reads and writes, and holds the small file helpers that the
 * storage, the pictures and the sharing use. Folders come from the environment first and fall back
 * on customary places under the home folder. Most failures show only in the result: an empty
 * string, a false, or another folder.
 */
#include "platform/desktop/files.hpp"

#include <png.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rumika {

namespace fs = std::filesystem;

namespace {

/// The folder that an environment variable names, unless it is unset or, against the XDG rules, relative.
fs::path folderFrom(const char* variable, const fs::path& otherwise) {
  const char* const value = std::getenv(variable);
  // An empty value fails the test for the slash as well.
  return value && value[0] == '/' ? value : otherwise;
}

fs::path home() {
  const passwd* const user = getpwuid(getuid());
  // HOME goes before the user database, and the root folder serves when neither gives an answer.
  return folderFrom("HOME", user ? user->pw_dir : "/");
}

/// Reads the line `XDG_PICTURES_DIR="$HOME/Pictures"` that desktops keep in the user's language.
fs::path namedPicturesFolder() {
  constexpr std::string_view key = "XDG_PICTURES_DIR=";
  constexpr std::string_view atHome = "$HOME/";
  std::ifstream settings(folderFrom("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(key)) continue;
    std::string folder;
    // std::quoted takes off the quotation marks and resolves backslashes, so a name with spaces
    // stays whole.
    std::istringstream(line.substr(key.size())) >> std::quoted(folder);
    // The prefix is cut with its slash, since joining an absolute path would discard home():
    // "$HOME/Bilder" gives Bilder inside the home folder. A bare "$HOME/" gives the home folder
    // itself, which picturesFolder() turns down.
    return folder.starts_with(atHome) ? home() / folder.substr(atHome.size()) : fs::path(folder);
  }
  return home() / "Pictures";
}

}  // namespace

fs::path programFolder() {
  // The link leads to the running executable, whatever the working directory is.
  return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path dataFolder() {
  return folderFrom("XDG_DATA_HOME", home() / ".local/share") / "rumika";
}

fs::path picturesFolder() {
  const fs::path folder = namedPicturesFolder();
  std::error_code ignored;
  // Naming the home folder itself is how a user says that there is none.
  return fs::is_directory(folder, ignored) && !fs::equivalent(folder, home(), ignored) ? folder
                                                                                       : dataFolder();
}

fs::path unusedFile(const fs::path& folder, std::string_view stem, std::string_view extension) {
  std::error_code ignored;
  for (int number = 1;; ++number) {
    fs::path file = folder / std::string(stem).append("-").append(std::to_string(number)).append(extension);
    // An error counts as absent, so the search ends even in a folder that cannot be examined.
    if (!fs::exists(file, ignored)) return file;
  }
}

std::string contentsOf(const fs::path& file) {
  std::ostringstream bytes;
  // A file that did not open inserts nothing, which leaves the string empty.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

bool savePng(const Bitmap& bitmap, const fs::path& file) {
  std::error_code seenWhenWriting;
  // The error needs no look here: without the folder, the write below fails and returns false.
  fs::create_directories(file.parent_path(), seenWhenWriting);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // The first 0 says that the samples are 8-bit already, the second that the rows follow one
  // another without gaps.
  return png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr) != 0;
}

}  // namespace rumika
