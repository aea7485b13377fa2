#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/ContentDescriptor.h"
#include "core/Game.h"

namespace game {

class LoadRequest;

using TaskCallback = Callback<const Shared<ContentTask>&>;

/// One loaded piece of content. It has two counters that know nothing of each other: its owners keep it in
/// the `AssetLoader`'s cache, and its loads keep it in the `ContentTaskManager`.
class ContentTask : public SharedObject {
 public:
  /// The task for the descriptor's kind, not yet loaded. Null, after an error line, for a kind without one.
  static Shared<ContentTask> Create(const ContentDescriptor& descriptor);
  /// Stands for no content: an unknown name, a failed download, a wait that timed out.
  static const Shared<ContentTask>& Empty();
  static bool IsNullOrEmpty(const Shared<ContentTask>& task) { return !task || task == Empty(); }
  /// Where the content lies on this device. Throws for a name that leads out of its folder.
  static std::string GetCachePath(const ContentDescriptor& descriptor);

  /// Whether a task is unloaded as soon as its last load is given back. Off unless it is set.
  static bool AutoUnload();
  static void SetAutoUnload(bool on);

  /// Null until it is loaded, after a failure, and after `Unload`.
  const Ref<Object>& Asset() const { return asset; }
  /// The content name.
  const std::string& Name() const { return name; }
  /// The descriptor's combined path.
  const std::string& Key() const { return key; }
  /// Empty while the task is sound.
  const std::string& GetError() const { return error; }
  /// Stores the text and logs it.
  void SetError(std::string text);

  /// Calls off a pending release. An owner that is added twice must be removed twice.
  void AddOwner(const Ref<Tracked>& owner);
  /// When no owner is left, the asset loader lets go of the task after its delay.
  void RemoveOwner(const Ref<Tracked>& owner);
  /// Drops the owners that are gone, and counts the rest.
  int PruneOwners();

  int LoadCount() const { return loadCount; }
  void AddLoad(int count = 1) { loadCount += count; }
  /// `reason` tells a reader of the call who gives the load back.
  void ReleaseLoad(std::string_view reason = {});
  /// Gives the load back in the task manager's next update.
  static void DeferReleaseLoad(const Shared<ContentTask>& task, std::string reason);

  void AddCallback(TaskCallback callback) { callbacks.push_back(std::move(callback)); }
  void RemoveCallback(const TaskCallback& callback);

  /// Loads what the request describes and reports the progress to it. Leaves an asset or an error.
  virtual Routine LoadRoutine(Shared<LoadRequest> request) = 0;
  virtual void LoadNow(const ContentDescriptor& descriptor) = 0;
  virtual void Unload();

  std::string ToString() const override;

  /// Raised by `Unload`, while the asset is still there.
  Event<> unloaded;
  /// The asset loader's pending release.
  Coroutine releaseRoutine;

 protected:
  Ref<Object> asset;

 private:
  friend class ContentTaskManager;

  int loadCount = 1;
  std::string key;
  std::string name;
  std::string error;
  std::vector<TaskCallback> callbacks;
  std::vector<Ref<Tracked>> owners;
};

/// Holds one load of a task, from `Attach` to `Release`.
class ContentHandle {
 public:
  void Attach(Shared<ContentTask> newTask);
  void Release();
  const Shared<ContentTask>& GetTask() const { return task; }

 private:
  Shared<ContentTask> task;
};

}  // namespace game
