#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/Util.h"

namespace util {

class PoolGroup;

/// The messages that a `PoolGroup` broadcasts to an instance, with itself as the argument.
namespace PoolMessage {
inline constexpr char Spawned[] = "OnSpawned";
inline constexpr char Despawned[] = "OnDespawned";
}  // namespace PoolMessage

struct PrefabPoolSettings {
  Ref<Transform> prefab;

  int preloadCount = 1;
  /// One instance a frame, after `preloadDelay` seconds. It stops early only between batches.
  bool preloadGradually = false;
  int preloadBatches = 2;
  float preloadDelay = 0;

  bool limitEnabled = false;
  int instanceLimit = 100;
  /// At the limit, takes the oldest instance in use rather than refuse.
  bool recycleOldest = false;

  /// While there are more than `cullThreshold` instances, destroys up to `cullBatch` idle ones every
  /// `cullInterval` seconds.
  bool cullEnabled = false;
  int cullThreshold = 50;
  int cullInterval = 60;
  int cullBatch = 5;

  bool logEnabled = false;
};

void Describe(TypeBuilder<PrefabPoolSettings>& type);

/// The instances of one prefab in one `PoolGroup`. Set it up, then add it to the group.
class PrefabPool : public SharedObject, public PrefabPoolSettings {
 public:
  explicit PrefabPool(Transform& prefabTransform) { prefab = prefabTransform; }
  static Shared<PrefabPool> InitFromSettings(const PrefabPoolSettings& settings);

  /// Reuses the instance that has been idle longest, or makes one. Null at the limit. Throws `StateError`
  /// when that instance was destroyed while it was idle.
  Ref<Transform> Spawn(Vector3 position, Quaternion rotation);
  /// Unless the prefab is a rectangle, a zero position or rotation stands for the group's. Null at the limit.
  Ref<Transform> CreateInstance(Vector3 position = {}, Quaternion rotation = {});
  /// Only forgets an instance that has been destroyed.
  void Despawn(Ref<Transform> instance, bool sendEvent = true);
  void AddExisting(Transform& instance, bool asDespawned);

  void Preload();
  /// Destroys the instances in use too, and leaves the pool without prefab and group.
  void DestroyAll();

  /// Oldest first.
  std::vector<Ref<Transform>> Spawned() const { return spawned; }
  std::vector<Ref<Transform>> Despawned() const { return despawned; }
  bool Contains(Ref<Transform> instance) const;
  int TotalCount() const { return static_cast<int>(spawned.size() + despawned.size()); }

  bool preloaded = false;

 private:
  friend class PoolGroup;

  void RecycleOldest();
  void Number(Transform& instance) const;
  void MendPreloadSettings();
  void PreloadOne();
  Routine PreloadGradually();
  Routine Cull();
  void CullOnce();

  /// The start of every log line.
  std::string Label() const;
  void Trace(std::string_view what, Ref<Transform> instance = nullptr) const;

  Ref<PoolGroup> owner;
  std::vector<Ref<Transform>> spawned;
  std::vector<Ref<Transform>> despawned;
  Coroutine culling;
  bool logsSilenced = false;
};

}  // namespace util
