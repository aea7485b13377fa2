/*
 * Plays a script through the player's own driver, inside this process, and measures the processor
 * time between marks in it. Play wraps the lines in a MarkingFeed and gives the driver a stream
 * over it. The driver's reads then pull the lines one by one, and pulling a mark or a set-up line
 * is what takes the time or runs the step. Once the conversation is over, Play turns the collected
 * marks into spans.
 */
#include "ScriptedScreens.h"

#include <time.h>
#include <unistd.h>

#include <istream>
#include <streambuf>
#include <utility>

#include <fmt/format.h>
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "base/Files.h"

namespace app {

namespace fs = std::filesystem;

namespace {

/// Hands a script to the player's conversation a line at a time, and notes the processor time at each mark,
/// once the lines before it have been carried out. A set-up line runs its step in the game, between frames.
class MarkingFeed : public std::streambuf {
 public:
  explicit MarkingFeed(std::vector<std::string> lines,
                       std::map<std::string, std::function<void()>> steps = {})
      : lines(std::move(lines)), steps(std::move(steps)) {}

  std::vector<double> marks;

 protected:
  // The stream calls this when the current line has been read to its end, so a line's side effect
  // happens when the reader asks for it, not sooner. Marks and set-up lines are still passed on to
  // the reader like the others.
  int_type underflow() override {
    if (next == lines.size()) return traits_type::eof();
    current = lines[next++];
    if (current.starts_with(kMark)) marks.push_back(ProcessorSeconds());
    // The rest of the line is the whole name: "# set up hub" runs the step "hub".
    if (current.starts_with(kSetUp)) steps.at(current.substr(kSetUp.size()))();
    // The line break also keeps the buffer from being empty for an empty line, so front() below
    // has a character to return.
    current += '\n';
    setg(current.data(), current.data(), current.data() + current.size());
    return traits_type::to_int_type(current.front());
  }

 private:
  std::vector<std::string> lines;
  std::map<std::string, std::function<void()>> steps;
  size_t next = 0;
  std::string current;
};

}  // namespace

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// This clock counts the work of all threads of the process, and does not advance for time spent
// asleep.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::vector<double> Play(benchmark::State& state, std::vector<std::string> lines,
                         std::map<std::string, std::function<void()>> steps) {
  // The process id keeps benchmarks that run at the same time out of each other's data. Ids are
  // reused, so what an earlier run left under the same name is removed first.
  const fs::path data = BuildFolder() / fmt::format("bench-screens-{}", getpid());
  RemoveFolder(data);
  MarkingFeed feed(std::move(lines), std::move(steps));
  std::istream script(&feed);
  const std::string content = (BuildFolder() / "content").string();
  const char* arguments[] = {"tactics", "--headless", "--script",  "-",
                             "--data",  data.c_str(), "--content", content.c_str()};
  try {
    ScriptDriver(*ParseOptions(std::size(arguments), arguments)).Converse(script);
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
    return {};
  }
  RemoveFolder(data);
  std::vector<double> spans;
  // Marks pair up as start and end: four marks give two spans, 0 to 1 and 2 to 3, and the time
  // from 1 to 2 is not reported. A last mark without a partner is ignored.
  for (size_t mark = 1; mark < feed.marks.size(); mark += 2)
    spans.push_back(feed.marks[mark] - feed.marks[mark - 1]);
  return spans;
}

std::vector<std::string> ToHub() {
  return {"wait panel TitlePanel", "send MarkSeen 56000001", "click TitlePanel/StartButton",
          "wait panel HubPanel", "frames 120"};
}

}  // namespace app
