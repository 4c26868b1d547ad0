/*
 * Reads, writes, lists and digests files for the baker, and throws with the path when a file
 * cannot be read or written.
 */
#include "tools/baker/files.hpp"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace rumika::baker {

std::string readFile(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  // An empty file sets the failbit of `bytes` here, which does no harm: the result is an empty
  // string.
  bytes << stream.rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  if (fs::exists(file) && readFile(file) == bytes) return;
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the test, because a full disk may show only when the buffer goes out, and the
  // destructor would not report it.
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no set order.
  std::sort(files.begin(), files.end());
  return files;
}

std::string digest(std::string_view bytes) {
  char* const hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256,
                                                reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  // GLib allocated the text, so it is copied before g_free.
  std::string text = hex;
  g_free(hex);
  return text;
}

}  // namespace rumika::baker
