/*
 * Starts a child process with its output and error streams redirected into two pipes, reads both
 * to their end, waits for the child and logs what was read. `Start` splits the argument text and
 * sets up the child; `Run` owns the pipes and must drain them before it waits, since a child
 * blocked on a full pipe would not exit.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "base/Log.h"
#include "base/Regex.h"
#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "base/WorkItem.h"
#include "util/diagnostics/AppUtil.h"

namespace util::ProcessRunner {

using namespace base;

namespace {

/// Carries one output stream of a child process.
class Pipe {
 public:
  Pipe() {
    // Close-on-exec keeps the pipe's own descriptors out of the child. The copies made by `dup2`
    // do not inherit the flag, so they stay open there.
    if (pipe2(ends, O_CLOEXEC) != 0)
      throw IoError(fmt::format("Cannot make a pipe: {}", std::strerror(errno)));
  }
  // A copy would close the same descriptors a second time.
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    CloseWriteEnd();
    close(ends[0]);
  }

  int WriteEnd() const { return ends[1]; }

  std::string ReadToEnd() {
    // While this process holds a write end, `read` would not report the end of the stream and the
    // loop would hang.
    CloseWriteEnd();
    std::string text;
    char buffer[4096];
    while (const ssize_t count = read(ends[0], buffer, sizeof buffer)) {
      // An interrupted read is tried again. Another error ends the loop, and the text read so far
      // is returned.
      if (count < 0 && errno != EINTR) break;
      if (count > 0) text.append(buffer, count);
    }
    return text;
  }

 private:
  void CloseWriteEnd() {
    // Leaves -1 behind, so the destructor does not close it again after `ReadToEnd`.
    if (ends[1] >= 0) close(std::exchange(ends[1], -1));
  }

  int ends[2];
};

std::vector<std::string> SplitArguments(std::string_view arguments) {
  // A word is a run of quoted pieces and non-space characters, and loses its quotes afterwards:
  // `-o "my file" --x="a b"` gives `-o`, `my file` and `--x=a b`.
  return Select(Regex(R"((?:"[^"]*"|\S)+)").Matches(arguments),
                [](const RegexMatch& word) { return Replace(word.value, "\"", ""); });
}

pid_t Start(const std::filesystem::path& program, std::string_view arguments, const Pipe& output,
            const Pipe& errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const ScopeGuard release([&] { posix_spawn_file_actions_destroy(&actions); });
  posix_spawn_file_actions_adddup2(&actions, output.WriteEnd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.WriteEnd(), STDERR_FILENO);
  if (program.has_parent_path())
    posix_spawn_file_actions_addchdir_np(&actions, program.parent_path().c_str());

  std::vector<std::string> words = SplitArguments(arguments);
  // The child changes folder before the program is looked up, so a relative path must be made
  // absolute. A bare name stays as it is, for the search through PATH.
  InsertAt(words, 0, program.has_parent_path() ? std::filesystem::absolute(program) : program);
  std::vector<char*> pointers;
  // These point into `words`, which must not change or go away before the spawn call.
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  // The error number is the return value, not `errno`.
  if (const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ)) {
    throw IoError(fmt::format("Cannot start {}: {}", program.string(), std::strerror(error)));
  }
  return child;
}

}  // namespace

void Run(const std::filesystem::path& program, std::string_view arguments) {
  Pipe output;
  Pipe errors;
  const pid_t child = Start(program, arguments, output, errors);

  // Both are read at once: a child that fills one pipe would never get to close the other.
  const WorkItem errorReader([&errors] { return errors.ReadToEnd(); });
  const std::string outputText = output.ReadToEnd();
  const std::string& errorText = errorReader.Result();
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;

  // The exit status is not looked at, so this line also appears for a program that reported
  // failure.
  Log::Info("{} has finished", program.string());
  if (!outputText.empty()) Log::Info("{}", outputText);
  if (!errorText.empty()) Log::Error("{}", errorText);
}

}  // namespace util::ProcessRunner
