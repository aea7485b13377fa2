// What the screens of the events and the league cost against the hub's and the shop's, and a still hub frame.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <map>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "Figures.h"
#include "ScriptedScreens.h"
#include "app/App.h"
#include "app/Options.h"
#include "app/SceneQueries.h"
#include "app/ScriptDriver.h"
#include "base/Collections.h"
#include "base/Files.h"
#include "data/ConfigTables.h"
#include "data/rows/ItemRows.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/Capture.h"
#include "engine/render/backend/PictureChanges.h"
#include "engine/render/backend/Rasterizer.h"
#include "engine/scene/World.h"
#include "model/PlayerDataCache.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3000;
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

constexpr int kEntries = 1000;

fs::path PlayAnswers() { return fs::path(BENCH_FOLDER).parent_path() / "tests" / "play" / "answers"; }

/// A league group of `kEntries` players, written as a canned answer.
fs::path WriteLeagueGroup() {
  const fs::path file = BuildFolder() / fmt::format("bench-league-{}.json", getpid());
  std::ofstream out(file);
  out << "{\"leagueEntries\": [";
  for (int rank = 1; rank <= kEntries; ++rank) {
    out << (rank > 1 ? "," : "")
        << fmt::format(
               "{{\"key\": {0}, \"value\": {{\"playerId\": \"watcher-{1}\", \"name\": \"Watcher {1}\", "
               "\"tier\": 2, \"rank\": {1}, \"avatarId\": 18100007, \"value1\": 10, \"value2\": 12, "
               "\"value3\": {2}}}}}",
               1000 + rank, rank, 20000 - rank);
  }
  out << "]}\n";
  return file;
}

/// Every shop of the player sells `kEntries` more goods, copies of its first with rows of their own. The
/// rules know nothing of them: the shop is only opened.
void StockTheShops() {
  game::ConfigDataStore& store = game::ConfigTables::Store();
  const auto table = store.TryGetTable<game::ShopEntryRow>();
  std::vector<base::Shared<game::ShopEntryRow>> rows(table.begin(), table.end());
  if (rows.empty()) throw std::runtime_error("The content has no goods to copy");
  const game::ShopEntryRow model = *rows.front();
  for (int n = 0; n < kEntries; ++n) {
    rows.push_back(base::MakeShared<game::ShopEntryRow>(model));
    rows.back()->id = 57900000 + n;
    rows.back()->sortOrder = model.sortOrder + 1 + n;
  }
  store.AddTable(rows, game::DataTableName::StoreDataH);
  for (auto& [id, record] : game::PlayerDataCache::Instance()->shopRecords) {
    for (int n = 0; n < kEntries; ++n) record.boughtById.Set(57900000 + n, 0);
  }
}

/// The shop must have made a cell for each of the goods, or it measured something else.
void CountTheGoods() {
  if (!FindByPath(fmt::format("ShopPanel/ShopGoodsCell[{}]", kEntries)))
    throw std::runtime_error(fmt::format("The shop shows fewer than {} goods", kEntries + 1));
}

void LeagueRankingAgainstShop(benchmark::State& state) {
  constexpr int kRounds = 7;
  const fs::path group = WriteLeagueGroup();
  std::vector<double> ratios;
  // Each round plays the script on a new data folder; the first is not counted, as it loads what the later
  // ones find loaded.
  for (int round = 0; round <= kRounds && !state.error_occurred(); ++round) {
    std::vector<std::string> lines = ToHub();
    AddRange(lines,
             std::vector<std::string>{"answer GetStronghold " + (PlayAnswers() / "stronghold.json").string(),
                                      "answer GetLeagueGroup " + group.string(),
                                      "open StrongholdPanel",
                                      "wait panel StrongholdPanel",
                                      "frames 30",
                                      std::string(kMark),
                                      "click StrongholdPanel/QueryButton",
                                      "wait panel LeagueRankingPanel",
                                      "wait shown LeagueRankingPanel/LeagueGroupCell[5]",
                                      std::string(kMark),
                                      "open HubPanel",
                                      "wait panel HubPanel",
                                      "frames 30",
                                      std::string(kSetUp) + "goods",
                                      std::string(kMark),
                                      "open ShopPanel",
                                      "wait panel ShopPanel",
                                      "wait shown ShopPanel/ShopGoodsCell[5]",
                                      std::string(kMark),
                                      std::string(kSetUp) + "count"});
    const std::vector<double> spans =
        Play(state, lines, {{"goods", StockTheShops}, {"count", CountTheGoods}});
    if (spans.size() >= 2 && round > 0) ratios.push_back(spans[0] / spans[1]);
  }
  for (auto _ : state) {
    if (ratios.empty()) continue;
    bench::Report(
        {.name = "Opening and filling the league ranking of 1,000 players, against the shop with 1,000 goods",
         .unit = "x",
         .value = bench::Median(ratios),
         .limit = 1.5});
  }
  fs::remove(group);
}
BENCHMARK(LeagueRankingAgainstShop)->Iterations(1);

constexpr int kLevels = 30;
constexpr float kScrollSpeed = 2000;
constexpr int kScrollFrames = 240;
constexpr int kScrollTurns = 7;
constexpr char kTrack[] = "RewardPassPanel/Track";
constexpr char kPeer[] = "BenchTrack";

game::RecyclingScrollView& ListAt(std::string_view path) {
  const base::Ref<engine::GameObject> object = FindByPath(path);
  const auto list = object ? object->GetComponent<game::RecyclingScrollView>() : nullptr;
  if (!list) throw std::runtime_error(fmt::format("There is no scrolling list at {}", path));
  return *list;
}

