#include "engine/scene/Behaviour.h"

#include <array>
#include <typeinfo>
#include <unordered_map>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Phases = std::array<bool, kUpdatePhaseCount>;

/// The phases whose callback a class leaves to the default. Whether it does is a fact of the class, the same
/// in every world, so the first of its components to reach a default tells it for all: those made later do
/// not join that phase's list only to be taken off again in their first frame.
Phases& DeclinedBy(const Behaviour& behaviour) {
  // Every start asks, and hashing the class cost more than the rest of joining the lists: the class last
  // asked about at each of a few places is kept in front of the table. Classes live as long as the process,
  // and components are made and started on the main thread only.
  struct Recent {
    const std::type_info* type = nullptr;
    Phases* phases = nullptr;
  };
  constexpr size_t kRecent = 16;
  static std::array<Recent, kRecent> recent;
  static auto& byClass = *new std::unordered_map<const std::type_info*, Phases>;
  const std::type_info* const type = &typeid(behaviour);
  Recent& entry = recent[std::hash<const std::type_info*>()(type) / alignof(std::type_info) % kRecent];
  if (entry.type != type) entry = {type, &byClass[type]};
  return *entry.phases;
}

}  // namespace

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
  type.Base<Component>()
      .Field("enabled", &Behaviour::behaviourEnabled)
      .Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool value) {
  behaviourEnabled = value;
  if (lifeCycle.awake) SyncActivation();
}

bool Behaviour::IsActiveAndEnabled() const { return behaviourEnabled && GetGameObject().ActiveInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
  if (!GetGameObject().ActiveInHierarchy()) {
    Log::Error("{} ({}): a routine cannot start on an inactive object", GetGameObject().Path(),
               GetType().name);
    return {};
  }
  if (hostedRoutines.size() == hostedRoutines.capacity()) {
    std::erase_if(hostedRoutines, [](const Coroutine& hosted) { return !hosted.IsRunning(); });
  }
  Scheduler& scheduler = World::Current().GetScheduler();
  // Listed before its first step, which may stop all the routines of this component.
  const Coroutine coroutine = hostedRoutines.emplace_back(scheduler.Add(*this, std::move(routine)));
  scheduler.Begin(coroutine);
  return coroutine;
}

void Behaviour::StopAllCoroutines() {
  for (const Coroutine& coroutine : std::exchange(hostedRoutines, {})) coroutine.Stop();
}

void Behaviour::Invoke(Callback<> callback, float seconds) {
  World::Current().GetScheduler().Invoke(*this, std::move(callback), seconds);
}

void Behaviour::InvokeRepeating(Callback<> callback, float seconds, float interval) {
  World::Current().GetScheduler().Invoke(*this, std::move(callback), seconds, interval);
}

void Behaviour::CancelInvoke(const Callback<>& callback) {
  World::Current().GetScheduler().CancelInvoke(*this, callback);
}

bool Behaviour::IsInvoking(const Callback<>& callback) const {
  return World::Current().GetScheduler().IsInvoking(*this, callback);
}

// Any callback in here may change the state again, and so call this anew: each step tests afresh.
void Behaviour::SyncActivation() {
  const auto isLive = [this] { return GetGameObject().ActiveInHierarchy() && !IsBeingDestroyed(); };
  if (!lifeCycle.awake) {
    if (!isLive() || World::Current().IsWakingHeld()) return;
    lifeCycle.awake = true;
    Guard(*this, [this] { Awake(); });
  }

  const bool shouldRun = behaviourEnabled && isLive();
  if (shouldRun != lifeCycle.running) {
    lifeCycle.running = shouldRun;
    if (shouldRun) {
      lifeCycle.started ? JoinUpdates() : World::Current().QueueStart(*this);
      Guard(*this, [this] { OnEnable(); });
    } else {
      LeaveUpdates();
      Guard(*this, [this] { OnDisable(); });
    }
  }
  if (!isLive()) StopAllCoroutines();
}

void Behaviour::SayFarewell() {
  if (!lifeCycle.awake || std::exchange(lifeCycle.dismissed, true)) return;
  Guard(*this, [this] { OnDestroy(); });
  StopAllCoroutines();
}

void Behaviour::RunStart() {
  if (!lifeCycle.running || std::exchange(lifeCycle.started, true)) return;
  JoinUpdates();
  Guard(*this, [this] { Start(); });
}

void Behaviour::JoinUpdates() {
  const Phases& declinedByClass = DeclinedBy(*this);
  for (UpdateList& list : World::Current().UpdateLists()) {
    const auto phase = static_cast<size_t>(list.Phase());
    if (!lifeCycle.declined[phase] && !declinedByClass[phase]) list.Add(*this);
  }
}

void Behaviour::LeaveUpdates() {
  for (UpdateList& list : World::Current().UpdateLists()) list.Remove(*this);
}

void Behaviour::Decline(UpdatePhase phase) {
  lifeCycle.declined[static_cast<size_t>(phase)] = true;
  DeclinedBy(*this)[static_cast<size_t>(phase)] = true;
  World::Current().UpdateLists()[static_cast<size_t>(phase)].Remove(*this);
}

}  // namespace engine
