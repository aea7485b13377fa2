#pragma once

#include <string>

#include "core/Game.h"
#include "util/pools/GameObjectPool.h"

namespace game {

/// Owns the content that its object shows, so that the loader keeps it cached meanwhile. The sprite and
/// prefab loaders add it.
class ContentHolder : public Behaviour, public PoolListener {
 public:
  static void Describe(TypeBuilder<ContentHolder>& type);

  Shared<ContentTask> shownTask;
  Shared<ContentTask> heldTask;  ///< Loaded, but not shown yet.
  Callback<const Shared<ContentTask>&> onTaskChanged;
  std::string expectedName;       ///< The sprite asked for last.
  std::string pendingReloadName;  ///< The sprite to load again when the object comes out of its pool.

  /// Owns this task in place of the one shown so far. Null shows the held sprite, if there is one.
  void SetTask(Shared<ContentTask> task);
  void HoldTask(Shared<ContentTask> task);
  void Release();
  /// Lets go of the image's sprite until the object is enabled again.
  void ReleaseForPool() override;
  void Reload();

 protected:
  void OnEnable() override { Reload(); }
  void OnDestroy() override { Release(); }
};

}  // namespace game
