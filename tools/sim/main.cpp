// rumika_sim plays the real game on the headless back end; see docs/simulator.md.

#include <charconv>
#include <cinttypes>
#include <csignal>
#include <cstdlib>
#include <span>

#include "tools/sim/runs.hpp"

// A sanitizer's finding ends in an abort, so that it is reported like any other crash.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __asan_default_options() {
  // With handle_segv=2, AddressSanitizer keeps SIGSEGV for itself even after run() installs its
  // own handlers. A bad access is thus reported by the sanitizer first, and then reaches onSignal
  // as SIGABRT.
  return "abort_on_error=1:handle_segv=2";
}
extern "C" const char* __ubsan_default_options() {
  return "abort_on_error=1:print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace rumika::sim {
namespace {

constexpr const char* usage =
    "usage: rumika_sim campaign [--seed N] [--breadth B]\n"
    "       rumika_sim monkey   [--seed N] [--ticks T]\n"
    "       rumika_sim saves    [--seed N] [--count C]\n";

// One kind of run: the word that selects it, the one option it takes besides --seed, the amount
// used when that option is absent, and the function that is given the amount.
struct Mode {
  std::string_view name;
  std::string_view option;
  std::int64_t usual;
  std::string (*run)(Handset&, std::uint64_t seed, std::int64_t amount);
};

constexpr Mode modes[]{{"campaign", "--breadth", 40, runCampaign},
                       {"monkey", "--ticks", 1'000'000, runMonkey},
                       {"saves", "--count", 1000, runSaves}};

struct Request {
  const Mode* mode = nullptr;
  std::int64_t seed = 1;
  std::int64_t amount = 0;
};

std::optional<Request> parse(std::span<char*> words) {
  Request request;
  for (const Mode& mode : modes) {
    if (!words.empty() && words[0] == mode.name) request = {.mode = &mode, .amount = mode.usual};
  }
  // A mode followed by pairs makes an odd count, as the three words of "monkey --ticks 500" do.
  // Turning down even counts lets the loop read words[word + 1] without running past the end.
  if (request.mode == nullptr || words.size() % 2 == 0) return std::nullopt;
  for (std::size_t word = 1; word < words.size(); word += 2) {
    const std::string_view option = words[word];
    const std::string_view number = words[word + 1];
    if (option != "--seed" && option != request.mode->option) return std::nullopt;
    std::int64_t& value = option == "--seed" ? request.seed : request.amount;
    const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
    // from_chars stops at the first character that it cannot use, so "12x" parses as 12 and is
    // refused only because end falls short.
    if (error != std::errc{} || end != number.end()) return std::nullopt;
  }
  return request.amount > 0 ? std::optional(request) : std::nullopt;
}

// NOLINTBEGIN(*-non-const-global-variables): they are for the signal handler, which is given nothing.
const Handset* runningPhone = nullptr;
std::int64_t runningSeed = 0;
// NOLINTEND(*-non-const-global-variables)

void printFailure(const char* problem) {
  std::fprintf(stderr, "FAILED with seed %" PRId64 ": %s\n", runningSeed, problem);
  runningPhone->printTrail(stderr);
}

// _Exit skips destructors and exit handlers, which might otherwise run on state that a crash left
// half changed.
void onSignal(int signal) {
  printFailure(signal == SIGINT || signal == SIGTERM ? "interrupted" : "crash");
  std::_Exit(EXIT_FAILURE);
}

int run(const Request& request) {
  const auto phone = std::make_unique<Handset>(request.seed);
  // Both globals must be set before the handlers are installed, since printFailure uses
  // runningPhone without a null check.
  runningPhone = phone.get();
  runningSeed = request.seed;
  for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGINT, SIGTERM}) {
    std::signal(signal, onSignal);
  }
  try {
    const std::string figures = request.mode->run(*phone, request.seed, request.amount);
    std::printf("%s seed=%" PRId64 " %s\n", std::string(request.mode->name).c_str(), request.seed,
                figures.c_str());
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    printFailure(failure.what());
    // The screen is described only here, not in printFailure, because it builds a string and
    // printFailure also runs inside the signal handler.
    std::fputs(phone->describeScreen().c_str(), stderr);
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace rumika::sim

int main(int count, char** words) {
  // The first word is the program's own name. Exit code 2 tells a bad command line from a failed
  // run.
  if (const auto request = rumika::sim::parse({words + 1, words + count})) return rumika::sim::run(*request);
  std::fputs(rumika::sim::usage, stderr);
  return 2;
}
