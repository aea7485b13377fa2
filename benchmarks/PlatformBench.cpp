/*
 * Times three parts of the engine, each against a yardstick that runs in the same process: path
 * queries against a plain Dijkstra, animators against skeleton animations, and a physics step
 * against ray casts. Each benchmark builds its world and all its inputs first, then hands two
 * callbacks to `bench::TimeInTurns`, the measured side first and the yardstick second. What goes
 * to `bench::Report` is the ratio of the two with a limit, so the result leans less on the speed
 * of the machine than a bare time would. The random layouts start from fixed seeds.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <queue>
#include <random>
#include <vector>

#include "Figures.h"
#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavGridSurface.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

/// Rounds of each side, taken in turns, so that a busy spell of the machine weighs on both.
constexpr int kRounds = 9;
/// A round of the animators takes about a millisecond.
constexpr int kAnimationRounds = 101;

// Path queries.

constexpr int kGridSide = 256;

/// Walls of random length in random places, about one cell in sixteen.
std::vector<std::string> WalledRows(std::mt19937& random) {
  std::vector<std::string> rows(kGridSide, std::string(kGridSide, '.'));
  std::uniform_int_distribution<int> place(0, kGridSide - 1);
  std::uniform_int_distribution<int> length(4, 24);
  // Even walls run along a row, odd ones down a column. The loop counts down to 0 inclusive, so a
  // length of 4 to 24 covers 5 to 25 cells: 300 walls of 15 on average make 4,500 of 65,536 cells,
  // less what overlaps or is cut off at the edge.
  for (int wall = 0; wall < 300; ++wall) {
    const int column = place(random);
    const int row = place(random);
    const bool across = wall % 2 == 0;
    for (int step = length(random); step >= 0; --step) {
      // Steps past the edge fall on the last cell again: from column 250 with a length of 10, the
      // wall fills 250 to 255.
      const int c = across ? std::min(column + step, kGridSide - 1) : column;
      const int r = across ? row : std::min(row + step, kGridSide - 1);
      rows[r][c] = '#';
    }
  }
  return rows;
}

/// The distance from one cell to another over the eight neighbours, by a search that knows nothing of where
/// the goal lies.
float PlainDijkstra(const NavGrid& grid, NavCell start, NavCell goal) {
  const size_t count = static_cast<size_t>(grid.Columns()) * grid.Rows();
  std::vector<float> best(count, std::numeric_limits<float>::infinity());
  using Entry = std::pair<float, int>;
  // `std::greater` turns the queue round, so that the cheapest entry is on top; equal costs are
  // ordered by index.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  best[grid.Index(start)] = 0;
  open.push({0, static_cast<int>(grid.Index(start))});
  const int goalIndex = static_cast<int>(grid.Index(goal));
  while (!open.empty()) {
    const auto [cost, index] = open.top();
    open.pop();
    // The goal counts only when it is taken off the queue, not when first reached: step costs are
    // positive, so no cheaper way can turn up after that.
    if (index == goalIndex) return cost;
    // A cell is pushed again whenever a cheaper way to it is found, and its older entries stay in
    // the queue. They are dropped here.
    if (cost > best[index]) continue;
    // Undoes `grid.Index`, and so holds only while that counts cells row by row: with 256 columns,
    // index 515 is column 3 of row 2.
    const NavCell cell{index % grid.Columns(), index / grid.Columns()};
    for (int dc = -1; dc <= 1; ++dc) {
      for (int dr = -1; dr <= 1; ++dr) {
        const NavCell next{cell.column + dc, cell.row + dr};
        // At the border `next` may have a column of -1 or 256. `IsWalkable` has to refuse such
        // cells before `Index` is used on `best`.
        if ((dc == 0 && dr == 0) || !grid.IsWalkable(next)) continue;
        // A diagonal step needs both cells beside it free, so a path cannot cut the corner of a
        // wall or slip between two that touch at their corners.
        if (dc != 0 && dr != 0 &&
            (!grid.IsWalkable({cell.column + dc, cell.row}) ||
             !grid.IsWalkable({cell.column, cell.row + dr}))) {
          continue;
        }
        const float through = cost + (dc != 0 && dr != 0 ? 1.41421356f : 1.0f);
        const size_t nextIndex = grid.Index(next);
        if (through < best[nextIndex]) {
          best[nextIndex] = through;
          open.push({through, static_cast<int>(nextIndex)});
        }
      }
    }
  }
  // The queue ran dry without meeting the goal, so it cannot be reached. The choice of pairs tests
  // for this with `std::isfinite`.
  return std::numeric_limits<float>::infinity();
}

void PathQueryOnALargeGrid(benchmark::State& state) {
  World world;
  // The walls and then the pairs are drawn from this one generator, so a further draw in
  // `WalledRows` would change the pairs as well.
  std::mt19937 random(7);
  NavGrid& grid = NavGrid::Create("Large", {}, 1, WalledRows(random));
  GameObject::Create("Ground").AddComponent<NavGridSurface>().grid = grid;
  std::uniform_int_distribution<int> place(0, kGridSide - 1);
  std::vector<std::pair<NavCell, NavCell>> pairs;
  while (pairs.size() < 40) {
    const NavCell start{place(random), place(random)};
    const NavCell goal{place(random), place(random)};
    // Only goals that can be reached, so that both searches stop at the goal.
    if (grid.IsWalkable(start) && grid.IsWalkable(goal) && std::isfinite(PlainDijkstra(grid, start, goal))) {
      pairs.emplace_back(start, goal);
    }
  }
  for (auto _ : state) {
    const bench::Turns turns = bench::TimeInTurns(
        kRounds,
        [&] {
          NavMeshPath path;
          for (const auto& [start, goal] : pairs) {
            // The query takes positions, not cells, hence the centres; the yardstick gets the same
            // pairs as cells.
            NavMesh::CalculatePath(grid.CenterOf(start), grid.CenterOf(goal), NavMesh::kAllAreas, path);
            benchmark::DoNotOptimize(path.corners.data());
          }
        },
        [&] {
          for (const auto& [start, goal] : pairs) benchmark::DoNotOptimize(PlainDijkstra(grid, start, goal));
        });
    bench::Report({.name = "Path query on 256 x 256 cells",
                   .unit = "x a plain Dijkstra",
                   .value = turns.ratio,
                   .limit = 0.3});
  }
}
// One iteration is enough, since the rounds are repeated inside `TimeInTurns`; more would report
// the figure again each time.
BENCHMARK(PathQueryOnALargeGrid)->Iterations(1);

// Animation.

constexpr int kFigures = 1000;
// Both sides share this count: a skeleton has this many bones under its root, and an animated
// figure this many children.
constexpr int kBones = 8;

std::string SkeletonText() {
  std::string bones = R"("root": {})";
  std::string timelines;
  for (int bone = 0; bone < kBones; ++bone) {
    // Doubled braces are `fmt`'s way to write a single one. Bone 2 becomes `"b2": { "parent":
    // "root", "position": [20, 0] }`. The comma can always lead, as the root comes before.
    bones += fmt::format(R"(, "b{}": {{ "parent": "root", "position": [{}, 0] }})", bone, bone * 10);
    timelines +=
        fmt::format(R"({}"b{}": {{ "rotate": [[0, 0], [1, 90]], "move": [[0, [0, 0]], [1, [5, 5]]] }})",
                    bone == 0 ? "" : ", ", bone);
  }
  return fmt::format(R"({{ "bones": {{ {} }}, "slots": {{}}, "skins": {{}},
    "animations": {{ "sway": {{ "ease": "Linear", "bones": {{ {} }} }} }} }})",
                     bones, timelines);
}

// Makes three curves a bone, 24 in all, each rising in a straight line from 0 at time 0 to `reach`
// at time 1. The paths "b0" to "b7" must match the names of the children made in
// `AnimatorSampling`.
AnimationClip& SwayClip(std::string name, float reach) {
  std::string curves;
  for (int bone = 0; bone < kBones; ++bone) {
    for (const char* property : {"localPosition.x", "localPosition.y", "localEulerAngles.z"}) {
      curves += fmt::format(
          R"({}{{"path": "b{}", "property": "{}", "linear": true, "keys": [{{"time": 0, "value": 0}},
            {{"time": 1, "value": {}}}]}})",
          curves.empty() ? "" : ",", bone, property, reach);
    }
  }
  return ReadAnimationClip(std::move(name),
                           Json::Parse(fmt::format(R"({{"wrapMode": "Loop", "curves": [{}]}})", curves)));
}

void AnimatorSampling(benchmark::State& state) {
  World world;
  AnimationClip& base = SwayClip("Base", 5);
  AnimationClip& upper = SwayClip("Upper", 90);
  // Both layers drive the same 24 properties, so neither can be skipped for having nothing to
  // move. The callback gives `upper` for any name but "Base", so a third clip would need a case of
  // its own.
  AnimatorController& controller = ReadAnimatorController(
      "Figure", Json::Parse(R"({"layers": [{"name": "Base", "states": [{"name": "Sway", "clip": "Base"}]},
                     {"name": "Upper", "weight": 0.5, "states": [{"name": "Sway", "clip": "Upper"}]}]})"),
      [&](std::string_view name) { return Ref<AnimationClip>(name == "Base" ? base : upper); });
  std::vector<Animator*> animators;
  for (int figure = 0; figure < kFigures; ++figure) {
    GameObject& root = GameObject::Create("Figure");
    for (int bone = 0; bone < kBones; ++bone)
      GameObject::Create(fmt::format("b{}", bone), root.GetTransform());
    Animator& animator = root.AddComponent<Animator>();
    animator.SetController(controller);
    animators.push_back(&animator);
  }

  Sprite& sheet = Sprite::Create(Texture2D::Decode(R"(<svg width="4" height="4"></svg>)"), {0, 0, 4, 4});
  // The slots and skins in the text are empty, so the skeletons carry bones and timelines only;
  // the image callback answers with the one small sprite whatever it is asked for.
  const Shared<const SkeletonData> data = ReadSkeleton(
      "Figure", Json::Parse(SkeletonText()), [&](const Json&) { return SkeletonImage{sheet, {4, 4}}; });
  SkeletonDataAsset& asset = SkeletonDataAsset::Create(data);
  std::vector<SkeletonAnimation*> skeletons;
  for (int figure = 0; figure < kFigures; ++figure) {
    auto& skeleton = GameObject::Create("Skeleton").AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonDataAsset(asset);
    // It has to loop: 101 rounds of 1/60 s come to about 1.7 s, past the last keys at 1. The
    // animators' clips loop for the same reason.
    skeleton.State()->SetAnimation(0, "sway", true);
    skeletons.push_back(&skeleton);
  }
  // Each side does what a frame does for it. The frame's animation step calls `Animator::Evaluate`, which is
  // `Advance` by the frame's time: the state machine runs on and the children's transforms are written. For a
  // skeleton the same step only moves its state on; drawing then poses its bones and works out their world
  // transforms, which `GetSkeleton` does here.
  for (auto _ : state) {
    const bench::Turns turns = bench::TimeInTurns(
        kAnimationRounds,
        [&] {
          for (Animator* animator : animators) animator->Advance(1.0f / 60);
        },
        [&] {
          for (SkeletonAnimation* skeleton : skeletons) {
            skeleton->Advance(1.0f / 60);
            benchmark::DoNotOptimize(skeleton->GetSkeleton().Get());
          }
        });
    bench::Report(
        {.name = fmt::format("Sampling 1,000 animators of two layers ({:.3f} ms, skeletons {:.3f} ms)",
                             turns.ours * 1e3, turns.theirs * 1e3),
         .unit = "x skeleton animation states",
         .value = turns.ratio,
         .limit = 1.5});
  }
}
BENCHMARK(AnimatorSampling)->Iterations(1);

// Physics.

void OverlapPass(benchmark::State& state) {
  World world;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> place(-50, 50);
  for (int body = 0; body < 1000; ++body) {
    GameObject& object = GameObject::Create("Body");
    object.GetTransform().SetPosition({place(random), 0, place(random)});
    object.AddComponent<SphereCollider>();
    auto& rigidbody = object.AddComponent<Rigidbody>();
    // Without gravity the bodies stay in the plane y = 0, where the rays run.
    rigidbody.useGravity = false;
    // At most 1 unit a second along each axis, so a step of 0.02 s moves a body by no more than
    // 0.02 along each, and the crowd stays about as dense from round to round.
    rigidbody.velocity = {place(random) / 50, 0, place(random) / 50};
  }
  std::vector<Ray> rays;
  // The rays start at z = -60, before the square of -50 to 50 that holds the bodies' centres, and
  // run through its whole depth.
  for (int ray = 0; ray < 1000; ++ray) rays.emplace_back(Vector3(place(random), 0, -60), Vector3(0, 0, 1));
  for (auto _ : state) {
    // The two sides share one world, so each round of rays meets the bodies where the latest step
    // left them.
    const bench::Turns turns = bench::TimeInTurns(
        kRounds, [&] { Physics::Simulate(0.02f); },
        [&] {
          for (const Ray& ray : rays) benchmark::DoNotOptimize(Physics::RaycastAll(ray).size());
        });
    bench::Report({.name = "Overlap pass over 1,000 bodies",
                   .unit = "x 1,000 ray casts",
                   .value = turns.ratio,
                   .limit = 2});
  }
}
BENCHMARK(OverlapPass)->Iterations(1);

}  // namespace
}  // namespace engine
