#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/services/device.hpp"

namespace rumika {

/// The folder of the running program, which holds `art/` and `audio/`.
std::filesystem::path programFolder();

/// The game's own folder in the user's data directory. It may not exist yet.
std::filesystem::path dataFolder();

/// The user's pictures folder, or the data folder when there is none.
std::filesystem::path picturesFolder();

/// The first of `stem-1.extension`, `stem-2.extension`, ... that `folder` does not hold yet.
std::filesystem::path unusedFile(const std::filesystem::path& folder, std::string_view stem,
                                 std::string_view extension);

/// Empty when the file cannot be read.
std::string contentsOf(const std::filesystem::path& file);

/// Makes the file's folder if need be. False when it cannot be written.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace rumika
