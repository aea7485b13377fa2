/*
 * Keeps the instances of one prefab in two lists, in use and idle, and moves them between the
 * lists so that they can be reused. Spawn takes from the front of the idle list or falls back on
 * CreateInstance, and Despawn appends to its back. The size of both lists together steers the
 * limit, preloading and culling. Instantiating, destroying and coroutines go through owner, so it
 * must be set before the pool spawns or preloads. Culling and gradual preloading run beside
 * ordinary spawns and therefore read the count again as they go.
 */
#include "util/pools/PrefabPool.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Numbers.h"
#include "base/ScopeGuard.h"
#include "util/pools/PoolGroup.h"
#include "util/scene/TransformUtil.h"

namespace util {

void Describe(TypeBuilder<PrefabPoolSettings>& type) {
  using Settings = PrefabPoolSettings;
  type.Field("prefab", &Settings::prefab)
      .Field("preloadCount", &Settings::preloadCount)
      .Field("preloadGradually", &Settings::preloadGradually)
      .Field("preloadBatches", &Settings::preloadBatches)
      .Field("preloadDelay", &Settings::preloadDelay)
      .Field("limitEnabled", &Settings::limitEnabled)
      .Field("instanceLimit", &Settings::instanceLimit)
      .Field("recycleOldest", &Settings::recycleOldest)
      .Field("cullEnabled", &Settings::cullEnabled)
      .Field("cullThreshold", &Settings::cullThreshold)
      .Field("cullInterval", &Settings::cullInterval)
      .Field("cullBatch", &Settings::cullBatch)
      .Field("logEnabled", &Settings::logEnabled);
}

Shared<PrefabPool> PrefabPool::InitFromSettings(const PrefabPoolSettings& settings) {
  // The prefab must not be null here. The assignment below replaces only the settings part, so the
  // lists start empty and the owner is still unset.
  auto pool = MakeShared<PrefabPool>(*settings.prefab);
  static_cast<PrefabPoolSettings&>(*pool) = settings;
  return pool;
}

Ref<Transform> PrefabPool::Spawn(Vector3 position, Quaternion rotation) {
  // Only instances in use count here, while CreateInstance counts idle ones too. With a limit of
  // 3, three in use and none idle, the oldest goes idle and is picked up again below. The check
  // for an empty list matters at a limit of 0, where there is no oldest one to take.
  if (limitEnabled && recycleOldest && !spawned.empty() && Count(spawned) >= instanceLimit) RecycleOldest();
  if (despawned.empty()) return CreateInstance(position, rotation);

  const Ref<Transform> instance = despawned.front();
  RemoveAt(despawned, 0);
  // The dead entry has already left the list, so the next call goes on to the instance behind it.
  if (!instance) throw StateError(Label() + ": an idle instance was destroyed behind the pool's back");
  spawned.push_back(instance);
  Trace("reuses", instance);

  if (const auto rect = instance->AsRect()) {
    rect->SetAnchoredPosition(position);
  } else {
    instance->SetPosition(position);
  }
  // The pose is complete before the object is activated, so it never becomes active at its old
  // place.
  instance->SetRotation(rotation);
  instance->GetGameObject().SetActive(true);
  return instance;
}

void PrefabPool::RecycleOldest() {
  const Ref<Transform> oldest = spawned.front();
  Trace("is at its limit and takes back", oldest);
  Despawn(oldest);
  // Despawn changes only this pool's lists, so the group's own list has to drop the instance
  // separately.
  Remove(owner->spawned, oldest);
}

Ref<Transform> PrefabPool::CreateInstance(Vector3 position, Quaternion rotation) {
  // Idle instances use up the limit as well. Callers must be ready for null.
  if (limitEnabled && TotalCount() >= instanceLimit) {
    Trace("is at its limit");
    return nullptr;
  }
  Transform& group = owner->Group();
  if (!prefab->AsRect()) {
    if (position == Vector3::Zero()) position = group.Position();
    if (rotation == Quaternion::Identity()) rotation = group.Rotation();
  }

  Transform& instance = owner->InstantiatePrefab(prefab->GetGameObject(), position, rotation)->GetTransform();
  // Numbering comes before the instance joins a list, because Number adds one to the count itself.
  Number(instance);
  if (!owner->keepParent) PoolGroup::Reparent(instance, group);
  if (owner->resetScale) TransformUtil::ResetScale(instance);
  if (owner->copyLayer) TransformUtil::SetLayerRecursive(instance, group.GetGameObject().Layer());
  spawned.emplace_back(instance);
  Trace("made", instance);
  return instance;
}

void PrefabPool::Despawn(Ref<Transform> instance, bool sendEvent) {
  Trace("takes back", instance);
  // This comes before the null check so that a destroyed instance leaves the list in use without
  // ever becoming idle.
  Remove(spawned, instance);
  if (!instance) return;
  despawned.push_back(instance);

  GameObject& object = instance->GetGameObject();
  // The message goes out while the object is still active.
  if (sendEvent)
    object.BroadcastMessage(PoolMessage::Despawned, owner, SendMessageOptions::DontRequireReceiver);
  object.SetActive(false);
  // The total includes instances in use. One culling routine runs at a time, and once it has ended
  // the next Despawn above the threshold starts another.
  if (cullEnabled && !culling.IsRunning() && TotalCount() > cullThreshold)
    culling = owner->StartCoroutine(Cull());
}

void PrefabPool::AddExisting(Transform& instance, bool asDespawned) {
  Number(instance);
  if (asDespawned) instance.GetGameObject().SetActive(false);
  (asDespawned ? despawned : spawned).emplace_back(instance);
}

// With four instances held, the next gets the suffix 005. Numbers can recur after culling has
// lowered the count, so a name does not identify an instance.
void PrefabPool::Number(Transform& instance) const {
  instance.SetName(fmt::format("{}{:03}", instance.Name(), TotalCount() + 1));
}

bool PrefabPool::Contains(Ref<Transform> instance) const {
  if (!prefab) Log::Error("{} has no prefab", Label());
  return base::Contains(spawned, instance) || base::Contains(despawned, instance);
}

void PrefabPool::Preload() {
  if (std::exchange(preloaded, true)) return Log::Info("{} is preloaded already", Label());
  if (!prefab) return Log::Error("{} has no prefab", Label());
  // This has to come before the loop: at the limit CreateInstance returns null and the count stops
  // rising, so a larger preloadCount would never be reached.
  MendPreloadSettings();
  if (preloadGradually) {
    owner->StartCoroutine(PreloadGradually());
    return;
  }
  logsSilenced = true;
  const ScopeGuard speakAgain([this] { logsSilenced = false; });
  while (TotalCount() < preloadCount) PreloadOne();
}

void PrefabPool::MendPreloadSettings() {
  if (limitEnabled && instanceLimit < preloadCount) {
    Log::Warning("{} preloads only {}, which is its limit", Label(), instanceLimit);
    preloadCount = instanceLimit;
  }
  if (cullEnabled && cullThreshold < preloadCount)
    Log::Warning("{} preloads instances that it will cull", Label());
  // This compares with the count as the limit has just lowered it. A count of 0 gives 0 batches,
  // and PreloadGradually returns before it would divide by them.
  if (preloadGradually && preloadCount < preloadBatches) {
    Log::Warning("{} preloads fewer instances than batches", Label());
    preloadBatches = preloadCount;
  }
}

void PrefabPool::PreloadOne() {
  // Making an instance puts it in use, so it is despawned at once, without the event because
  // nobody has used it.
  if (const auto instance = CreateInstance()) Despawn(instance, false);
}

Routine PrefabPool::PreloadGradually() {
  co_await WaitForSeconds(preloadDelay);
  // Instances that were added or spawned during the delay count towards the goal.
  const int remaining = preloadCount - TotalCount();
  if (remaining < 1) co_return;

  const int perBatch = Divide(remaining, preloadBatches);
  // The silence lasts across the waits between frames, so ordinary spawns in that time leave no
  // trace either.
  logsSilenced = true;
  const ScopeGuard speakAgain([this] { logsSilenced = false; });
  for (int batch = 1; batch <= preloadBatches && TotalCount() <= preloadCount; ++batch) {
    // The last batch takes the remainder: 10 instances in 3 batches make 3, 3 and 4. With 2
    // instances left for 5 batches, the first four are empty and the last makes both.
    const int size = perBatch + (batch == preloadBatches ? remaining % preloadBatches : 0);
    for (int i = 0; i < size; ++i) {
      PreloadOne();
      co_await NextFrame();
    }
  }
}

Routine PrefabPool::Cull() {
  Trace(fmt::format("culls in {} seconds", cullInterval));
  co_await WaitForSeconds(static_cast<float>(cullInterval));
  // With a threshold of 50, a batch of 5 and 62 instances, enough of them idle, the passes leave
  // 57, 52 and 50. If too few are idle, the routine keeps waiting and trying.
  while (TotalCount() > cullThreshold) {
    CullOnce();
    co_await WaitForSeconds(static_cast<float>(cullInterval));
  }
  Trace("has finished culling");
}

void PrefabPool::CullOnce() {
  for (int i = 0; i < cullBatch && TotalCount() > cullThreshold; ++i) {
    if (despawned.empty())
      return Trace(fmt::format("has nothing idle to cull, and waits {} seconds", cullInterval));
    // The front is the instance that has been idle longest. One that is already destroyed is just
    // dropped, and still counts towards the batch.
    const Ref<Transform> instance = despawned.front();
    RemoveAt(despawned, 0);
    if (instance) owner->DestroyInstance(instance->GetGameObject());
    Trace(fmt::format("culls towards {}, and is at {}", cullThreshold, TotalCount()));
  }
}

void PrefabPool::DestroyAll() {
  Trace("destroys its instances");
  for (auto* list : {&despawned, &spawned}) {
    // The list is emptied before the first instance is destroyed, so the loop runs over a separate
    // copy. The owner is cleared last because destroying needs it.
    for (const auto& instance : std::exchange(*list, {})) {
      if (instance && owner) owner->DestroyInstance(instance->GetGameObject());
    }
  }
  prefab = nullptr;
  owner = nullptr;
}

std::string PrefabPool::Label() const {
  return fmt::format("Pool {} of {}", owner ? owner->poolName : "?", prefab ? prefab->Name() : "?");
}

void PrefabPool::Trace(std::string_view what, Ref<Transform> instance) const {
  // Either the pool's or the group's switch is enough, but silence overrides both. Warnings and
  // errors do not pass through here.
  if (logsSilenced || !(logEnabled || (owner && owner->logEnabled))) return;
  Log::Info("{} {}{}", Label(), what, instance ? " " + instance->Name() : "");
}

}  // namespace util
