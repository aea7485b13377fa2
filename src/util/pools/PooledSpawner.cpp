/*
 * Keeps an ordered list of instances that it borrows from a `PoolGroup` on its own object. `Awake`
 * sets up that group, so it must run before anything else here. `SpawnLoose` and `Despawn` deal
 * with the group alone, and the other methods keep the list in step.
 */
#include "util/pools/PooledSpawner.h"

#include <algorithm>

#include "base/Describe.h"
#include "util/pools/PoolDirectory.h"
#include "util/pools/PoolGroup.h"

namespace util {

void PooledSpawner::Describe(TypeBuilder<PooledSpawner>& type) {
  type.Base<Behaviour>()
      .Field("pool", &PooledSpawner::pool)
      .Field("prefab", &PooledSpawner::prefab)
      .Field("preloadCount", &PooledSpawner::preloadCount);
}

void PooledSpawner::Awake() {
  const std::string poolName = fmt::format("{}-{}", prefab->Name(), InstanceId());
  if (pool) {
    // A copy of a live spawner comes with a copy of its group, which wakes next and needs a name of its own.
    pool->poolName = poolName;
  } else {
    pool = PoolDirectory::CreatePool(poolName, GetGameObject());
  }
  // `AddPrefabPool` would throw for a prefab that has a pool already.
  if (pool->GetPrefabPool(*prefab)) return;
  const auto prefabPool = MakeShared<PrefabPool>(prefab->GetTransform());
  prefabPool->preloadCount = preloadCount;
  pool->AddPrefabPool(prefabPool);
}

// A negative count empties the list, as 0 does.
void PooledSpawner::SetCount(int count) {
  while (Count() < count) Append(SpawnLoose());
  while (Count() > std::max(count, 0)) DespawnAt(Count() - 1);
}

void PooledSpawner::Move(int from, int to) {
  // Checked before the removal, so a bad target changes nothing. `to` is the final index: moving 0
  // to 2 turns A, B, C, D into B, C, A, D.
  if (!HasIndex(instances, to)) ThrowBadIndex(to, instances.size());
  const Ref<GameObject> instance = At(instances, from);
  RemoveAt(instances, from);
  InsertAt(instances, to, instance);
}

GameObject& PooledSpawner::SpawnLoose() { return pool->Spawn(*prefab, GetTransform())->GetGameObject(); }

void PooledSpawner::Append(GameObject& instance) {
  instances.emplace_back(instance);
  // Reuse or the change of parent may have left another scale.
  instance.GetTransform().SetLocalScale(Vector3::One());
}

void PooledSpawner::Despawn(Ref<GameObject> instance) {
  if (instance) pool->Despawn(instance->GetTransform());
}

void PooledSpawner::DespawnAt(int index) {
  const Ref<GameObject> instance = At(instances, index);
  RemoveAt(instances, index);
  Despawn(instance);
}

void PooledSpawner::DespawnAll() {
  // The list is empty before the first instance goes back.
  for (const auto& instance : std::exchange(instances, {})) Despawn(instance);
}

}  // namespace util
