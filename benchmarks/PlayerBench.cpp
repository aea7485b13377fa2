// What the whole player costs: processor time to its title, memory in battle, and memory over many battles.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <istream>
#include <streambuf>
#include <vector>

#include "Allocations.h"
#include "Figures.h"
#include "app/App.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "base/Collections.h"
#include "base/Files.h"
#include "base/Text.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kStarts = 7;
constexpr int kBattles = 50;
constexpr int kBattlesForPeak = 5;
/// From one battle to the next, the live allocations go up and down by about 50; a leak of two a battle
/// shows.
constexpr int kBlocksOfNoGrowth = 100;
constexpr double kMegabyte = 1024 * 1024;
constexpr std::string_view kMark = "# measure";

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path ScratchFolder(const std::string& name) {
  const fs::path folder = BuildFolder() / fmt::format("bench-{}-{}", name, getpid());
  RemoveFolder(folder);
  return folder;
}

std::vector<std::string> StepLines(const char* name) {
  return Split(std::string(ReadFile(fs::path(BENCH_FOLDER) / name)), '\n', EmptyParts::Drop);
}

/// The lines of the first battle, and then of the same battle again and again, with a mark after each.
std::vector<std::string> BattleScript(int battles) {
  std::vector<std::string> script = StepLines("battle.steps");
  script.push_back(fmt::format("{} 1", kMark));
  for (int battle = 2; battle <= battles; ++battle) {
    AddRange(script, StepLines("battle-again.steps"));
    script.push_back(fmt::format("{} {}", kMark, battle));
  }
  return script;
}

/// Runs the real player on a script, without a window, and answers what it used.
/// The most resident memory the child's program has held so far, from its status; 0 once it has gone.
long PeakResidentKilobytes(pid_t child) {
  std::FILE* status = std::fopen(fmt::format("/proc/{}/status", child).c_str(), "r");
  if (!status) return 0;
  char line[256];
  long peak = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1) break;
  std::fclose(status);
  return peak;
}

/// Runs the player on the script and waits for it. With `peakKilobytes`, also reads the player's peak
/// resident memory while it runs: its `ru_maxrss` will not do, since a child that `posix_spawn` starts runs
/// in this process's memory until it starts the player, and the kernel counts the larger of the two.
rusage RunPlayer(const fs::path& data, const fs::path& script, long* peakKilobytes = nullptr) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const char* arguments[] = {PLAYER_PROGRAM, "--headless",   "--data", data.c_str(),
                             "--script",     script.c_str(), nullptr};
  pid_t child = 0;
  const int failed =
      posix_spawn(&child, PLAYER_PROGRAM, &files, nullptr, const_cast<char* const*>(arguments), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) throw IoError(fmt::format("Cannot start {}", PLAYER_PROGRAM));
  int status = 0;
  rusage used{};
  if (peakKilobytes) {
    // The peak only grows, so the last figure read before the player ends is its peak.
    while (wait4(child, &status, WNOHANG, &used) == 0) {
      *peakKilobytes = std::max(*peakKilobytes, PeakResidentKilobytes(child));
      usleep(2000);
    }
  } else {
    wait4(child, &status, 0, &used);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw StateError(fmt::format("The player failed on {}", script.string()));
  return used;
}

double ProcessorSeconds(const rusage& used) {
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(used.ru_utime) + seconds(used.ru_stime);
}

void StartToTitle(benchmark::State& state) {
  const fs::path script = fs::path(BENCH_FOLDER) / "title.play";
  for (auto _ : state) {
    std::vector<double> first;
    std::vector<double> later;
    for (int start = 0; start < kStarts; ++start) {
      const fs::path data = ScratchFolder("title");
      first.push_back(ProcessorSeconds(RunPlayer(data, script)));
      later.push_back(ProcessorSeconds(RunPlayer(data, script)));
      RemoveFolder(data);
    }
    bench::Report({.name = "Start to the title and out, processor time, on a new data folder",
                   .unit = "s",
                   .value = bench::Median(first),
                   .limit = 0.5});
    bench::Report({.name = "The same, on a data folder used before",
                   .unit = "s",
                   .value = bench::Median(later),
                   .limit = 0.5});
  }
}
BENCHMARK(StartToTitle)->Iterations(1);

