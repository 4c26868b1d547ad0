/*
 * Prints the problem and subject to stderr, then aborts; the string copies supply the terminating
 * zero for `%s`.
 */
#include "platform/fail.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rumika {

void fail(std::string_view problem, std::string_view subject) {
  std::fprintf(stderr, "rumika: %s: %s\n", std::string(problem).c_str(), std::string(subject).c_str());
  std::abort();
}

}  // namespace rumika
