#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/Singletons.h"

namespace util {

struct SpawnerPoolSettings {
  Ref<GameObject> prefab;
  int initialCount = 0;
  /// The parent of the waiting instances.
  Ref<Transform> inactiveParent;
  /// The parent of an instance that is spawned without one; may be null.
  Ref<Transform> spawnParent;
};

void Describe(TypeBuilder<SpawnerPoolSettings>& type);

/// The instances of one prefab in the `PrefabSpawner`. The one that came back last goes out first.
class SpawnerPool : public SpawnerPoolSettings {
 public:
  /// Prewarms at once.
  explicit SpawnerPool(const SpawnerPoolSettings& settings);

  /// Forgets every instance.
  void Init();
  void Prewarm() { Prewarm(initialCount); }
  void Prewarm(int count);

  /// The pose becomes local to the parent. A reused instance keeps the rotation that it waited with.
  GameObject& Spawn(Vector3 position = {}, Quaternion rotation = {}, Ref<Transform> parent = nullptr);
  /// Destroys an object that is not from here, and leaves one that is waiting already alone.
  void Recycle(GameObject& instance);
  /// Detaches the instance and gives it the prefab's pose.
  void ResetTransform(GameObject& instance) const;
  /// Forgets the waiting instances.
  void Clear(bool destroy);

  const std::vector<Ref<GameObject>>& Active() const { return active; }
  const std::vector<Ref<GameObject>>& Inactive() const { return inactive; }

 private:
  void Shelve(GameObject& instance);

  std::vector<Ref<GameObject>> active;
  std::vector<Ref<GameObject>> inactive;
};

/// Recycles instances of any prefab, with a pool for each that is made on first use.
class PrefabSpawner : public MonoSingleton<PrefabSpawner> {
 public:
  static void Describe(TypeBuilder<PrefabSpawner>& type);

  /// How many instances a pool that is made on first use starts with.
  int defaultCount = 0;
  /// Whether each pool's waiting instances lie under an object of their own.
  bool groupPools = true;
  bool untrackOnRecycle = false;
  std::vector<SpawnerPoolSettings> startupPools;

  /// The prefab's pool, unchanged if there is one.
  static SpawnerPool& CreatePool(GameObject& prefab, Ref<Transform> spawnParent, int count);
  static SpawnerPool& CreatePool(GameObject& prefab, Ref<Transform> spawnParent = nullptr);
  static SpawnerPool& CreatePool(GameObject& prefab, int count) { return CreatePool(prefab, nullptr, count); }

  /// Null for a null prefab. The first spawn of a prefab makes its parent the pool's default.
  static Ref<GameObject> Spawn(Ref<GameObject> prefab, Vector3 position, Quaternion rotation,
                               Ref<Transform> parent = nullptr);
  static Ref<GameObject> Spawn(Ref<GameObject> prefab, Ref<Transform> parent = nullptr) {
    return Spawn(prefab, {}, {}, parent);
  }
  static Ref<GameObject> Spawn(Ref<GameObject> prefab, Vector3 position, Ref<Transform> parent = nullptr) {
    return Spawn(prefab, position, {}, parent);
  }
  static Ref<GameObject> Spawn(Ref<GameObject> prefab, Quaternion rotation, Ref<Transform> parent = nullptr) {
    return Spawn(prefab, {}, rotation, parent);
  }

  /// Destroys an object that was not spawned here.
  static void Recycle(Ref<GameObject> instance);
  static void ResetTransform(GameObject& instance);
  /// The instances in use of the pool that this one came from; none for a stranger.
  static std::vector<Ref<GameObject>> GetPoolInstances(GameObject& instance);
  /// Forgets every pool; with `destroy`, the waiting instances go too.
  static void ClearAll(bool destroy);

 protected:
  void Awake() override;

 private:
  using PoolsByObject = std::unordered_map<Ref<GameObject>, Shared<SpawnerPool>>;

  void BuildStartupPools();
  Shared<SpawnerPool> PoolOf(GameObject& instance) const;
  Transform& MakeInactiveParent(std::string_view prefix, const GameObject& prefab) const;
  void Track(GameObject& instance, Shared<SpawnerPool> pool);

  PoolsByObject spawnedToPool;
  PoolsByObject prefabToPool;
};

}  // namespace util
