/*
 * Hands out instances of any prefab from a pool per prefab and takes them back for reuse.
 * PrefabSpawner finds or makes the pool in prefabToPool, lets it spawn, and records the instance
 * in spawnedToPool, which is how Recycle later finds the way back from the instance alone.
 * SpawnerPool moves instances between its active and inactive lists; waiting ones are switched off
 * and lie under inactiveParent. Objects that no pool knows are destroyed when they are recycled.
 */
#include "util/pools/PrefabSpawner.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/assets/Instantiate.h"
#include "util/pools/GameObjectPool.h"

namespace util {
namespace {

bool IsGone(const Ref<GameObject>& object) { return !object; }

}  // namespace

void Describe(TypeBuilder<SpawnerPoolSettings>& type) {
  type.Field("prefab", &SpawnerPoolSettings::prefab)
      .Field("initialCount", &SpawnerPoolSettings::initialCount)
      .Field("inactiveParent", &SpawnerPoolSettings::inactiveParent)
      .Field("spawnParent", &SpawnerPoolSettings::spawnParent);
}

SpawnerPool::SpawnerPool(const SpawnerPoolSettings& settings) : SpawnerPoolSettings(settings) { Prewarm(); }

// Only the lists are emptied; the objects themselves stay in the scene.
void SpawnerPool::Init() {
  active.clear();
  inactive.clear();
}

// Adds this many to those already waiting rather than filling up to the count. Zero makes none.
void SpawnerPool::Prewarm(int count) {
  for (int i = 0; i < count; ++i) Shelve(Instantiate(*prefab, Vector3::Zero(), Quaternion::Identity()));
}

void SpawnerPool::Shelve(GameObject& instance) {
  instance.SetActive(false);
  instance.GetTransform().SetParent(inactiveParent, false);
  inactive.emplace_back(instance);
}

GameObject& SpawnerPool::Spawn(Vector3 position, Quaternion rotation, Ref<Transform> parent) {
  // Instances can be destroyed from outside. Clearing them out first ensures that the last waiting
  // entry taken below is a live object.
  std::erase_if(active, IsGone);
  std::erase_if(inactive, IsGone);

  const bool reused = !inactive.empty();
  GameObject& instance = reused ? *inactive.back() : Instantiate(*prefab, position, rotation);
  if (reused) inactive.pop_back();
  instance.GetTransform().SetPosition(position);
  // A waiting instance was switched off by Shelve. A new one keeps the active state it was made
  // with.
  if (reused) instance.SetActive(true);
  instance.GetTransform().SetParent(parent ? parent : spawnParent, false);
  active.emplace_back(instance);
  return instance;
}

void SpawnerPool::Recycle(GameObject& instance) {
  // This check must come first: a waiting instance is no longer active, so a second Recycle would
  // otherwise take it for a stranger and destroy it.
  if (Contains(inactive, instance)) return;
  if (!Remove(active, instance)) return Destroy(instance);
  // Shelve has to follow, as the reset detaches the instance from its parent.
  ResetTransform(instance);
  Shelve(instance);
}

void SpawnerPool::ResetTransform(GameObject& instance) const {
  Transform& transform = instance.GetTransform();
  transform.SetParent(nullptr);
  // Without its prefab the instance is detached but keeps its pose and scale.
  if (!prefab) return;
  transform.SetPosition(prefab->GetTransform().Position());
  transform.SetLocalScale(prefab->GetTransform().LocalScale());
  transform.SetRotation(prefab->GetTransform().Rotation());
}

// Instances in use stay listed as active, so they can still come back to this pool afterwards.
void SpawnerPool::Clear(bool destroy) {
  if (destroy) {
    for (const auto& instance : inactive) Destroy(instance);
  }
  inactive.clear();
}

void PrefabSpawner::Describe(TypeBuilder<PrefabSpawner>& type) {
  type.Base<SingletonBehaviour>()
      .Field("defaultCount", &PrefabSpawner::defaultCount)
      .Field("groupPools", &PrefabSpawner::groupPools)
      .Field("untrackOnRecycle", &PrefabSpawner::untrackOnRecycle)
      .Field("startupPools", &PrefabSpawner::startupPools);
}

void PrefabSpawner::Awake() {
  MonoSingleton::Awake();
  BuildStartupPools();
}

void PrefabSpawner::BuildStartupPools() {
  // Works on a copy, so the parent filled in below does not end up in startupPools.
  for (SpawnerPoolSettings settings : startupPools) {
    if (!settings.prefab) continue;
    // Pools built before a duplicate is met remain in place when this throws.
    if (prefabToPool.contains(settings.prefab))
      throw ArgumentError(settings.prefab->Name() + " has two start-up pools");
    // The parent must be settled before the pool is made, because its constructor shelves the
    // first instances at once.
    if (!settings.inactiveParent) settings.inactiveParent = MakeInactiveParent("Startup", *settings.prefab);
    prefabToPool[settings.prefab] = MakeShared<SpawnerPool>(settings);
  }
}

Transform& PrefabSpawner::MakeInactiveParent(std::string_view prefix, const GameObject& prefab) const {
  // Without grouping, waiting instances lie directly under the spawner.
  if (!groupPools) return GetTransform();
  Transform& group =
      GameObject::Create(fmt::format("{}{}{}", prefix, prefab.Name(), kPoolNameSuffix)).GetTransform();
  group.SetParent(GetTransform());
  return group;
}

SpawnerPool& PrefabSpawner::CreatePool(GameObject& prefab, Ref<Transform> spawnParent, int count) {
  PrefabSpawner& spawner = *Instance();
  // The check precedes everything else because preparing a pool can already create a group object
  // and instances. For a known prefab, the parent and count passed in are ignored.
  if (!spawner.prefabToPool.contains(prefab)) {
    const SpawnerPoolSettings settings{prefab, count, spawner.MakeInactiveParent("OnDemand", prefab),
                                       spawnParent};
    spawner.prefabToPool.emplace(prefab, MakeShared<SpawnerPool>(settings));
  }
  return *spawner.prefabToPool.at(prefab);
}

SpawnerPool& PrefabSpawner::CreatePool(GameObject& prefab, Ref<Transform> spawnParent) {
  return CreatePool(prefab, spawnParent, Instance()->defaultCount);
}

Ref<GameObject> PrefabSpawner::Spawn(Ref<GameObject> prefab, Vector3 position, Quaternion rotation,
                                     Ref<Transform> parent) {
  if (!prefab) return nullptr;
  CreatePool(*prefab, parent);
  // The table is asked again because Track needs shared ownership, which the reference from
  // CreatePool does not give.
  const Shared<SpawnerPool> pool = Instance()->prefabToPool.at(prefab);
  GameObject& instance = pool->Spawn(position, rotation, parent);
  Instance()->Track(instance, pool);
  return instance;
}

void PrefabSpawner::Track(GameObject& instance, Shared<SpawnerPool> pool) {
  // Instances that died with their scene are forgotten whenever the table would have to grow.
  if (spawnedToPool.size() + 1 >= spawnedToPool.bucket_count()) {
    // With 8 buckets the sweep runs at 7 entries, since 7 + 1 reaches 8. Below that, dead entries
    // just stay.
    std::erase_if(spawnedToPool, [](const auto& entry) { return IsGone(entry.first); });
  }
  // A reused instance may still have its old entry, which this overwrites.
  spawnedToPool[instance] = std::move(pool);
}

Shared<SpawnerPool> PrefabSpawner::PoolOf(GameObject& instance) const {
  const auto found = spawnedToPool.find(instance);
  return found == spawnedToPool.end() ? nullptr : found->second;
}

void PrefabSpawner::Recycle(Ref<GameObject> instance) {
  if (!instance) return;
  // The local shared pointer keeps the pool alive even after the table entry is erased below.
  const auto pool = HasInstance() ? Instance()->PoolOf(*instance) : nullptr;
  if (!pool) return Destroy(instance);
  // Once erased, the instance counts as a stranger until it is spawned again. If the entry stays,
  // a second Recycle reaches the pool, which ignores it.
  if (Instance()->untrackOnRecycle) Instance()->spawnedToPool.erase(instance);
  pool->Recycle(*instance);
}

void PrefabSpawner::ResetTransform(GameObject& instance) {
  if (const auto pool = Instance()->PoolOf(instance)) pool->ResetTransform(instance);
}

std::vector<Ref<GameObject>> PrefabSpawner::GetPoolInstances(GameObject& instance) {
  const auto pool = Instance()->PoolOf(instance);
  return pool ? pool->Active() : std::vector<Ref<GameObject>>();
}

void PrefabSpawner::ClearAll(bool destroy) {
  PrefabSpawner& spawner = *Instance();
  spawner.startupPools.clear();
  spawner.prefabToPool.clear();
  // Instances still in use lose their pool here, so recycling one later destroys it.
  spawner.spawnedToPool.clear();
  if (!destroy) return;
  // Waiting instances are reached through the hierarchy, since the tables are empty by now.
  // Parents from MakeInactiveParent are this transform or its children.
  for (const auto& child : spawner.GetTransform().Children()) Destroy(child->GetGameObject());
}

}  // namespace util
