// The argument-table tweens against the screens' own tweens, which do the same work with less bookkeeping.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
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

// The report names below spell out 10,000 and 1,000 as text, so a change to kLive or kLaunches
// needs a change there too.
constexpr int kLive = 10'000;
constexpr int kLaunches = 1'000;
constexpr int kFrames = 20;
constexpr int kBatches = 3;
constexpr int kTurns = 15;
// Long enough that no tween ends while it is measured.
constexpr float kSeconds = 1e6f;

// The vector holds plain pointers and owns nothing, so callers may drop it once the tweens are
// launched. Each caller makes its World first.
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
  // Starts above any real figure, so that the first batch replaces it.
  double least = 1e9;
  for (int batch = 0; batch < kBatches; ++batch) {
    // Each batch gives the mean of its 20 frames. The least of the three is kept, since
    // interruptions can add to a batch's time but not take from it.
    least = std::min(least, bench::SecondsOf(
                                [&] {
                                  for (int frame = 0; frame < kFrames; ++frame) world.RunFrame();
                                },
                                bench::ThreadSeconds) /
                                kFrames);
  }
  return least;
}

/// The medians of both sides' figures over `kTurns` turns, ours and the screens' one after the other in each,
/// so that a busy spell of the machine weighs on both.
template <class Measure>
bench::Turns InTurns(Measure measure) {
  // The measure is called with the launching function as its argument, so both sides go through
  // the same code and differ in that function alone.
  return bench::InTurns(kTurns, [&] { return measure(LaunchOurs); }, [&] { return measure(LaunchScreens); });
}

void LiveMovesAgainstTheScreensTweens(benchmark::State& state) {
  for (auto _ : state) {
    // Every turn builds a new world, so no tweens pile up from one turn to the next.
    const bench::Turns turns = InTurns([](auto launch) {
      engine::World world;
      launch(Objects(kLive));
      // The first frame after the launch runs untimed, which leaves work done once per tween at
      // its start out of the frame figure.
      world.RunFrame();
      return FrameSeconds(world);
    });
    // The times are in seconds, and the factor 1e3 turns them into milliseconds: 0.0025 is shown
    // as 2.50.
    bench::Report({.name = fmt::format("10,000 live move tweens, a frame ({:.2f} ms against {:.2f})",
                                       turns.ours * 1e3, turns.theirs * 1e3),
                   .unit = "x the screens' tweens",
                   .value = turns.ratio,
                   .limit = 2});
  }
}
BENCHMARK(LiveMovesAgainstTheScreensTweens)->Iterations(1);

void LaunchesAgainstTheScreensTweens(benchmark::State& state) {
  for (auto _ : state) {
    const bench::Turns turns = InTurns([](auto launch) {
      engine::World world;
      // The objects are made before the clock starts, so the figure covers the launches alone. No
      // frame is run here.
      const auto objects = Objects(kLaunches);
      return bench::SecondsOf([&] { launch(objects); }, bench::ThreadSeconds);
    });
    bench::Report({.name = fmt::format("1,000 tween launches ({:.2f} ms against {:.2f})", turns.ours * 1e3,
                                       turns.theirs * 1e3),
                   .unit = "x the screens' tweens",
                   .value = turns.ratio,
                   .limit = 4});
  }
}
BENCHMARK(LaunchesAgainstTheScreensTweens)->Iterations(1);

void SteadyFrameOfLiveTweens(benchmark::State& state) {
  engine::World world;
  LaunchOurs(Objects(kLive));
  // A few frames run first, so that buffers that grow at the start have done so before allocations
  // are counted.
  for (int frame = 0; frame < 3; ++frame) world.RunFrame();
  size_t made = 0;
  for (auto _ : state) {
    // The counter keeps running, so the difference across the frame is what the frame itself
    // allocated on this thread. Work on other threads is not counted.
    const size_t before = bench::AllocationsOfThisThread();
    world.RunFrame();
    made += bench::AllocationsOfThisThread() - before;
  }
  // The figure is the sum over all iterations, not a mean, so with a limit of 0 a single
  // allocation in any of the 100 frames exceeds it.
  bench::Report({.name = fmt::format("10,000 live tweens, allocations in {} frames", state.iterations()),
                 .unit = "",
                 .value = static_cast<double>(made),
                 .limit = 0,
                 .decimals = 0});
}
BENCHMARK(SteadyFrameOfLiveTweens)->Iterations(100);

}  // namespace
}  // namespace tween
