#pragma once

#include <filesystem>

#include "platform/services/store.hpp"

namespace rumika {

/// Keeps the save store as the file `save.txt` in a folder, which it makes when it first writes.
class FileStorage final : public Storage {
 public:
  explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::string read() override;

  /// The new text is on the disk before it takes the old one's name, so whenever the process or the power
  /// fails, one of the two is there whole. A run of failures is reported once, on standard error.
  void write(std::string_view text) override;

  void setAside(std::string_view text) override;

 private:
  std::filesystem::path record() const { return folder_ / "save.txt"; }
  void keepOriginal();

  std::filesystem::path folder_;
  /// The record could be neither read nor copied, so it must get a second name before anything replaces it.
  bool mustKeepOriginal_ = false;
  bool failing_ = false;
};

}  // namespace rumika
