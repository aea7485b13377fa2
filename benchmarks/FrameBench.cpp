/*
 * Measures what a frame of the engine's world costs: 10,000 updates against a bare loop, 10,000
 * idle behaviours against an empty world, and the allocations of frames in which nothing new
 * happens. Each benchmark fills a world of its own and runs three frames before it measures, so
 * that first-time work stays out of the figures.
 */
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "Allocations.h"
#include "Figures.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int kCount = 10'000;

// Bare does the work of Update through a virtual call too, so the ratio of the two shows what the
// engine adds around the call.
struct Counter : Behaviour {
  void Update() override { ++count; }
  virtual void Bare() { ++count; }
  int count = 0;
};

// Overrides no callback, so it costs a frame only what its presence costs.
struct Idler : Behaviour {};

// The coroutine never ends, so steady frames include waits that run out and start again.
struct Waiter : Behaviour {
  void Start() override { StartCoroutine(Wait()); }
  Routine Wait() {
    while (true) co_await WaitForSeconds(0.1f);
  }
};

template <class T>
std::vector<T*> Populate(World& world, int count) {
  // The pointers do not own the behaviours and are for use while the world lives.
  std::vector<T*> all;
  for (int i = 0; i < count; ++i) all.push_back(&GameObject::Create().AddComponent<T>());
  // The first frames show which callbacks each one uses.
  for (int i = 0; i < 3; ++i) world.RunFrame();
  return all;
}

// Unqualified calls here take this wall-clock version. FrameSeconds names bench::SecondsOf to
// choose the clock.
template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void UpdatingTenThousand(benchmark::State& state) {
  World world;
  std::vector<Counter*> counters = Populate<Counter>(world, kCount);
  double frames = 0;
  double bare = 0;
  for (auto _ : state) {
    // Both sums grow in every iteration, so the ratio is that of the whole run.
    frames += SecondsOf([&] { world.RunFrame(); });
    bare += SecondsOf([&] {
      for (Counter* counter : counters) {
        // Hides the pointer from the compiler, so that it cannot see through the virtual call and
        // fold the loop.
        benchmark::DoNotOptimize(counter);
        counter->Bare();
      }
    });
  }
  bench::Report({.name = "10,000 updates", .unit = "x a bare loop", .value = frames / bare, .limit = 3});
}
// The library may run this several times with more iterations. The row's name stays the same, so
// the last run's figure remains.
BENCHMARK(UpdatingTenThousand);

/// The processor time of a frame, in seconds, over a batch of frames of a new world of `idlers` behaviours
/// that use no callback. Making the world is not timed.
double FrameSeconds(int idlers) {
  // One frame is too short to time well, so a batch is averaged: 0.02 seconds for the batch would
  // be 1 microsecond a frame.
  constexpr int kFramesABatch = 20'000;
  World world;
  Populate<Idler>(world, idlers);
  return bench::SecondsOf(
             [&] {
               for (int frame = 0; frame < kFramesABatch; ++frame) world.RunFrame();
             },
             bench::ThreadSeconds) /
         kFramesABatch;
}

void FrameWithIdleBehaviours(benchmark::State& state) {
  constexpr int kRounds = 31;
  for (auto _ : state) {
    // InTurns takes the time that each side answers. TimeInTurns would also count the making of
    // the worlds.
    const bench::Turns turns =
        bench::InTurns(kRounds, [] { return FrameSeconds(kCount); }, [] { return FrameSeconds(0); });
    // The limit comes from the empty world of the same run: 500 ns with none allows 550 with
    // 10,000.
    const double none = turns.theirs * 1e9;
    bench::Report({.name = fmt::format("10,000 idle behaviours, a frame ({:.0f} ns with none)", none),
                   .unit = "ns",
                   .value = turns.ours * 1e9,
                   .limit = none * 1.1,
                   .decimals = 0});
  }
}
BENCHMARK(FrameWithIdleBehaviours)->Iterations(1);

void CountAllocations(benchmark::State& state, World& world, const char* what) {
  size_t made = 0;
  for (auto _ : state) {
    // The difference spans RunFrame alone and counts this thread's calls of operator new.
    // Allocations by other threads do not show.
    const size_t before = bench::AllocationsOfThisThread();
    world.RunFrame();
    made += bench::AllocationsOfThisThread() - before;
  }
  // With a limit of 0, a single allocation in the whole run fails the figure.
  bench::Report({.name = fmt::format("{}, allocations in {} frames", what, state.iterations()),
                 .unit = "",
                 .value = static_cast<double>(made),
                 .limit = 0,
                 .decimals = 0});
}

void SteadyFrame(benchmark::State& state) {
  World world;
  Populate<Counter>(world, 100);
  Populate<Waiter>(world, 100);
  CountAllocations(state, world, "A steady frame");
}
// The count is fixed because it is part of the row's name. A run repeated with other counts would
// add a row for each.
BENCHMARK(SteadyFrame)->Iterations(100'000);

void SteadyListOfAThousandLabels(benchmark::State& state) {
  World world;
  GameObject& screen = GameObject::Create();
  screen.AddComponent<Canvas>();
  screen.AddComponent<GraphicRaycaster>();
  screen.AddComponent<EventSystem>();
  screen.AddComponent<StandaloneInputModule>();
  GameObject& content = GameObject::Create("Content", screen.GetTransform());
  content.AddComponent<VerticalLayoutGroup>();
  content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  screen.AddComponent<ScrollRect>().content = content.GetRectTransform();
  for (int i = 0; i < 1000; ++i) {
    GameObject::Create("Label", content.GetTransform()).AddComponent<TextLabel>().SetText("Millbrook Ford");
  }
  // Lets the layout of the new labels settle before allocations are counted.
  for (int i = 0; i < 3; ++i) world.RunFrame();
  CountAllocations(state, world, "A steady list of 1,000 labels");
}
BENCHMARK(SteadyListOfAThousandLabels)->Iterations(10'000);

}  // namespace
}  // namespace engine