void PeakMemoryInBattle(benchmark::State& state) {
  for (auto _ : state) {
    const fs::path data = ScratchFolder("peak");
    const fs::path script = data.string() + ".play";
    WriteFile(script, Join("\n", BattleScript(kBattlesForPeak)) + "\n");
    long peak = 0;
    RunPlayer(data, script, &peak);
    RemoveFolder(data);
    RemoveFile(script);
    bench::Report({.name = fmt::format("Peak memory of the player over {} battles", kBattlesForPeak),
                   .unit = "MB",
                   .value = peak * 1024 / kMegabyte,
                   .limit = 150,
                   .decimals = 1});
  }
}
BENCHMARK(PeakMemoryInBattle)->Iterations(1);

struct Memory {
  double resident = 0;  ///< Megabytes of the process in memory.
  double heap = 0;      ///< Megabytes allocated and not yet freed.
  long blocks = 0;      ///< Of operator new, not yet deleted.

  static Memory Now() {
    long pages[2] = {};
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld %ld", &pages[0], &pages[1]) != 2)
      throw IoError("No /proc/self/statm");
    std::fclose(statm);
    const struct mallinfo2 heap = mallinfo2();
    return {pages[1] * sysconf(_SC_PAGESIZE) / kMegabyte, (heap.uordblks + heap.hblkhd) / kMegabyte,
            bench::LiveAllocations()};
  }
};

/// Hands a script to the player's conversation one line at a time, and measures at each mark, once the
/// lines before it have been carried out.
class MeasuringFeed : public std::streambuf {
 public:
  MeasuringFeed(std::vector<std::string> lines, std::function<void(int battle)> measure)
      : lines(std::move(lines)), measure(std::move(measure)) {}

 protected:
  int_type underflow() override {
    if (next == lines.size()) return traits_type::eof();
    current = lines[next++];
    if (current.starts_with(kMark)) measure(std::stoi(current.substr(kMark.size())));
    current += '\n';
    setg(current.data(), current.data(), current.data() + current.size());
    return traits_type::to_int_type(current.front());
  }

 private:
  std::vector<std::string> lines;
  std::function<void(int)> measure;
  size_t next = 0;
  std::string current;
};

/// Points standard output at a file while it lives, so that the player's "ok" lines stay out of the table.
class QuietOutput {
 public:
  explicit QuietOutput(const fs::path& file) : saved(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    const int quiet = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(quiet, STDOUT_FILENO);
    close(quiet);
  }
  QuietOutput(const QuietOutput&) = delete;
  QuietOutput& operator=(const QuietOutput&) = delete;
  ~QuietOutput() {
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
  }

 private:
  int saved;
};

void NoGrowthOverManyBattles(benchmark::State& state) {
  for (auto _ : state) {
    const fs::path data = ScratchFolder("battles");
    const fs::path answers = data.string() + ".out";
    std::vector<Memory> after(kBattles + 1);
    MeasuringFeed feed(BattleScript(kBattles), [&](int battle) { after[battle] = Memory::Now(); });
    std::istream script(&feed);
    const std::string content = (BuildFolder() / "content").string();
    const char* arguments[] = {"tactics", "--headless", "--script",  "-",
                               "--data",  data.c_str(), "--content", content.c_str()};
    try {
      const QuietOutput quiet(answers);
      ScriptDriver(*ParseOptions(std::size(arguments), arguments)).Converse(script);
    } catch (const std::exception& failure) {
      const std::string said(ReadFile(answers));
      state.SkipWithError(fmt::format("{}: {}", failure.what(), said.substr(said.find("error:"))).c_str());
      continue;
    }
    RemoveFolder(data);
    RemoveFile(answers);
    bench::Report({.name = fmt::format("Growth of memory in use from battle 1 to {} ({:.1f} MB after 1)",
                                       kBattles, after[1].heap),
                   .unit = "MB",
                   .value = after[kBattles].heap - after[1].heap,
                   .limit = 0.25,
                   .decimals = 2});
    bench::Report({.name = fmt::format("Growth of the player's resident memory, the same ({:.1f} MB after 1)",
                                       after[1].resident),
                   .unit = "MB",
                   .value = after[kBattles].resident - after[1].resident,
                   .limit = 1,
                   .decimals = 2});
    bench::Report(
        {.name = fmt::format("Growth of the live allocations, the same ({} after 1)", after[1].blocks),
         .unit = "",
         .value = static_cast<double>(after[kBattles].blocks - after[1].blocks),
         .limit = kBlocksOfNoGrowth,
         .decimals = 0});
    std::fprintf(stderr, "After each battle, MB in use and live allocations:");
    for (int battle = 1; battle <= kBattles; ++battle)
      std::fprintf(stderr, " %.2f %ld,", after[battle].heap, after[battle].blocks);
    std::fprintf(stderr, "\n");
  }
}
BENCHMARK(NoGrowthOverManyBattles)->Iterations(1);

}  // namespace
}  // namespace app
