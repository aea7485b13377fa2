/*
 * Runs two load cycles of the same shape through one helper, each with its own loading flag, ready
 * flag and events. A load raises the loading flag and schedules its completion; the completion
 * clears that flag, rolls the chance into the ready flag and reports it; finishing clears the
 * ready flag and passes on the caller's result. The events live in world state, so listeners
 * subscribe without needing an instance.
 */
#include "mobile/views/LoadSimulator.h"

#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"

namespace mobile {
namespace {

struct LoadEvents {
  base::Event<bool> firstFinished;
  base::Event<bool> firstLoaded;
  base::Event<> firstSignal;
  base::Event<bool> secondFinished;
  base::Event<bool> secondLoaded;
  base::Event<> secondSignal;
};

LoadEvents& Events() { return engine::WorldState<LoadEvents>(); }

}  // namespace

void LoadSimulator::Describe(base::TypeBuilder<LoadSimulator>& type) {
  type.Base<util::SingletonBehaviour>()
      .Field("ChancePercent", &LoadSimulator::chancePercent)
      .Method("LoadFirst", &LoadSimulator::LoadFirst)
      .Method("LoadSecond", &LoadSimulator::LoadSecond)
      .Method("ShowFirst", &LoadSimulator::ShowFirst)
      .Method("ShowSecond", &LoadSimulator::ShowSecond)
      .Method("CompleteFirst", &LoadSimulator::CompleteFirst)
      .Method("CompleteSecond", &LoadSimulator::CompleteSecond)
      .Method("FinishFirst", &LoadSimulator::FinishFirst)
      .Method("FinishSecond", &LoadSimulator::FinishSecond)
      .Method("RaiseFirstSignal", &LoadSimulator::RaiseFirstSignal)
      .Method("RaiseSecondSignal", &LoadSimulator::RaiseSecondSignal);
}

base::Event<bool>& LoadSimulator::FirstFinished() { return Events().firstFinished; }
base::Event<bool>& LoadSimulator::FirstLoaded() { return Events().firstLoaded; }
base::Event<>& LoadSimulator::FirstSignal() { return Events().firstSignal; }
base::Event<bool>& LoadSimulator::SecondFinished() { return Events().secondFinished; }
base::Event<bool>& LoadSimulator::SecondLoaded() { return Events().secondLoaded; }
base::Event<>& LoadSimulator::SecondSignal() { return Events().secondSignal; }

void LoadSimulator::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void LoadSimulator::LoadFirst() { Load(firstLoading, firstReady, {this, &LoadSimulator::CompleteFirst}); }

void LoadSimulator::LoadSecond() { Load(secondLoading, secondReady, {this, &LoadSimulator::CompleteSecond}); }

// `loading` is a reference so that the kind's own flag is raised before the delay starts. Without
// that, a second call during the delay would schedule a second completion.
void LoadSimulator::Load(bool& loading, bool ready, base::Callback<> complete) {
  if (loading || ready) return;
  loading = true;
  Invoke(std::move(complete), engine::Random::Range(kShortestDelay, kLongestDelay));
}

void LoadSimulator::CompleteFirst() {
  // Both flags are final before the event goes out. After a failed roll both are false, so a
  // listener may start the next load from inside the event.
  firstLoading = false;
  firstReady = RollChance();
  FirstLoaded()(firstReady);
}

void LoadSimulator::CompleteSecond() {
  secondLoading = false;
  secondReady = RollChance();
  SecondLoaded()(secondReady);
}

void LoadSimulator::FinishFirst(bool result) {
  firstReady = false;
  FirstFinished()(result);
}

void LoadSimulator::FinishSecond(bool result) {
  secondReady = false;
  SecondFinished()(result);
}

// A chance of 50 succeeds on the draws 1 to 50 of the 99 possible ones; 0 fails on each draw and
// 100 succeeds on each.
bool LoadSimulator::RollChance() const { return chancePercent >= engine::Random::Range(1, 100); }

}  // namespace mobile
