#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "core/assets/AssetRequest.h"

namespace game {

class AssetPreloadBatch;

/// Smaller is served first.
namespace LoadPriority {
inline constexpr int Prefab = 1;
inline constexpr int Normal = 2;
}  // namespace LoadPriority

/// The cache in front of the content layer. Requests for one name share one load and are served in order; an
/// asset is let go a moment after its last owner, so that a screen can close and open again without loading.
/// It sits on the root object, and also hosts the routines that must outlive their own objects.
class AssetLoader : public Behaviour {
 public:
  static void Describe(TypeBuilder<AssetLoader>& type);

  /// Seconds of game time; 0 or less releases at once.
  float releaseDelay = 1;

  /// Completes the request inside this call when the asset is cached. An empty path is never completed.
  void Load(std::string_view path, const Shared<AssetRequest>& request, int priority = LoadPriority::Normal,
            const Type* assetType = nullptr);
  /// The same for a request that is only a callback.
  void Load(std::string_view path, AssetRequest::Completion onLoaded, int priority = LoadPriority::Normal,
            const Type* assetType = nullptr);

  /// The cached task, or null.
  Shared<ContentTask> TryGetEntry(std::string_view path) const;
  bool IsCached(std::string_view path) const;

  /// For a task that has lost its last owner.
  void ScheduleRelease(const Shared<ContentTask>& task);
  /// Schedules the release of everything that nobody owns.
  void ReleaseUnused();
  /// Forgets everything. Waiting requests are dropped without their callbacks.
  void Clear();

  // The initial load

  /// Warms up the shaders, loads the tables afresh, then the assets that every screen uses, and reports to
  /// the game root.
  Coroutine StartInitialLoad();
  void PreloadCommonAssets();
  /// The content name of a table in the current language.
  static std::string LocalizeTableName(std::string_view tableName);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class AssetRequest;

  void OnLoaded(const std::string& path, const Shared<ContentTask>& task);
  Routine DelayedReleaseRoutine(Shared<ContentTask> task);
  void Release(const Shared<ContentTask>& task);
  /// Drops the task's cache entry; false when it has none.
  bool Forget(const Shared<ContentTask>& task);

  /// Draws the serial of a new request for the target, which makes the earlier ones stale.
  int Supersede(Object& target);
  /// True, once, for the target's newest serial.
  bool Claim(const Ref<Object>& target, int serial);

  Routine InitialLoadRoutine();
  static Routine WarmUpShadersRoutine();
  static Routine LoadTablesRoutine();

  OrderedMap<std::string, Shared<ContentTask>> cache;
  OrderedMap<std::string, std::vector<Shared<AssetRequest>>> waiting;
  /// The newest superseding request of each target. Serials are never reused.
  std::unordered_map<Ref<Object>, int> targetSerials;
  int lastSerial = 0;
  Shared<AssetPreloadBatch> commonPreloads;
};

}  // namespace game
