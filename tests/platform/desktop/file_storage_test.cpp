/*
 * Checks that a saved record survives a full disk, damage found on opening, and the death of the
 * process at any system call of a write. The bad conditions are real ones: a file size limit makes
 * writes fail, and a traced child process is killed partway through. The limit and its signal
 * handler belong to the whole process, so they are in force only inside a narrow scope.
 */
#include "platform/desktop/file_storage.hpp"

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <set>

#include "platform/desktop/files.hpp"
#include "tests/support/temporary_folder.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// While it lives, no file can grow beyond `bytes`.
class FullDisk {
 public:
  // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error instead.
  explicit FullDisk(rlim_t bytes) : onSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // The hard limit stays as it was, because a process without privileges could not raise it
    // again afterwards.
    const rlimit tight{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, onSignal_);
  }

 private:
  sighandler_t onSignal_;
  rlimit usual_{};
};

/// Writes in a child process, and kills it once it has entered or left `steps` system calls. False when the
/// write was over before that.
bool killDuringWrite(FileStorage& storage, std::string_view text, int steps) {
  const pid_t child = fork();
  if (child == 0) {
    // The child stops itself once it is traced, so that the parent counts from a known point just
    // before the write.
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    storage.write(text);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // PTRACE_SYSCALL runs the child to the next entry or exit of a system call, so `steps` 0 kills
  // it before the write has begun.
  for (; steps > 0 && WIFSTOPPED(status) && ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) == 0; --steps) {
    waitpid(child, &status, 0);
  }
  // A child that has exited was already reaped by the last waitpid, so nothing is left to kill.
  if (!WIFSTOPPED(status)) return false;
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return steps == 0;
}

TEST(FileStorage, StartsEmptyAndKeepsWhatWasWrittenLast) {
  const TemporaryFolder data;
  FileStorage storage(data / "share/rumika");
  EXPECT_EQ(storage.read(), "");
  storage.write("ruaLV = 100\n");
  storage.write("ruaLV = 1\n");
  // A second object reads the record, which shows that it came from the disk and not from memory.
  EXPECT_EQ(FileStorage(data / "share/rumika").read(), "ruaLV = 1\n");
}

TEST(FileStorage, KilledAtAnyPointOfAWriteLeavesTheOldRecordOrTheNew) {
  const TemporaryFolder data;
  FileStorage storage(data.path());
  std::set<std::string> survivors;
  // Every round puts the old record back, so a write must also succeed after an earlier one was
  // cut off.
  for (int steps = 0;; ++steps) {
    storage.write("old\n");
    if (!killDuringWrite(storage, "the new one\n", steps)) break;
    survivors.insert(storage.read());
  }
  // A set is sorted and holds no duplicates, so this demands that both outcomes were seen and no
  // third.
  EXPECT_THAT(survivors, ElementsAre("old\n", "the new one\n"));
}

TEST(FileStorage, FullDiskKeepsTheOldRecordIsReportedOnceAndIsTriedAgain) {
  const TemporaryFolder data;
  FileStorage storage(data.path());
  const std::string large(5000, 'x');
  storage.write("old\n");

  testing::internal::CaptureStderr();
  {
    // The limit also holds for the file into which gtest captures stderr, so it must leave room
    // for the message.
    const FullDisk full(1000);
    storage.write(large);
    storage.write(large);
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), MatchesRegex("rumika: cannot save to [^\n]*\n"));
  EXPECT_EQ(storage.read(), "old\n");

  storage.write(large);
  EXPECT_EQ(storage.read(), large);
}

TEST(FileStorage, EachDamagedRecordIsKeptEvenWhenNoCopyCouldBeMade) {
  const TemporaryFolder data;
  FileStorage storage(data.path());
  storage.write("first damage");
  Store(storage).flush();

  storage.write("second damage");
  {
    // At a limit of 0 no file can take even one byte, so a copy cannot be written while the store
    // opens.
    const FullDisk full(0);
    const Store opened(storage);
  }
  storage.write("mended\n");

  EXPECT_EQ(contentsOf(data / "save-damaged-1.txt"), "first damage");
  EXPECT_EQ(contentsOf(data / "save-damaged-2.txt"), "second damage");
  EXPECT_EQ(storage.read(), "mended\n");
}

}  // namespace
}  // namespace rumika
