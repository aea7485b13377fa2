#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Collections.h"
#include "util/Util.h"
#include "util/pools/PrefabPool.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace util {

/// Replacements for the engine's making and destroying of pooled instances. An empty hook replaces nothing.
struct InstanceHooks {
  Delegate<Ref<GameObject>(GameObject&, Vector3, Quaternion)> instantiateHook;
  Callback<GameObject&> destroyHook;
};

/// Makes and destroys the instances of every `PoolGroup` that has no hooks of its own.
namespace InstanceFactory {
InstanceHooks& Hooks();
Ref<GameObject> Instantiate(GameObject& prefab, Vector3 position, Quaternion rotation);
void Destroy(GameObject& instance);
}  // namespace InstanceFactory

/// The prefabs of a `PoolGroup`, by name.
class PrefabDictionary {
 public:
  int Count() const { return prefabs.Count(); }
  bool ContainsKey(std::string_view name) const { return prefabs.ContainsKey(name); }
  /// Null for an unknown name.
  Ref<Transform> Find(std::string_view name) const { return prefabs.GetOr(name); }
  /// Throws `RangeError`, with the names that it knows.
  Transform& Get(std::string_view name) const;
  std::vector<std::string> Keys() const { return prefabs.Keys(); }
  std::vector<Ref<Transform>> Values() const { return prefabs.Values(); }
  std::string ToString() const;

  auto begin() const { return prefabs.begin(); }
  auto end() const { return prefabs.end(); }

 private:
  friend class PoolGroup;
  OrderedMap<std::string, Ref<Transform>> prefabs;
};

/// Hands out instances of prefabs and keeps them for reuse, one `PrefabPool` for each prefab. It is listed in
/// the `PoolDirectory` while it lives, and takes all its instances with it when it goes.
class PoolGroup : public Behaviour, public InstanceHooks {
 public:
  static void Describe(TypeBuilder<PoolGroup>& type);

  /// When empty, the object's name without the pool and clone suffixes.
  std::string poolName;
  /// What happens to a new instance.
  bool resetScale = false;
  bool copyLayer = false;
  bool keepParent = false;
  bool logEnabled = false;
  std::vector<PrefabPoolSettings> configuredPrefabPools;
  /// After this many seconds, a particle system that is still alive is warned about.
  float particleWaitLimit = 300;

  bool Persistent() const { return persistent; }
  void SetPersistent(bool value);
  /// The parent of the instances that were given none.
  Transform& Group() const { return GetTransform(); }

  /// Starts its preload. Throws `ArgumentError` when the prefab, or its name, has a pool here.
  void AddPrefabPool(const Shared<PrefabPool>& pool);
  /// Null when there is none.
  Shared<PrefabPool> GetPrefabPool(const Transform& prefab) const;
  Shared<PrefabPool> GetPrefabPool(const GameObject& prefab) const {
    return GetPrefabPool(prefab.GetTransform());
  }
  OrderedMap<std::string, Shared<PrefabPool>> PrefabPoolsByName() const;
  const PrefabDictionary& Prefabs() const { return prefabsByName; }
  /// Null for an instance that is not from here.
  Ref<Transform> GetPrefab(Transform& instance) const;
  Ref<GameObject> GetPrefab(GameObject& instance) const;

  /// Adopts an object that exists already, as an instance of the named prefab.
  void AddInstance(Transform& instance, std::string_view prefabName, bool asDespawned, bool reparent);

  /// A prefab without a pool gets one with the default settings. Null when its pool is at the limit.
  Ref<Transform> Spawn(Transform& prefab, Vector3 position, Quaternion rotation,
                       Ref<Transform> parent = nullptr);
  Ref<Transform> Spawn(GameObject& prefab, Vector3 position, Quaternion rotation,
                       Ref<Transform> parent = nullptr);
  Ref<Transform> Spawn(std::string_view prefabName, Vector3 position, Quaternion rotation,
                       Ref<Transform> parent = nullptr);
  /// Plays the sound, and despawns the instance when it is over.
  Ref<AudioSource> Spawn(AudioSource& prefab, Vector3 position, Quaternion rotation,
                         Ref<Transform> parent = nullptr);
  /// Despawns the instance when its particles have died.
  Ref<ParticleSystem> Spawn(ParticleSystem& prefab, Vector3 position, Quaternion rotation,
                            Ref<Transform> parent = nullptr);
  /// Any of the above, at zero and unturned.
  template <class Prefab>
  auto Spawn(Prefab&& prefab, Ref<Transform> parent = nullptr) {
    return Spawn(prefab, Vector3::Zero(), Quaternion::Identity(), parent);
  }

  /// Logs an error for an instance that is not in use here.
  void Despawn(Ref<Transform> instance);
  void Despawn(Transform& instance, Ref<Transform> parent);
  /// These two give up when the instance becomes inactive meanwhile.
  void Despawn(Transform& instance, float delay);
  void Despawn(Transform& instance, float delay, Ref<Transform> parent);
  void DespawnAll();

  /// The instances in use, oldest first.
  std::span<const Ref<Transform>> Spawned() const { return spawned; }
  int Count() const { return base::Count(spawned); }
  bool IsSpawned(Ref<Transform> instance) const { return Contains(spawned, instance); }

  Ref<GameObject> InstantiatePrefab(GameObject& prefab, Vector3 position, Quaternion rotation) const;
  void DestroyInstance(GameObject& instance) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PrefabPool;

  /// A rectangle keeps its local values, anything else its place in the world.
  static void Reparent(Transform& instance, Ref<Transform> parent);

  Routine DespawnAfter(Ref<Transform> instance, float delay, std::optional<Ref<Transform>> parent);
  Routine WatchAudio(Ref<AudioSource> source);
  Routine WatchParticles(Ref<ParticleSystem> particles);

  bool persistent = false;
  PrefabDictionary prefabsByName;
  std::vector<Shared<PrefabPool>> prefabPools;
  std::vector<Ref<Transform>> spawned;
};

/// Lets an instance that a scene holds join a pool when it starts.
class PrePlacedInstance : public Behaviour {
 public:
  static void Describe(TypeBuilder<PrePlacedInstance>& type);

  std::string poolName;
  std::string prefabName;
  bool despawnOnStart = true;
  bool keepParent = false;

 protected:
  void Start() override;
};

}  // namespace util
