// The argument-table tweens against the screens' own tweens, which do the same work with less bookkeeping.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "Allocations.h"
#include "Figures.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tween/TweenEngine.h"

namespace tween {
namespace {

constexpr int kLive = 10'000;
constexpr int kLaunches = 1'000;
constexpr int kFrames = 20;
constexpr int kRuns = 5;
// Long enough that no tween ends while it is measured.
constexpr float kSeconds = 1e6f;

/// Processor time of this thread, in seconds.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Work>
double SecondsOf(Work work) {
  const double start = ProcessorSeconds();
  work();
  return ProcessorSeconds() - start;
}

std::vector<engine::GameObject*> Objects(int count) {
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < count; ++i) objects.push_back(&engine::GameObject::Create("Moved"));
  return objects;
}

void LaunchOurs(const std::vector<engine::GameObject*>& objects) {
  for (engine::GameObject* object : objects) TweenEngine::TweenPositionTo(*object, {5, 0, 0}, kSeconds);
}

void LaunchScreens(const std::vector<engine::GameObject*>& objects) {
  for (engine::GameObject* object : objects)
    engine::Tweens::Move(object->GetTransform(), {5, 0, 0}, kSeconds);
}

// The least processor time of a frame, over several batches of frames.
double FrameSeconds(engine::World& world) {
  double least = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    least = std::min(least, SecondsOf([&] {
                              for (int frame = 0; frame < kFrames; ++frame) world.RunFrame();
                            }) / kFrames);
  }
  return least;
}

void LiveMovesAgainstTheScreensTweens(benchmark::State& state) {
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    {
      engine::World world;
      LaunchOurs(Objects(kLive));
      world.RunFrame();
      ours = FrameSeconds(world);
    }
    {
      engine::World world;
      LaunchScreens(Objects(kLive));
      world.RunFrame();
      theirs = FrameSeconds(world);
    }
  }
  bench::Report({.name = fmt::format("10,000 live move tweens, a frame ({:.2f} ms)", ours * 1e3),
                 .unit = "x the screens' tweens",
                 .value = ours / theirs,
                 .limit = 2});
}
BENCHMARK(LiveMovesAgainstTheScreensTweens)->Iterations(1);

void LaunchesAgainstTheScreensTweens(benchmark::State& state) {
  double ours = 1e9, theirs = 1e9;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      {
        engine::World world;
        const auto objects = Objects(kLaunches);
        ours = std::min(ours, SecondsOf([&] { LaunchOurs(objects); }));
      }
      {
        engine::World world;
        const auto objects = Objects(kLaunches);
        theirs = std::min(theirs, SecondsOf([&] { LaunchScreens(objects); }));
      }
    }
  }
  bench::Report({.name = fmt::format("1,000 tween launches ({:.2f} ms)", ours * 1e3),
                 .unit = "x the screens' tweens",
                 .value = ours / theirs,
                 .limit = 4});
}
BENCHMARK(LaunchesAgainstTheScreensTweens)->Iterations(1);

void SteadyFrameOfLiveTweens(benchmark::State& state) {
  engine::World world;
  LaunchOurs(Objects(kLive));
  for (int frame = 0; frame < 3; ++frame) world.RunFrame();
  size_t made = 0;
  for (auto _ : state) {
    const size_t before = bench::AllocationsOfThisThread();
    world.RunFrame();
    made += bench::AllocationsOfThisThread() - before;
  }
  bench::Report({.name = fmt::format("10,000 live tweens, allocations in {} frames", state.iterations()),
                 .unit = "",
                 .value = static_cast<double>(made),
                 .limit = 0,
                 .decimals = 0});
}
BENCHMARK(SteadyFrameOfLiveTweens)->Iterations(100);

}  // namespace
}  // namespace tween
