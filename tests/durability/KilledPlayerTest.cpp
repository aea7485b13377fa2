// The real player, killed at random moments of a script, must start again with every answered request kept.
//
// TACTICS_KILLS sets how many kills (8 by default), TACTICS_KILL_SEED the moments; the seed is printed, so
// that a failure can be played again.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "rules/RulesServer.h"
#include "rules/account/PlayerAccount.h"
#include "rules/storage/PlayerDatabase.h"
#include "support/TempFolder.h"

extern char** environ;

namespace rules {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Granted one at a time by the script, in turn, and by nothing else. So a grant's row is written again only
/// seven requests later, and a save that was skipped is not mended by the next one.
constexpr int kGrantedInTurn[] = {43200101, 43200102, 43200103, 43210001, 43220101, 43100001, 43600000};
constexpr int kWhetstone = 43200100;  // Bought one at a time.
constexpr int kPairs = 42;            // Of a grant and a purchase, in the whole script.
constexpr double kLongestRun = 300;   // Seconds; sanitizers slow the player a great deal.
/// Turns on the log channel of the requests, which writes a line for each once it is committed.
constexpr char kPreferences[] = R"({ "LogChannelPrefix6": 1 })";

unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoul(text) : fallback;
}

/// How many of each counted item a player holds.
using Holdings = std::map<int, int>;

/// What the player's log says that it answered.
struct Answers {
  explicit Answers(const fs::path& log) {
    if (!FileExists(log)) return;
    for (const std::string& line : Split(ReadFile(log), '\n', EmptyParts::Drop)) {
      if (!ContainsText(line, " gave ")) continue;
      ++all;
      if (ContainsText(line, "DevCommand gave 0 in")) ++grants;
      if (ContainsText(line, "BuyFromShop gave 0 in")) ++purchases;
    }
  }

  /// The items that the answered grants and purchases added.
  Holdings Added() const {
    Holdings added;
    // The first grant is of coins.
    for (int grant = 1; grant < grants; ++grant)
      ++added[kGrantedInTurn[(grant - 1) % std::size(kGrantedInTurn)]];
    added[kWhetstone] += purchases;
    return added;
  }

  int all = 0;
  int grants = 0;
  int purchases = 0;
};

