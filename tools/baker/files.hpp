#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rumika::baker {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Leaves a file that already holds `bytes` untouched, so that nothing is rebuilt on its account.
void writeFile(const fs::path& file, std::string_view bytes);

/// Every file at any depth, sorted. A folder that does not exist has none.
std::vector<fs::path> filesUnder(const fs::path& folder);

/// SHA-256, in hexadecimal.
std::string digest(std::string_view bytes);

}  // namespace rumika::baker
