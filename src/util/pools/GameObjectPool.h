#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "util/Util.h"

namespace util {

/// Ends the name of an object that holds pooled instances.
inline constexpr char kPoolNameSuffix[] = "Pool";

/// A component that lets go of something while its object lies in a `GameObjectPool`.
class PoolListener {
 public:
  virtual ~PoolListener() = default;
  virtual void ReleaseForPool() = 0;
};

/// Marks an instance of a `GameObjectPool`.
class PooledObject : public Behaviour {
 public:
  static void Describe(TypeBuilder<PooledObject>& type);

  std::string key;
  bool inPool = false;

 protected:
  void OnDestroy() override;
};

/// What a pool does when it is down to its last instance, which it keeps to copy from.
enum class PoolGrowth { ByOne, Double, Never };

/// The waiting instances of one key.
class GameObjectPoolEntry {
 public:
  /// Starts with the instance to copy from, and at least one more. Without a prefab it stays empty.
  GameObjectPoolEntry(std::string key, Ref<GameObject> prefab, Transform& root, int count, PoolGrowth growth);

  /// Null when the pool may not grow, or when the next instance was destroyed while it waited.
  Ref<GameObject> Take(bool activate);
  void GiveBack(PooledObject& instance);
  void CountAsLost() { --outCount; }
  /// False, and no change, while instances are out.
  bool DestroyIfIdle();

  Ref<GameObject> Holder() const { return holder; }
  int WaitingCount() const { return static_cast<int>(stack.size()); }
  /// An instance that is given back twice is subtracted twice.
  int OutCount() const { return outCount; }

 private:
  void Grow(int count);
  void Stack(PooledObject& instance);

  std::vector<Ref<PooledObject>> stack;
  Ref<GameObject> holder;
  PoolGrowth growth;
  std::string key;
  int outCount = 0;
};

/// Inactive copies of prefabs, by key. They outlive scene changes.
class GameObjectPool {
 public:
  struct CachedPrefab {
    /// Null when the content is not in the cache, or is no prefab.
    Ref<GameObject> prefab;
    /// Makes the pool's holder an owner of the content, so that it stays loaded.
    Callback<GameObject&> bindToHolder;
  };

  static GameObjectPool& Instance() { return WorldState<GameObjectPool>(); }

  bool HasPool(std::string_view key) const { return pools.ContainsKey(key); }
  /// Null for an unknown key.
  Shared<GameObjectPoolEntry> FindPool(std::string_view key) const { return pools.GetOr(key); }

  /// These two do nothing when the key has a pool.
  void CreatePool(const std::string& key, Ref<GameObject> prefab, int count, PoolGrowth growth);
  /// The key is the name of a prefab that is cached already: nothing is loaded.
  void Prewarm(const std::string& key, int count, PoolGrowth growth);
  /// Does nothing while instances are out.
  void DestroyPool(std::string_view key);

  /// An instance, still under the pool's holder, or null. With a `prewarmCount` it makes a missing pool
  /// first.
  Ref<GameObject> Spawn(const std::string& key, bool activate = true, int prewarmCount = 0);
  /// Destroys an object that came from no pool.
  void Despawn(Ref<GameObject> object);
  void DespawnDetached(Ref<Transform> transform);
  /// Stops counting on an instance that is out. False when its pool has gone.
  bool NotifyDestroyed(Ref<PooledObject> marker);

  /// How `Prewarm` looks into the content cache. The cache's owner sets it.
  Delegate<CachedPrefab(const std::string&)> findCachedPrefab;

 private:
  Transform& Root();

  OrderedMap<std::string, Shared<GameObjectPoolEntry>> pools;
  Ref<GameObject> root;
};

}  // namespace util
