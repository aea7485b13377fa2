/*
 * Measures the map editor's board in two ways: writing a wave's texts against parsing them, and
 * loading a wave against building it on a battle's field. Both benchmarks unpack the shipped files
 * into a temporary data folder of their own, load the editor's scene and run frames until the
 * board is ready. They then go through the maps by number, setting the UI state's round counter
 * before each LoadMap and waiting for the figures and object views to appear. Each wave counts
 * with the median of its rounds, and the sums over all waves form the reported ratio.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "Figures.h"
#include "Stages.h"
#include "base/Stopwatch.h"
#include "base/Text.h"
#include "battle/Battle.h"
#include "battle/controller/BattleController.h"
#include "battle/editor/MapEditorBoard.h"
#include "core/GameTypes.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/StageRows.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/ShippedFiles.h"
#include "engine/scene/World.h"

namespace game {

/// Builds waves on the battle's field as the start of a wave does, timing only the building.
struct WaveBuildingBench {
  /// Processor seconds of each round of building the wave.
  static std::vector<double> Build(BattleController& battle, const Shared<WaveRow>& wave, int rounds) {
    std::vector<double> times;
    battle.wave = wave;
    for (int round = 0; round < rounds; ++round) {
      // The field is cleared before the clock starts, so each round builds on an empty field and
      // the clearing is not counted.
      battle.ClearField();
      const double start = ProcessorSeconds();
      battle.BuildWave();
      times.push_back(ProcessorSeconds() - start);
    }
    // Takes the last round's units away, so the next wave does not find them on the field.
    battle.ClearField();
    return times;
  }
};

namespace {

namespace fs = std::filesystem;

// An odd number, so the sorted times have one middle element, at index 15.
constexpr int kRounds = 31;

void RunUntil(World& world, const std::function<bool()>& condition) {
  // The condition is tested before each frame, so one that already holds costs no frame. After
  // 100,000 frames it throws, so that a scene that never gets ready ends the run with an error and
  // does not hang it.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == 100'000) throw StateError("The map editor does not get on");
    world.RunFrame();
  }
}

/// As the battle set-up reads a layout text: its entries, each cut into its parts.
std::vector<std::vector<std::string>> ParseEntries(std::string_view text) {
  // Empty entries are dropped before the cut, so the number of results is the number of real
  // entries. The waits below compare that number with the figures and views on the board.
  return Select(TextListParser::SplitNonEmpty(text),
                [](const auto& entry) { return Split(entry, ListText::PairSeparator); });
}

template <class Work>
double MedianMicroseconds(Work work) {
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    const base::Stopwatch watch = base::Stopwatch::StartNew();
    work();
    times.push_back(watch.Elapsed().TotalMilliseconds() * 1000);
  }
  // The middle of the sorted times is taken, so a few rounds disturbed by other processes do not
  // move the result as they would move a mean.
  std::ranges::sort(times);
  return times[kRounds / 2];
}

// Each shipped wave is shown on the editor's board, and its three texts are written from the board and, for
// the reference, read as the battle reads them.
void MapEditorExports(benchmark::State& state) {
  RegisterGameTypes();
  // The process id in the folder's name keeps two runs at the same time apart. The content folder
  // is looked up beside the executable through /proc, so the working directory does not matter.
  const WorldSettings settings{
      .dataFolder = fs::temp_directory_path() / fmt::format("tactics-map-editor-{}", getpid()),
      .contentFolder = fs::read_symlink("/proc/self/exe").parent_path() / "content"};
  for (auto _ : state) {
    fs::remove_all(settings.dataFolder);
    UpdateShippedFiles(settings.contentFolder, settings.dataFolder);
    World world(settings);
    SceneManager::LoadScene("MapEditor");
    // The instance may still be null in the first frames, so it is tested before IsReady() is
    // called on it.
    RunUntil(world, [] { return MapEditorBoard::Instance() && MapEditorBoard::Instance()->IsReady(); });
    MapEditorBoard& board = *MapEditorBoard::Instance();

    double exporting = 0;
    double parsing = 0;
    for (int number = 1; number <= Count(board.GetMapIds()); ++number) {
      GameRoot::Instance().GetUiState().roundCounter = static_cast<float>(number);
      board.LoadMap();
      const Shared<WaveRow> wave = board.GetMap();
      // The exports read the board, so they are timed only once it shows as many units and objects
      // as the wave's texts list; earlier they would write an incomplete map.
      RunUntil(world, [&] {
        return Count(board.GetUnitFigures()) == Count(ParseEntries(wave->unitsText)) &&
               Count(board.GetObjectViews()) == Count(ParseEntries(wave->objectsText));
      });
      // The three exports are timed together as one piece of work, and so are the three parses
      // below. The median of each is added up over the waves, so a long wave weighs more than a
      // short one.
      exporting += MedianMicroseconds([&] {
        benchmark::DoNotOptimize(board.ExportCells());
        benchmark::DoNotOptimize(board.ExportUnits());
        benchmark::DoNotOptimize(board.ExportObjects());
      });
      parsing += MedianMicroseconds([&] {
        benchmark::DoNotOptimize(ParseEntries(wave->cellsText));
        benchmark::DoNotOptimize(ParseEntries(wave->unitsText));
        benchmark::DoNotOptimize(ParseEntries(wave->objectsText));
      });
    }
    // The sums are in microseconds, while the library expects seconds: 2,500 becomes 0.0025.
    state.SetIterationTime(exporting / 1e6);
    bench::Report(
        {.name = fmt::format("Writing the texts of every wave ({:.0f} us against {:.0f} to read them)",
                             exporting, parsing),
         .unit = "x",
         .value = exporting / parsing,
         .limit = 3});
  }
  fs::remove_all(settings.dataFolder);
}
BENCHMARK(MapEditorExports)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

/// Any stage will do for the battle's side: the editor's waves are built on its field.
constexpr int kBattleStage = 21002003;

// Each wave of the editor's stage is loaded onto its board, and then, in a battle, built on the field.
void MapEditorLoadsAWave(benchmark::State& state) {
  RegisterGameTypes();
  const fs::path content = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  const fs::path data = fs::temp_directory_path() / fmt::format("tactics-map-editor-load-{}", getpid());
  for (auto _ : state) {
    // The ids are gathered while the editor runs, because its world is gone by the time the battle
    // builds the same waves.
    std::vector<int> waveIds;
    double loading = 0;
    {
      // The world lives in this inner block, so it is destroyed before the folder is wiped again
      // and the battle's world is made. The two never exist together.
      fs::remove_all(data);
      UpdateShippedFiles(content, data);
      World world({.dataFolder = data, .contentFolder = content});
      SceneManager::LoadScene("MapEditor");
      RunUntil(world, [] { return MapEditorBoard::Instance() && MapEditorBoard::Instance()->IsReady(); });
      MapEditorBoard& board = *MapEditorBoard::Instance();
      for (int number = 1; number <= Count(board.GetMapIds()); ++number) {
        GameRoot::Instance().GetUiState().roundCounter = static_cast<float>(number);
        std::vector<double> times;
        for (int round = 0; round < kRounds; ++round) {
          // Processor time is taken around LoadMap alone, the same clock that times the building
          // of a wave, so the two sums can be divided.
          const double start = ProcessorSeconds();
          board.LoadMap();
          times.push_back(ProcessorSeconds() - start);
          // The figures come in later frames; they are not the board's loading.
          const Shared<WaveRow> wave = board.GetMap();
          // Waiting for the figures also lets one load finish before the next round starts
          // another.
          RunUntil(world, [&] {
            return Count(board.GetUnitFigures()) == Count(ParseEntries(wave->unitsText)) &&
                   Count(board.GetObjectViews()) == Count(ParseEntries(wave->objectsText));
          });
        }
        loading += bench::Median(std::move(times));
        waveIds.push_back(board.GetMap()->id);
      }
    }
    double building = 0;
    {
      // The battle starts from freshly unpacked files, so nothing the editor's world may have
      // saved reaches it.
      fs::remove_all(data);
      UpdateShippedFiles(content, data);
      World world({.dataFolder = data, .contentFolder = content});
      EnterStage(world, kBattleStage);
      for (const int waveId : waveIds)
        building +=
            bench::Median(WaveBuildingBench::Build(Battle(), ConfigTables::GetRow<WaveRow>(waveId), kRounds));
    }
    // These times are already in seconds and need no conversion here; only the text of the report
    // multiplies them to microseconds.
    state.SetIterationTime(loading);
    bench::Report(
        {.name = fmt::format("Loading {} waves into the map editor ({:.0f} us against {:.0f} to build them "
                             "for a battle)",
                             Count(waveIds), loading * 1e6, building * 1e6),
         .unit = "x",
         .value = loading / building,
         .limit = 2});
  }
  fs::remove_all(data);
}
// Manual time makes the library show the value given to SetIterationTime, and leaves out the
// unpacking, scene loading and waiting that fill most of an iteration.
BENCHMARK(MapEditorLoadsAWave)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
