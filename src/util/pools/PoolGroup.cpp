/*
 * Lends out instances of prefabs and takes them back, through one `PrefabPool` for each prefab.
 * `Awake` builds the configured pools and then lists the group in the `PoolDirectory`; `OnDestroy`
 * undoes both. A spawn finds or makes the prefab's pool, takes an instance, settles its parent,
 * notes it in `spawned` and broadcasts a message, while a despawn searches the pools for the one
 * that has the instance in use. The group's `spawned` covers all its prefabs and has to stay in
 * step with the lists in the pools. Sounds and particles get a coroutine that despawns them when
 * they end.
 */
#include "util/pools/PoolGroup.h"

#include <utility>

#include "base/Describe.h"
#include "base/Text.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "util/pools/GameObjectPool.h"
#include "util/pools/PoolDirectory.h"

namespace util {
namespace {

/// Leaves a particle system time to emit its first particles.
constexpr float kParticleHeadStart = 0.25f;

// False for an instance that is gone and for one that is inactive, be it through a parent. The
// coroutines below then no longer despawn it.
bool IsLive(const Ref<Component>& instance) {
  return instance && instance->GetGameObject().ActiveInHierarchy();
}

// A hook whose owner is gone counts as no hook, so the call falls through to the next level.
template <class Hook>
bool IsUsable(const Hook& hook) {
  return hook && !hook.IsOwnerGone();
}

}  // namespace

InstanceHooks& InstanceFactory::Hooks() { return WorldState<InstanceHooks>(); }

Ref<GameObject> InstanceFactory::Instantiate(GameObject& prefab, Vector3 position, Quaternion rotation) {
  if (IsUsable(Hooks().instantiateHook)) return Hooks().instantiateHook(prefab, position, rotation);
  return engine::Instantiate(prefab, position, rotation);
}

void InstanceFactory::Destroy(GameObject& instance) {
  IsUsable(Hooks().destroyHook) ? Hooks().destroyHook(instance) : engine::Destroy(instance);
}

Transform& PrefabDictionary::Get(std::string_view name) const {
  if (!ContainsKey(name)) throw RangeError(fmt::format("There is no prefab {} among {}", name, ToString()));
  return *Find(name);
}

std::string PrefabDictionary::ToString() const { return "[" + Join(", ", Keys()) + "]"; }

void PoolGroup::Describe(TypeBuilder<PoolGroup>& type) {
  type.Base<Behaviour>()
      .Field("poolName", &PoolGroup::poolName)
      .Field("resetScale", &PoolGroup::resetScale)
      .Field("copyLayer", &PoolGroup::copyLayer)
      .Field("keepParent", &PoolGroup::keepParent)
      .Field("persistent", &PoolGroup::persistent)
      .Field("logEnabled", &PoolGroup::logEnabled)
      .Field("configuredPrefabPools", &PoolGroup::configuredPrefabPools)
      .Field("particleWaitLimit", &PoolGroup::particleWaitLimit);
}

void PoolGroup::Awake() {
  SetPersistent(persistent);
  // A name that was filled in beforehand wins. Otherwise an object "CoinsPool" gives "Coins".
  if (poolName.empty()) poolName = Replace(Replace(Name(), kPoolNameSuffix, ""), kCloneSuffix, "");
  if (logEnabled) Log::Info("Pool {} wakes", poolName);
  for (const PrefabPoolSettings& settings : configuredPrefabPools) {
    if (settings.prefab) {
      AddPrefabPool(PrefabPool::InitFromSettings(settings));
    } else {
      Log::Warning("Pool {} has an entry without a prefab", poolName);
    }
  }
  // Listing comes last, so the handlers that `AddPool` calls meet a group that has its configured
  // pools. A prefab configured twice throws before this point, and the group is not listed.
  PoolDirectory::AddPool(*this);
}

void PoolGroup::OnDestroy() {
  if (logEnabled) Log::Info("Pool {} is destroyed", poolName);
  // The group may be unlisted by now, through `DestroyPool`, `DestroyAll` or a name that was
  // taken, and `RemovePool` would log an error for that.
  if (PoolDirectory::ContainsPool(*this)) PoolDirectory::RemovePool(*this);
  StopAllCoroutines();
  spawned.clear();
  // The member is emptied before the pools run, so nothing that their destruction sets off can
  // change the list in this loop.
  for (const auto& pool : std::exchange(prefabPools, {})) pool->DestroyAll();
  prefabsByName.prefabs.Clear();
}

// Passing false later only clears the field; nothing here takes back an earlier
// `DontDestroyOnLoad`.
void PoolGroup::SetPersistent(bool value) {
  persistent = value;
  if (persistent) DontDestroyOnLoad(*this);
}

void PoolGroup::AddPrefabPool(const Shared<PrefabPool>& pool) {
  const std::string& prefabName = pool->prefab->Name();
  // The name is added only when the prefab itself has no pool, so a refusal leaves the group
  // unchanged.
  if (GetPrefabPool(*pool->prefab) || !prefabsByName.prefabs.TryAdd(prefabName, pool->prefab)) {
    throw ArgumentError(fmt::format("Pool {} has a prefab {} already", poolName, prefabName));
  }
  // The owner and the list entry are in place before `Preload` runs. Settings such as
  // `preloadCount` must be set before the pool is handed over, because the preload starts in this
  // call.
  pool->owner = this;
  prefabPools.push_back(pool);
  if (pool->preloaded) return;
  if (logEnabled) Log::Info("Pool {} preloads {} of {}", poolName, pool->preloadCount, prefabName);
  pool->Preload();
}

Shared<PrefabPool> PoolGroup::GetPrefabPool(const Transform& prefab) const {
  return FirstOrDefault(prefabPools, [&](const Shared<PrefabPool>& pool) {
    if (!pool->prefab) Log::Error("Pool {} has lost a prefab", poolName);
    return pool->prefab == prefab;
  });
}

// Builds a new map on each call. Changing it does not affect the group, but the pools in it are
// shared.
OrderedMap<std::string, Shared<PrefabPool>> PoolGroup::PrefabPoolsByName() const {
  OrderedMap<std::string, Shared<PrefabPool>> pools;
  for (const auto& pool : prefabPools) pools.Set(pool->prefab->Name(), pool);
  return pools;
}

Ref<Transform> PoolGroup::GetPrefab(Transform& instance) const {
  const auto pool = FirstOrDefault(prefabPools, [&](const auto& each) { return each->Contains(instance); });
  return pool ? pool->prefab : nullptr;
}

Ref<GameObject> PoolGroup::GetPrefab(GameObject& instance) const {
  const auto prefab = GetPrefab(instance.GetTransform());
  return prefab ? &prefab->GetGameObject() : nullptr;
}

void PoolGroup::AddInstance(Transform& instance, std::string_view prefabName, bool asDespawned,
                            bool reparent) {
  // The search also stops at a pool whose prefab is gone, as there is no name to read. The call
  // then ends with an error, even if a later pool has the right name.
  const auto pool = FirstOrDefault(
      prefabPools, [&](const auto& each) { return !each->prefab || each->prefab->Name() == prefabName; });
  if (!pool) return Log::Error("Pool {} has no prefab {}", poolName, prefabName);
  if (!pool->prefab) return Log::Error("Pool {} has lost a prefab", poolName);

  pool->AddExisting(instance, asDespawned);
  if (logEnabled) Log::Info("Pool {} adopts {}", poolName, instance.Name());
  if (reparent) Reparent(instance, Group());
  // An instance adopted as despawned is not in use, so `DespawnAll` must not find it here.
  if (!asDespawned) spawned.emplace_back(instance);
}

Ref<Transform> PoolGroup::Spawn(Transform& prefab, Vector3 position, Quaternion rotation,
                                Ref<Transform> parent) {
  auto pool = FirstOrDefault(prefabPools, [&](const auto& each) { return each->prefab == prefab; });
  // A different prefab with a name that is taken here makes this throw `ArgumentError`.
  if (!pool) AddPrefabPool(pool = MakeShared<PrefabPool>(prefab));
  const Ref<Transform> instance = pool->Spawn(position, rotation);
  if (!instance) return nullptr;

  // A given parent wins even over `keepParent`, which only stops the move to the group.
  if (parent) {
    Reparent(*instance, parent);
  } else if (!keepParent && instance->Parent() != Group()) {
    Reparent(*instance, Group());
  }
  // Listed before the broadcast, so a receiver can already call `IsSpawned` or `Despawn` for it.
  spawned.push_back(instance);
  instance->GetGameObject().BroadcastMessage(PoolMessage::Spawned, this,
                                             SendMessageOptions::DontRequireReceiver);
  return instance;
}

Ref<Transform> PoolGroup::Spawn(GameObject& prefab, Vector3 position, Quaternion rotation,
                                Ref<Transform> parent) {
  return Spawn(prefab.GetTransform(), position, rotation, parent);
}

// An unknown name throws `RangeError`: unlike a prefab, a name cannot start a new pool.
Ref<Transform> PoolGroup::Spawn(std::string_view prefabName, Vector3 position, Quaternion rotation,
                                Ref<Transform> parent) {
  return Spawn(prefabsByName.Get(prefabName), position, rotation, parent);
}

Ref<AudioSource> PoolGroup::Spawn(AudioSource& prefab, Vector3 position, Quaternion rotation,
                                  Ref<Transform> parent) {
  const auto instance = Spawn(prefab.GetTransform(), position, rotation, parent);
  if (!instance) return nullptr;
  const auto source = instance->GetComponent<AudioSource>();
  // Must come before the watch, which takes a source that is not playing for one that has
  // finished.
  source->Play();
  StartCoroutine(WatchAudio(source));
  return source;
}

Ref<ParticleSystem> PoolGroup::Spawn(ParticleSystem& prefab, Vector3 position, Quaternion rotation,
                                     Ref<Transform> parent) {
  const auto instance = Spawn(prefab.GetTransform(), position, rotation, parent);
  if (!instance) return nullptr;
  const auto particles = instance->GetComponent<ParticleSystem>();
  StartCoroutine(WatchParticles(particles));
  return particles;
}

void PoolGroup::Despawn(Ref<Transform> instance) {
  const auto name = [&] { return instance ? instance->Name() : "an object that is gone"; };
  // The copy keeps the pool in hand valid if a new one joins `prefabPools` while `pool->Despawn`
  // runs.
  for (const auto& pool : ToVector(prefabPools)) {
    if (Contains(pool->despawned, instance))
      return Log::Error("Pool {} has despawned {} already", poolName, name());
    if (!Contains(pool->spawned, instance)) continue;
    pool->Despawn(instance);
    Remove(spawned, instance);
    return;
  }
  Log::Error("Pool {} did not spawn {}", poolName, name());
}

void PoolGroup::Despawn(Transform& instance, Ref<Transform> parent) {
  Reparent(instance, parent);
  Despawn(instance);
}

void PoolGroup::Despawn(Transform& instance, float delay) {
  StartCoroutine(DespawnAfter(instance, delay, std::nullopt));
}

void PoolGroup::Despawn(Transform& instance, float delay, Ref<Transform> parent) {
  StartCoroutine(DespawnAfter(instance, delay, parent));
}

void PoolGroup::DespawnAll() {
  // Each `Despawn` removes an entry from `spawned`, so the loop needs a copy.
  for (const auto& instance : ToVector(spawned)) Despawn(instance);
}

Ref<GameObject> PoolGroup::InstantiatePrefab(GameObject& prefab, Vector3 position,
                                             Quaternion rotation) const {
  return IsUsable(instantiateHook) ? instantiateHook(prefab, position, rotation)
                                   : InstanceFactory::Instantiate(prefab, position, rotation);
}

// Each hook is checked by itself: a group with only an `instantiateHook` still destroys through
// `InstanceFactory`.
void PoolGroup::DestroyInstance(GameObject& instance) const {
  IsUsable(destroyHook) ? destroyHook(instance) : InstanceFactory::Destroy(instance);
}

void PoolGroup::Reparent(Transform& instance, Ref<Transform> parent) {
  // The second argument asks to keep the place in the world; `AsRect` is null for anything but a
  // rectangle.
  instance.SetParent(parent, !instance.AsRect());
}

// Without a value in `parent` the instance stays where it is, while a null `Ref` inside it
// detaches the instance.
Routine PoolGroup::DespawnAfter(Ref<Transform> instance, float delay, std::optional<Ref<Transform>> parent) {
  // With a delay of 0.05 and frames of 0.02 seconds the rest is 0.03, 0.01 and -0.01, so the
  // despawn comes in the third frame. A delay of zero or less skips both the wait and the check.
  while (delay > 0) {
    co_await NextFrame();
    if (!IsLive(instance)) co_return;
    delay -= Time::DeltaTime();
  }
  if (parent) Reparent(*instance, *parent);
  Despawn(instance);
}

Routine PoolGroup::WatchAudio(Ref<AudioSource> source) {
  co_await WaitUntil([&] { return !source || !source->IsPlaying(); });
  if (IsLive(source)) {
    Despawn(source->GetTransform());
  } else if (source) {
    source->Stop();
  }
}

Routine PoolGroup::WatchParticles(Ref<ParticleSystem> particles) {
  // A system that has yet to emit could pass for a dead one. With a start delay of 1 the first
  // look comes after 1.25 seconds.
  co_await WaitForSeconds(particles->startDelay + kParticleHeadStart);
  for (float waited = 0; IsLive(particles) && particles->IsAlive();) {
    waited += Time::DeltaTime();
    // The limit only warns; the loop goes on until the particles die or the instance is no longer
    // live.
    if (waited > particleWaitLimit) {
      Log::Warning("Pool {} has waited more than {} seconds for particles to die", poolName,
                   particleWaitLimit);
    }
    co_await NextFrame();
  }
  if (!IsLive(particles)) co_return;
  Despawn(particles->GetTransform());
  particles->Clear();
}

void PrePlacedInstance::Describe(TypeBuilder<PrePlacedInstance>& type) {
  type.Base<Behaviour>()
      .Field("poolName", &PrePlacedInstance::poolName)
      .Field("prefabName", &PrePlacedInstance::prefabName)
      .Field("despawnOnStart", &PrePlacedInstance::despawnOnStart)
      .Field("keepParent", &PrePlacedInstance::keepParent);
}

void PrePlacedInstance::Start() {
  // Groups list themselves in `Awake`, so one that loads together with this object can be found by
  // `Start`. The name is looked up as it stands, without dropping a suffix.
  const auto pool = PoolDirectory::TryGetPool(poolName);
  if (!pool) return Log::Error("{} cannot join pool {}, which does not exist", Name(), poolName);
  pool->AddInstance(GetTransform(), prefabName, despawnOnStart, !keepParent);
}

}  // namespace util
