#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {
thread_local size_t allocations = 0;
}

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace engine {
namespace {

constexpr int kCount = 10'000;

struct Counter : Behaviour {
  void Update() override { ++count; }
  virtual void Bare() { ++count; }
  int count = 0;
};

struct Idler : Behaviour {};

struct Waiter : Behaviour {
  void Start() override { StartCoroutine(Wait()); }
  Routine Wait() {
    while (true) co_await WaitForSeconds(0.1f);
  }
};

template <class T>
std::vector<T*> Populate(World& world, int count) {
  std::vector<T*> all;
  for (int i = 0; i < count; ++i) all.push_back(&GameObject::Create().AddComponent<T>());
  // The first frames show which callbacks each one uses.
  for (int i = 0; i < 3; ++i) world.RunFrame();
  return all;
}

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
    frames += SecondsOf([&] { world.RunFrame(); });
    bare += SecondsOf([&] {
      for (Counter* counter : counters) {
        benchmark::DoNotOptimize(counter);
        counter->Bare();
      }
    });
  }
  state.counters["times a bare loop (target 3)"] = frames / bare;
}
BENCHMARK(UpdatingTenThousand);

void FrameWithIdleBehaviours(benchmark::State& state) {
  World world;
  Populate<Idler>(world, static_cast<int>(state.range()));
  for (auto _ : state) world.RunFrame();
}
BENCHMARK(FrameWithIdleBehaviours)->Arg(0)->Arg(kCount);

void CountAllocations(benchmark::State& state, World& world) {
  size_t made = 0;
  for (auto _ : state) {
    const size_t before = allocations;
    world.RunFrame();
    made += allocations - before;
  }
  state.counters["allocations (target 0)"] = static_cast<double>(made);
}

void SteadyFrame(benchmark::State& state) {
  World world;
  Populate<Counter>(world, 100);
  Populate<Waiter>(world, 100);
  CountAllocations(state, world);
}
BENCHMARK(SteadyFrame);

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
  for (int i = 0; i < 3; ++i) world.RunFrame();
  CountAllocations(state, world);
}
BENCHMARK(SteadyListOfAThousandLabels);

}  // namespace
}  // namespace engine
