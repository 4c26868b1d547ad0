#pragma once

#include <string_view>

namespace rumika {

/// Ends the process on a programming error, such as a child, label or picture that does not exist.
[[noreturn]] void fail(std::string_view problem, std::string_view subject);

}  // namespace rumika