/// One run of the player on a data folder.
class PlayerRun {
 public:
  PlayerRun(const fs::path& data, const fs::path& output) : data(data), output(output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (output / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (output / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string script = KILL_SCRIPT;
    const char* arguments[] = {PLAYER_PROGRAM, "--headless",   "--data", data.c_str(),
                               "--script",     script.c_str(), nullptr};
    const int failed =
        posix_spawn(&pid, PLAYER_PROGRAM, &files, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) throw base::IoError(fmt::format("Cannot start {}: {}", PLAYER_PROGRAM, failed));
  }

  PlayerRun(const PlayerRun&) = delete;
  PlayerRun& operator=(const PlayerRun&) = delete;

  ~PlayerRun() {
    if (pid > 0) Kill();
  }

  void Kill() {
    kill(pid, SIGKILL);
    Reap();
  }

  /// Waits for the end, and answers the exit code.
  int Finish() {
    const Clock::time_point start = Clock::now();
    while (Running()) {
      if (Seconds(Clock::now() - start).count() > kLongestRun) {
        Kill();
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
  }

  /// Until the log holds that many answers, or the player has ended.
  bool WaitForAnswers(int count) {
    while (Running()) {
      if (Answers(data / "player.log").all >= count) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
  }

  std::string Output() const {
    return fmt::format("{}{}", std::string(ReadFile(output / "out")), std::string(ReadFile(output / "err")));
  }

 private:
  bool Running() {
    if (pid <= 0) return false;
    int state = 0;
    if (waitpid(pid, &state, WNOHANG) == 0) return true;
    status = WIFEXITED(state) ? WEXITSTATUS(state) : 128 + WTERMSIG(state);
    pid = 0;
    return false;
  }

  void Reap() {
    int state = 0;
    waitpid(pid, &state, 0);
    status = 128 + SIGKILL;
    pid = 0;
  }

  fs::path data;
  fs::path output;
  pid_t pid = 0;
  int status = 0;
};

/// Reads the player's account as the game would on its next start.
Holdings HoldingsIn(const fs::path& data) {
  const std::string client = base::Json::ParseFile(data / "preferences.json").At("ClientId").AsText();
  const ManualClock clock{DateTime(2025, 3, 12)};
  RulesServer server({.folder = data / "StreamingAssets", .clock = clock});
  server.Config().Load();
  server.Database().Open();
  PlayerAccount account(server, client);
  if (account.Load() != LoadResult::Loaded) throw base::IoError("The account cannot be read");
  Holdings held{{kWhetstone, account.GetItemCount(kWhetstone)}};
  for (const int item : kGrantedInTurn) held[item] = account.GetItemCount(item);
  return held;
}

fs::path NewDataFolder(const fs::path& folder) {
  fs::remove_all(folder);
  CreateFolders(folder);
  WriteFile(folder / "preferences.json", kPreferences);
  return folder;
}

class AKilledPlayer : public testing::Test {
 protected:
  /// Plays the script whole once, to learn how long it takes and what a player holds after it.
  void SetUp() override {
    const fs::path data = NewDataFolder(temp.Path() / "whole");
    const Clock::time_point start = Clock::now();
    PlayerRun run(data, temp.Path());
    ASSERT_TRUE(run.WaitForAnswers(1)) << run.Output();
    startUp = Seconds(Clock::now() - start).count();
    ASSERT_EQ(run.Finish(), 0) << run.Output();
    whole = Seconds(Clock::now() - start).count();
    const Answers all(data / "player.log");
    answers = all.all;
    oneRun = all.Added();
    for (const int item : kGrantedInTurn) ASSERT_EQ(oneRun[item], kPairs / std::size(kGrantedInTurn));
    ASSERT_EQ(oneRun[kWhetstone], kPairs);
    newPlayer = HoldingsIn(data);
    for (auto& [item, count] : newPlayer) count -= oneRun[item];
    // A new player has none of them: all were saved.
    for (const int item : kGrantedInTurn) ASSERT_EQ(newPlayer[item], 0) << item;
  }

  TempFolder temp;
  double startUp = 0;
  double whole = 0;
  int answers = 0;
  Holdings oneRun;     ///< What a whole run of the script adds.
  Holdings newPlayer;  ///< What a new player holds.
};

TEST_F(AKilledPlayer, StartsAgainWithEveryAnsweredRequestKept) {
  const auto kills = static_cast<int>(EnvironmentNumber("TACTICS_KILLS", 8));
  const auto seed = static_cast<unsigned>(EnvironmentNumber("TACTICS_KILL_SEED", std::random_device()()));
  std::mt19937 random(seed);
  std::printf(
      "Killing %d times, with TACTICS_KILL_SEED=%u; a whole run takes %.3f s, %.3f s to the first answer\n",
      kills, seed, whole, startUp);
  const double gap = (whole - startUp) / answers;

  fs::path data;
  Holdings before;
  for (int kill = 0; kill < kills; ++kill) {
    const int kind = kill % 4;
    if (kind != 3) {
      data = NewDataFolder(temp.Path() / fmt::format("kill{}", kill));
      before = newPlayer;
    }
    // A player killed before it opens its log leaves the last run's, whose answers are counted already.
    fs::remove(data / "player.log");
    std::string moment;
    {
      PlayerRun run(data, temp.Path());
      if (kind == 0 || kind == 3) {
        // While it starts: the shipped files, the database, a new player or the saved one.
        const double delay = std::uniform_real_distribution<double>(0, startUp * 1.5)(random);
        std::this_thread::sleep_for(Seconds(delay));
        moment = fmt::format("{:.1f} ms after the start{}", delay * 1000, kind == 3 ? " on a save" : "");
      } else {
        // Among the requests, most often while one is being saved.
        const int after = std::uniform_int_distribution<int>(1, answers - 1)(random);
        const double delay = std::uniform_real_distribution<double>(0, kind == 1 ? gap : gap * 10)(random);
        run.WaitForAnswers(after);
        std::this_thread::sleep_for(Seconds(delay));
        moment = fmt::format("{:.3f} ms after answer {}", delay * 1000, after);
      }
      run.Kill();
    }
    const Answers kept(data / "player.log");
    std::printf("Kill %d: %s; %d requests had been answered\n", kill, moment.c_str(), kept.all);
    std::fflush(stdout);

    PlayerRun again(data, temp.Path());
    ASSERT_EQ(again.Finish(), 0) << moment << ": the player did not play its script again:\n"
                                 << again.Output();
    for (const fs::path& file : ListFiles(data, Subfolders::Include))
      EXPECT_NE(file.extension(), ".tmp") << moment << ": a half-written file was left behind";
    const Holdings held = HoldingsIn(data);
    const Holdings killedRun = kept.Added();
    // The one request that was being answered may have been saved, but not yet logged.
    int extra = 0;
    for (const auto& [item, count] : held) {
      const int beyond =
          count - before.at(item) - oneRun.at(item) - (killedRun.contains(item) ? killedRun.at(item) : 0);
      EXPECT_GE(beyond, 0) << moment << ": answered requests for item " << item << " were lost";
      extra += beyond;
    }
    EXPECT_LE(extra, 1) << moment << ": more was saved than was asked for";
    before = held;
  }
}

}  // namespace
}  // namespace rules
