#pragma once

#include <typeinfo>

#include "core/EventArgs.h"
#include "core/Game.h"

namespace game {

/// One wish for an asset, handed to `AssetLoader::Load`.
class AssetRequest : public SharedObject {
 public:
  /// Runs also when there is no such asset.
  using Completion = Callback<AssetRequest&>;

  AssetRequest() = default;
  explicit AssetRequest(Completion callback, Ref<Object> target = {}, LoadedHandler loadedHandler = {},
                        bool supersede = false) {
    Init(std::move(callback), target, std::move(loadedHandler), supersede);
  }

  /// `target` is the object that the asset is meant for. With `supersede`, only the newest such request for
  /// the target calls back, whichever load ends first.
  void Init(Completion callback, Ref<Object> target, LoadedHandler loadedHandler, bool supersede);

  /// Null until the request is complete; `ContentTask::Empty` for an unknown name. To keep the asset, become
  /// one of the task's owners.
  const Shared<ContentTask>& GetTask() const { return task; }

  /// Null when the load failed or gave something else.
  template <class T = Object>
  Ref<T> GetAsset() const {
    return LoadedObject().As<T>();
  }

  /// Null unless the target's class is exactly `T`. A target that has died gives a dead reference.
  template <class T>
  Ref<T> TryGetTarget() const {
    return targetClass && *targetClass == typeid(T) ? Ref<T>::FromHandle(target) : Ref<T>();
  }

  void AddLoadedHandler(LoadedHandler handler) { loadedHandlers.Add(std::move(handler)); }
  void RemoveLoadedHandler(const LoadedHandler& handler) { loadedHandlers.Remove(handler); }
  /// Hands the result to the loaded handlers, if it lives.
  void NotifyLoaded(Ref<GameObject> instance) const;

  /// For the loader, once. A failure of the callback is logged and goes no further.
  void Complete(Shared<ContentTask> loadedTask);
  /// Whether the request may call back: false when a newer one has superseded it.
  bool ClaimTarget();

 private:
  Ref<Object> LoadedObject() const;

  Completion callback;
  Ref<Object> target;
  const std::type_info* targetClass = nullptr;
  int serial = 0;  ///< 0 unless it supersedes.
  Shared<ContentTask> task;
  Event<GameObject&> loadedHandlers;
};

}  // namespace game