void ToFirstCell(std::string_view path) {
  game::RecyclingScrollView& list = ListAt(path);
  list.StopMovement();
  list.RefillFrom(0);
}

void ScrollToLast(std::string_view path) { ListAt(path).ScrollToIndex(kLevels - 1, kScrollSpeed); }

/// It must have come to the last cells, or it measured something else.
void CheckAtEnd(std::string_view path) {
  game::RecyclingScrollView& list = ListAt(path);
  if (list.EndIndex() < kLevels)
    throw std::runtime_error(fmt::format("{} stopped at cell {} of {}", path, list.EndIndex(), kLevels));
}

/// A bare list of the pass's own shape and cells, beside the panels: a copy of its track, with cells that are
/// only counted. Nothing fills them.
void MakePeer() {
  game::RecyclingScrollView& track = ListAt(kTrack);
  engine::GameObject& copy =
      engine::Instantiate(track.GetGameObject(), track.GetTransform().Parent()->Parent());
  copy.SetName(kPeer);
  game::RecyclingScrollView& peer = *copy.GetComponent<game::RecyclingScrollView>();
  peer.ReleaseAllCells();
  peer.SetDataSource(nullptr);
  peer.cellPool.prefabKey = "PassLevelCell";
  peer.cellCount = kLevels;
  peer.RefillFrom(0);
}

void RewardPassScroll(benchmark::State& state) {
  const fs::path pass = PlayAnswers() / "reward-pass.json";
  const std::string frames = fmt::format("frames {}", kScrollFrames);
  const std::string setUp(kSetUp);
  const std::string mark(kMark);
  for (auto _ : state) {
    std::vector<std::string> lines = ToHub();
    // Each list goes over once first, so that what its cells show is loaded.
    AddRange(lines, std::vector<std::string>{"answer push " + pass.string(), "open RewardPassPanel",
                                             "wait panel RewardPassPanel", "frames 120", setUp + "pass-start",
                                             setUp + "pass-scroll", frames, setUp + "peer",
                                             setUp + "peer-scroll", frames});
    // Then they take turns, so that a busy spell of the machine weighs on both.
    for (int turn = 0; turn < kScrollTurns; ++turn) {
      for (const char* side : {"pass", "peer"}) {
        const std::string name(side);
        AddRange(lines,
                 std::vector<std::string>{setUp + name + "-start", "frames 10", mark,
                                          setUp + name + "-scroll", frames, mark, setUp + name + "-end"});
      }
    }
    const std::vector<double> spans =
        Play(state, lines,
             {{"pass-start", [] { ToFirstCell(kTrack); }},
              {"pass-scroll", [] { ScrollToLast(kTrack); }},
              {"pass-end", [] { CheckAtEnd(kTrack); }},
              {"peer", MakePeer},
              {"peer-start", [] { ToFirstCell(std::string("RewardPassPanel/") + kPeer); }},
              {"peer-scroll", [] { ScrollToLast(std::string("RewardPassPanel/") + kPeer); }},
              {"peer-end", [] { CheckAtEnd(std::string("RewardPassPanel/") + kPeer); }}});
    if (spans.size() < 2 * kScrollTurns) continue;
    std::vector<double> passes, peers;
    for (size_t span = 0; span < spans.size(); ++span)
      (span % 2 == 0 ? passes : peers).push_back(spans[span]);
    bench::Report(
        {.name = "Scrolling the reward pass over 30 levels, against a bare scrolling list of 30 cells",
         .unit = "x",
         .value = bench::Median(passes) / bench::Median(peers),
         .limit = 1.3});
  }
}
BENCHMARK(RewardPassScroll)->Iterations(1);

/// Frames of the hub held still, as the window paints them without a graphics card: all of the picture each
/// time, or only what changed from the last. The processor time of each, in seconds a frame.
struct StillFrames {
  static constexpr int kFrames = 60;

  void Measure() {
    engine::Rasterizer rasterizer;
    engine::PictureChanges changes;
    engine::Bitmap shown;
    const auto frames = [&](bool whole) {
      const double start = ProcessorSeconds();
      for (int frame = 0; frame < kFrames; ++frame) {
        // No time passes, so that nothing moves.
        engine::World::Current().RunFrame(0);
        const engine::Picture picture = engine::CaptureScreen();
        if (shown.width != picture.width || shown.height != picture.height) {
          shown = engine::Bitmap(picture.width, picture.height, engine::Color::Black());
        }
        if (whole) changes.Forget();
        for (const engine::Rect& box : changes.Compare(picture)) {
          rasterizer.Repaint(shown, picture, engine::Color::Black(), box);
        }
        rasterizer.EndFrame();
      }
      return (ProcessorSeconds() - start) / kFrames;
    };
    // In turns, so that a busy spell weighs on both alike.
    turns = bench::InTurns(5, [&] { return frames(false); }, [&] { return frames(true); });
  }

  bench::Turns turns;
};

void UnchangedHubFrame(benchmark::State& state) {
  for (auto _ : state) {
    StillFrames still;
    std::vector<std::string> lines = ToHub();
    lines.push_back(std::string(kSetUp) + "still");
    if (Play(state, lines, {{"still", [&] { still.Measure(); }}}).empty() && state.error_occurred()) continue;
    bench::Report(
        {.name = fmt::format("An unchanged hub frame ({:.2f} ms), against one painted whole ({:.1f} ms)",
                             still.turns.ours * 1000, still.turns.theirs * 1000),
         .unit = "x",
         .value = still.turns.ratio,
         .limit = 0.2,
         .decimals = 3});
  }
}
BENCHMARK(UnchangedHubFrame)->Iterations(1);

}  // namespace
}  // namespace app
