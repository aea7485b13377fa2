// What the screens of the events cost a frame, against the hub's.

#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <istream>
#include <streambuf>
#include <vector>

#include "Figures.h"
#include "app/App.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "base/Collections.h"
#include "base/Files.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3000;
constexpr std::string_view kMark = "# measure";

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Hands a script to the player's conversation a line at a time, and notes the processor time at each mark,
/// once the lines before it have been carried out.
class MarkingFeed : public std::streambuf {
 public:
  explicit MarkingFeed(std::vector<std::string> lines) : lines(std::move(lines)) {}

  std::vector<double> marks;

 protected:
  int_type underflow() override {
    if (next == lines.size()) return traits_type::eof();
    current = lines[next++];
    if (current.starts_with(kMark)) marks.push_back(ProcessorSeconds());
    current += '\n';
    setg(current.data(), current.data(), current.data() + current.size());
    return traits_type::to_int_type(current.front());
  }

 private:
  std::vector<std::string> lines;
  size_t next = 0;
  std::string current;
};

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

/// Plays the lines on a new data folder, and answers the processor time between each two marks; nothing when
/// the script failed, which `state` is told.
std::vector<double> Play(benchmark::State& state, std::vector<std::string> lines) {
  const fs::path data = BuildFolder() / fmt::format("bench-screens-{}", getpid());
  RemoveFolder(data);
  MarkingFeed feed(std::move(lines));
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
  for (size_t mark = 1; mark < feed.marks.size(); mark += 2)
    spans.push_back(feed.marks[mark] - feed.marks[mark - 1]);
  return spans;
}

/// From the title to the hub, as a player who has seen the opening.
std::vector<std::string> ToHub() {
  return {"wait panel TitlePanel", "send MarkSeen 56000001", "click TitlePanel/StartButton",
          "wait panel HubPanel", "frames 120"};
}

void ActivityTrackFrame(benchmark::State& state) {
  const fs::path answers = fs::path(BENCH_FOLDER) / "answers" / "long-march.json";
  const std::string frames = fmt::format("frames {}", kFrames);
  for (auto _ : state) {
    std::vector<std::string> lines = ToHub();
    AddRange(lines, std::vector<std::string>{std::string(kMark), frames, std::string(kMark),
                                             "answer GetTimedEvents " + answers.string(),
                                             "open ActivityPanel 61000115", "wait panel ActivityPanel",
                                             "frames 120", std::string(kMark), frames, std::string(kMark)});
    const std::vector<double> spans = Play(state, lines);
    if (spans.size() < 2) continue;
    const double hub = spans[0];
    const double track = spans[1];
    bench::Report({.name = "A steady frame with the events panel on a track of 30 steps, against the hub's",
                   .unit = "x",
                   .value = track / hub,
                   .limit = 1.3});
  }
}
BENCHMARK(ActivityTrackFrame)->Iterations(1);

}  // namespace
}  // namespace app
