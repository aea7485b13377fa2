/*
 * Plays the same stage eight times with the player's side under automatic control and times every
 * frame. The frame times of a battle give its speed against game time, and those of all counted
 * battles together give the 99th percentile. Each battle gets a new world and a data folder filled
 * afresh.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "Figures.h"
#include "Stages.h"
#include "battle/GameplayModel.h"
#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "battle/controller/BattleController.h"
#include "core/GameTypes.h"
#include "engine/assets/ShippedFiles.h"
#include "engine/scene/World.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Two waves, with terrain, field objects and a large unit.
constexpr int kWardensTower = 21002003;
// Stops a battle that never ends, with an error instead of an endless loop.
constexpr int kMostFrames = 200'000;

/// Runs frames until the condition holds, and answers the processor seconds that each took.
template <class Condition>
std::vector<double> RunUntil(World& world, Condition condition) {
  // The condition is asked before each frame, so one that already holds gives an empty list.
  std::vector<double> frames;
  while (!condition()) {
    if (Count(frames) == kMostFrames) throw StateError("The game does not get on");
    const double start = ProcessorSeconds();
    world.RunFrame();
    frames.push_back(ProcessorSeconds() - start);
  }
  return frames;
}

void BattleOnAutomatic(benchmark::State& state) {
  RegisterGameTypes();
  // The process id keeps the folders of two runs at the same time apart. The content is looked for
  // beside the executable, which /proc/self/exe names on Linux.
  const WorldSettings settings{
      .dataFolder = fs::temp_directory_path() / fmt::format("tactics-battle-{}", getpid()),
      .contentFolder = fs::read_symlink("/proc/self/exe").parent_path() / "content"};
  std::vector<double> frames, speeds;
  int played = 0;
  for (auto _ : state) {
    fs::remove_all(settings.dataFolder);
    UpdateShippedFiles(settings.contentFolder, settings.dataFolder);
    World world(settings);
    EnterStage(world, kWardensTower);
    Battle().GetSideControlHost().SetEnabled(Side::Player, true);
    const std::vector<double> battle = RunUntil(world, [] {
      const GameplayModel& model = GameplayModel::Instance();
      return model.started && (model.startValue != Side::Player || Battle().IsLastWave());
    });
    // Manual timing needs a time for every iteration, so this comes before the first battle is
    // skipped.
    state.SetIterationTime(Sum(battle));
    // The first battle warms the caches and loads what the others find loaded.
    if (played++ == 0) continue;
    AddRange(frames, battle);
    // Game seconds played for each second measured: 200 means that 200 seconds of battle cost one.
    speeds.push_back(Count(battle) * World::kDefaultFrameSeconds / Sum(battle));
  }
  fs::remove_all(settings.dataFolder);

  // The percentile below is read by position and needs the order. Of 10,000 frames it takes index
  // 9,900.
  std::ranges::sort(frames);
  bench::Report({.name = "A headless battle on automatic",
                 .unit = "x real time",
                 .value = bench::Median(speeds),
                 .bound = bench::Bound::AtLeast,
                 .limit = 200,
                 .decimals = 0});
  bench::Report({.name = "Its 99th-percentile frame",
                 .unit = "ms",
                 .value = 1000 * frames[frames.size() * 99 / 100],
                 .limit = 2});
}
BENCHMARK(BattleOnAutomatic)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
