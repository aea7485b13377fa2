#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "Figures.h"
#include "base/Stopwatch.h"
#include "base/Text.h"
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
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 31;

void RunUntil(World& world, const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == 100'000) throw StateError("The map editor does not get on");
    world.RunFrame();
  }
}

/// As the battle set-up reads a layout text: its entries, each cut into its parts.
std::vector<std::vector<std::string>> ParseEntries(std::string_view text) {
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
  std::ranges::sort(times);
  return times[kRounds / 2];
}

// Each shipped wave is shown on the editor's board, and its three texts are written from the board and, for
// the reference, read as the battle reads them.
void MapEditorExports(benchmark::State& state) {
  RegisterGameTypes();
  const WorldSettings settings{
      .dataFolder = fs::temp_directory_path() / fmt::format("tactics-map-editor-{}", getpid()),
      .contentFolder = fs::read_symlink("/proc/self/exe").parent_path() / "content"};
  for (auto _ : state) {
    fs::remove_all(settings.dataFolder);
    UpdateShippedFiles(settings.contentFolder, settings.dataFolder);
    World world(settings);
    SceneManager::LoadScene("MapEditor");
    RunUntil(world, [] { return MapEditorBoard::Instance() && MapEditorBoard::Instance()->IsReady(); });
    MapEditorBoard& board = *MapEditorBoard::Instance();

    double exporting = 0;
    double parsing = 0;
    for (int number = 1; number <= Count(board.GetMapIds()); ++number) {
      GameRoot::Instance().GetUiState().roundCounter = static_cast<float>(number);
      board.LoadMap();
      const Shared<WaveRow> wave = board.GetMap();
      RunUntil(world, [&] {
        return Count(board.GetUnitFigures()) == Count(ParseEntries(wave->unitsText)) &&
               Count(board.GetObjectViews()) == Count(ParseEntries(wave->objectsText));
      });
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

}  // namespace
}  // namespace game
