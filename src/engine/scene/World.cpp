/*
 * Runs the game frame by frame and owns its objects. A frame advances the time, then goes through
 * the steps in order, doing the world's own share of each before raising that step's event.
 * Destruction has two stages: an object is torn down and buried first, and its memory is freed
 * later, so code still running on it keeps a valid pointer. Quitting takes everything apart in a
 * fixed order while the world is still current.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kFixedStep = 0.02f;
// After a stall the game slows down rather than jump.
constexpr float kLongestFrame = 1.0f / 3;

class FrameClock final : public Clock {
 public:
  FrameClock(DateTime start, const World::Times& times) : start(start), times(times) {}

  // Follows the frames' unscaled time, so the same frame lengths give the same dates.
  DateTime UtcNow() const override { return start + TimeSpan::FromSeconds(times.unscaled); }
  TimeSpan UtcOffset(DateTime) const override { return {}; }

 private:
  DateTime start;
  const World::Times& times;
};

}  // namespace

World::World(WorldSettings givenSettings) : settings(std::move(givenSettings)) {
  if (current) throw StateError("Another world is still running");
  if (settings.startDate) {
    clock = std::make_unique<FrameClock>(*settings.startDate, times);
  } else {
    clock = std::make_unique<SystemClock>();
  }
  // Set after the clock is made: if that throws, the destructor that clears `current` would not
  // run.
  current = this;
  detail::runningStates = &states;
}

World::~World() {
  quitting = true;
  Announce([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
  DestroyTrees(true);
  // What is left are the assets. Prefabs go by their objects, which take their components along.
  while (!objects.empty()) {
    Object& last = *objects.back();
    auto* component = dynamic_cast<Component*>(&last);
    DestroyNow(component ? component->GetGameObject() : last);
  }
  RaiseGuarded(shutDown);

  scheduler = {};
  FreeBuried();
  while (!stateOrder.empty()) {
    // Newest first, so a state goes before those added ahead of it. The index is popped before
    // `last` is freed, so a state added by that destructor gets its own turn.
    const std::shared_ptr<void> last = std::move(states[stateOrder.back()]);
    stateOrder.pop_back();
  }
  objects.clear();
  current = nullptr;
  detail::runningStates = nullptr;
}

void World::ThrowNone() { throw StateError("No world is running"); }

void World::RunFrame(float seconds) {
  AdvanceTime(seconds);
  for (size_t i = 0; i < stepEvents.size(); ++i) {
    step = static_cast<FrameStep>(i);
    RunOwnShare();
    RaiseGuarded(stepEvents[i]);
  }
}

void World::AdvanceTime(float seconds) {
  ++times.frame;
  times.unscaledDelta = seconds;
  times.unscaled += seconds;
  // The limit applies before the scale: a stall of 0.5 s at scale 2 adds about 0.67 s of scaled
  // time, while unscaled time gets the full 0.5.
  times.delta = std::min(seconds, kLongestFrame) * times.scale;
  times.scaled += times.delta;
  times.unspent += times.delta;
}

void World::RunOwnShare() {
  switch (step) {
    case FrameStep::Start: return RunStarts();
    case FrameStep::FixedUpdate: return RunFixedUpdates();
    case FrameStep::Update: return RunUpdates(UpdatePhase::Normal);
    case FrameStep::Routines: scheduler.ResumeDue(); return scheduler.RunDueCalls();
    case FrameStep::LateUpdate: return RunUpdates(UpdatePhase::Late);
    case FrameStep::Gui: return RunUpdates(UpdatePhase::Gui);
    case FrameStep::EndOfFrame: return scheduler.ResumeEndOfFrame();
    case FrameStep::Destroy: DestroyPending(); return FreeBuried();
    default: return;
  }
}

void World::RunStarts() {
  // By index: a component made in here starts in this same pass.
  for (size_t i = 0; i < awaitingStart.size(); ++i) {
    // Null if it was destroyed while waiting.
    if (Behaviour* behaviour = awaitingStart[i].Get()) behaviour->RunStart();
  }
  awaitingStart.clear();
}

void World::RunFixedUpdates() {
  // `DeltaTime` must read as the fixed step in here, so the frame's own value is put aside and
  // restored below.
  const float frameDelta = std::exchange(times.delta, kFixedStep);
  // The remainder carries over: 0.05 s makes two steps and leaves 0.01, so another 0.05 s then
  // makes three.
  for (; times.unspent >= kFixedStep; times.unspent -= kFixedStep) {
    RunUpdates(UpdatePhase::Fixed);
    fixedStepDone();
  }
  times.delta = frameDelta;
}

template <class Hook>
void World::Announce(Hook hook) {
  for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>(true)) {
    // Checked at its turn, since an earlier hook may have destroyed it.
    if (behaviour && behaviour->lifeCycle.awake) Guard(*behaviour, [&] { hook(*behaviour); });
  }
}

void World::AnnouncePause(bool paused) {
  Announce([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::AnnounceFocus(bool focused) {
  Announce([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void World::UnloadScene() {
  DestroyTrees(false);
  // Farewell callbacks may have doomed objects without delay; those go now instead of at the end
  // of the frame.
  DestroyPending();
}

void World::DestroyTrees(bool persistentToo) {
  // A farewell callback may make new objects; they go too.
  while (true) {
    std::vector<Ref<GameObject>> outgoing;
    for (const Transform* root : roots) {
      if (persistentToo || !root->GetGameObject().persistent) outgoing.emplace_back(root->GetGameObject());
    }
    if (outgoing.empty()) return;

    // All outgoing trees are silenced before the first is destroyed, so that no farewell reaches a
    // callback owned by a tree that is also going.
    for (const Ref<GameObject>& root : outgoing) {
      for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(true)) {
        component->SilenceCallbacks();
        component->GetGameObject().SilenceCallbacks();
      }
    }
    for (const Ref<GameObject>& root : outgoing) DestroyImmediate(root);
  }
}

// Here, beside the world's own, so that the compiler folds that one into it.
void detail::Adopt(std::unique_ptr<Object> object) { World::Current().Adopt(std::move(object)); }

void World::AdoptHeld(Object& part) {
  part.ownerIndex = Object::kHeldByAnother;
  ++heldObjects;
}

void World::DestroyLater(Ref<Object> object, float delay) {
  // Due in scaled time, so the wait stands still at scale 0. Without a delay it is due at the next
  // `DestroyPending`.
  doomed.push_back({object, times.scaled + delay});
}

void World::DestroyNow(Object& object) {
  // The flag is set before `TearDown`, so a callback that destroys the same object again changes
  // nothing.
  if (!std::exchange(object.beingDestroyed, true)) object.TearDown();
}

void World::DestroyPending() {
  // By index: a farewell callback may doom more.
  for (size_t i = 0; i < doomed.size(); ++i) {
    // The entry is emptied before the call, because a callback may grow `doomed` and move its
    // entries. Emptied ones are erased after the loop.
    if (doomed[i].time <= times.scaled) DestroyImmediate(std::exchange(doomed[i].object, nullptr));
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void World::Bury(Object& object) {
  const size_t index = object.ownerIndex;
  if (index == Object::kHeldByAnother) {
    --heldObjects;
    return;
  }
  // Fills the hole with the last object instead of shifting the rest: burying B in {A, B, C, D}
  // leaves {A, D, C}, and D's index becomes 1.
  std::swap(objects[index], objects.back());
  objects[index]->ownerIndex = index;
  buried.push_back(std::move(objects.back()));
  objects.pop_back();
}

void World::FreeBuried() {
  // One at a time: a destructor may let go of a model that destroys further objects.
  while (!buried.empty()) {
    // Taken off the list before it is freed, since its destructor may bury more.
    const std::unique_ptr<Object> last = std::move(buried.back());
    buried.pop_back();
  }
}

size_t detail::NextStateIndex() {
  // Counts on across worlds, so a state's index stays the same in the next one.
  static size_t count = 0;
  return count++;
}

void* detail::FindState(size_t index) {
  const auto& states = World::Current().states;
  return index < states.size() ? states[index].get() : nullptr;
}

void* detail::AddState(size_t index, std::shared_ptr<void> state) {
  World& world = World::Current();
  // Slots skipped here stay null, which `FindState` reports as not made yet.
  if (index >= world.states.size()) world.states.resize(index + 1);
  world.stateOrder.push_back(index);
  return (world.states[index] = std::move(state)).get();
}

double Time::Now() { return World::Current().times.scaled; }
float Time::DeltaTime() { return World::Current().times.delta; }
double Time::UnscaledTime() { return World::Current().times.unscaled; }
float Time::UnscaledDeltaTime() { return World::Current().times.unscaledDelta; }
double Time::RealtimeSinceStartup() { return UnscaledTime(); }
float Time::FixedDeltaTime() { return kFixedStep; }
int Time::FrameCount() { return World::Current().times.frame; }
float Time::TimeScale() { return World::Current().times.scale; }
// A negative scale becomes 0: time can stop but not run back.
void Time::SetTimeScale(float scale) { World::Current().times.scale = std::max(scale, 0.0f); }

}  // namespace engine
