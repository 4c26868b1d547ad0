/*
 * Reads and replaces the save file so that neither a crash nor an unreadable record costs the
 * player the old save. A write first gives a record in doubt a second name, then puts a complete
 * draft in its place. Failures inside throw std::system_error; write() and setAside() catch it, so
 * the game plays on.
 */
#include "platform/desktop/file_storage.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/desktop/files.hpp"

namespace rumika {

namespace fs = std::filesystem;

namespace {

template <typename Result>
Result checked(Result result) {
  // errno is read at once, before another call can change it.
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : descriptor_(checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
  ~OpenFile() { close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  void write(std::string_view text) const {
    while (!text.empty()) {
      // The system may take only part: of 100 bytes with 60 taken, the last 40 go round again.
      text.remove_prefix(static_cast<std::size_t>(checked(::write(descriptor_, text.data(), text.size()))));
    }
  }
  void sync() const { checked(fsync(descriptor_)); }
  /// Waits for any other copy of the game, where the file system has locks. Closing gives the lock up.
  void lock() const { flock(descriptor_, LOCK_EX); }

 private:
  int descriptor_;
};

void writeDurably(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  // Taken before the draft is opened, because another copy of the game would use the same draft
  // name.
  folder.lock();

  const fs::path draftFile = file.parent_path() / "save.new";
  const OpenFile draft(draftFile, O_WRONLY | O_CREAT | O_TRUNC);
  draft.write(text);
  // The draft must reach the disk before the rename, or a power cut could leave the record's name
  // on an incomplete file.
  draft.sync();
  fs::rename(draftFile, file);
  // The rename is a change to the folder, so the folder needs its own sync.
  folder.sync();
}

fs::path placeForDamaged(const fs::path& folder) {
  return unusedFile(folder, "save-damaged", ".txt");
}

}  // namespace

std::string FileStorage::read() {
  std::string text = contentsOf(record());
  std::error_code problem;
  const std::uintmax_t size = fs::file_size(record(), problem);
  // A missing file leaves nothing to keep. One of 900 bytes that gave only 0 was not really read,
  // and must not be replaced unkept.
  mustKeepOriginal_ = problem ? problem != std::errc::no_such_file_or_directory : size != text.size();
  return text;
}

void FileStorage::write(std::string_view text) {
  try {
    keepOriginal();
    writeDurably(record(), text);
    failing_ = false;
  } catch (const std::system_error& problem) {
    if (!failing_) {
      std::fprintf(stderr, "rumika: cannot save to %s: %s\n", record().c_str(),
                   problem.code().message().c_str());
    }
    failing_ = true;
  }
}

void FileStorage::setAside(std::string_view text) {
  try {
    writeDurably(placeForDamaged(folder_), text);
  } catch (const std::system_error&) {
    mustKeepOriginal_ = true;
  }
}

void FileStorage::keepOriginal() {
  // A hard link names the same bytes again, so the later rename takes away only the first name. If
  // linking throws, the flag stays set and write() never gets to the replacement.
  if (mustKeepOriginal_ && fs::exists(record())) fs::create_hard_link(record(), placeForDamaged(folder_));
  mustKeepOriginal_ = false;
}

}  // namespace rumika
