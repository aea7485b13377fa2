/*
 * Turns a content descriptor into the task that can load it, and keeps count of who still needs
 * the result. `Create` picks the class by the descriptor's kind and gives the task its name and
 * key; the loading itself is left to the subclass. From then on loads and owners are counted
 * apart: the last load given back can unload the task through the `ContentTaskManager`, while the
 * last owner to go has the `AssetLoader` schedule a release. The empty task and the auto-unload
 * switch are state that the tasks share.
 */
#include "content/ContentTask.h"

#include <utility>

#include "base/Collections.h"
#include "base/Files.h"
#include "content/ContentTaskManager.h"
#include "content/ContentTasks.h"
#include "content/ContentText.h"
#include "content/bundles/BundleContentTask.h"
#include "content/downloads/DownloadQueue.h"
#include "core/LogChannels.h"
#include "core/assets/AssetLoader.h"
#include "core/root/GameRoot.h"
#include "engine/application/Application.h"

namespace game {
namespace {

// `IsNullOrEmpty` compares by identity, so this one empty task has to serve every caller; another
// `EmptyContentTask` would not count as empty.
struct TaskState {
  Shared<ContentTask> empty = MakeShared<EmptyContentTask>();
  bool autoUnload = false;
};

Shared<ContentTask> MakeTaskFor(const ContentDescriptor& descriptor) {
  switch (descriptor.kind) {
    case ContentKind::Unresolved:
    case ContentKind::RemoteFile: return MakeShared<FileContentTask>(descriptor.path);
    case ContentKind::BundleAsset:
      return MakeShared<BundleContentTask>(descriptor.file, descriptor.path, false);
    case ContentKind::Resource: return MakeShared<ResourceTask>(descriptor.path);
    case ContentKind::LocalFile: return MakeShared<LocalFileTask>(descriptor.file);
    default: return nullptr;
  }
}

/// What follows the scheme and the host, which a file address has empty.
std::string_view PathPartOf(std::string_view address) {
  const std::string_view mark = ContentText::SchemeMark;
  if (const size_t at = address.find(mark); at != address.npos) address.remove_prefix(at + mark.size());
  return address.substr(address.find('/') + 1);
}

}  // namespace

Shared<ContentTask> ContentTask::Create(const ContentDescriptor& descriptor) {
  const Shared<ContentTask> task = MakeTaskFor(descriptor);
  if (!task) {
    LogChannels::ContentConfig().LogFormat(LogType::Error, "No task can load {}", descriptor.GetSource());
    return nullptr;
  }
  task->name = descriptor.kind == ContentKind::BundleAsset ? descriptor.path : descriptor.GetName();
  // The manager files requests and loaded tasks under this same path, and its `Unload` finds the
  // entry again by it.
  task->key = descriptor.GetCombinedPath();
  return task;
}

const Shared<ContentTask>& ContentTask::Empty() { return WorldState<TaskState>().empty; }
bool ContentTask::AutoUnload() { return WorldState<TaskState>().autoUnload; }
void ContentTask::SetAutoUnload(bool on) { WorldState<TaskState>().autoUnload = on; }

std::string ContentTask::GetCachePath(const ContentDescriptor& descriptor) {
  switch (descriptor.kind) {
    case ContentKind::Resource: return descriptor.GetRelativePath();
    // The engine's cache has the bundle; this only names it.
    case ContentKind::BundleAsset: return descriptor.GetSource();
    case ContentKind::LocalFile: {
      // Base and file are joined before the check, since either of them could hold the steps that
      // lead out of the folder.
      const std::filesystem::path relative = std::filesystem::path(descriptor.baseText) / descriptor.file;
      return PathInside(DownloadQueue::Instance()->PersistentFolder(), relative.string()).string();
    }
    default:
      return PathInside(Application::TemporaryCachePath(), PathPartOf(descriptor.GetSource())).string();
  }
}

void ContentTask::SetError(std::string text) {
  error = std::move(text);
  LogChannels::ContentConfig().LogError({}, error);
}

void ContentTask::AddOwner(const Ref<Tracked>& owner) {
  owners.push_back(owner);
  std::exchange(releaseRoutine, nullptr).Stop();
}

void ContentTask::RemoveOwner(const Ref<Tracked>& owner) {
  Remove(owners, owner);
  // An owner that has died without being removed still counts here, until `PruneOwners` drops it.
  if (!owners.empty()) return;
  if (const Ref<AssetLoader> loader = GameRoot::Instance().GetAssetLoader()) {
    loader->ScheduleRelease(SharedFrom(*this));
  }
}

int ContentTask::PruneOwners() {
  std::erase_if(owners, [](const Ref<Tracked>& owner) { return !owner; });
  return Count(owners);
}

// A task is created with one load, so each `AddLoad` and that first load need one release apiece.
// At 0 with `AutoUnload` off, the task stays loaded until the manager's `UnloadUnused`.
void ContentTask::ReleaseLoad(std::string_view reason) {
  if (loadCount < 1) {
    LogChannels::ContentConfig().LogFormat(LogType::Error, "Released once too often: {} ({})", key, reason);
    return;
  }
  --loadCount;
  if (loadCount == 0 && AutoUnload() && ContentTaskManager::HasInstance()) {
    // The shared pointer keeps the task alive through the call, which may take it out of the
    // manager's map.
    ContentTaskManager::Instance()->Unload(SharedFrom(*this));
  }
}

void ContentTask::DeferReleaseLoad(const Shared<ContentTask>& task, std::string reason) {
  if (const auto manager = ContentTaskManager::Instance()) manager->QueueRelease(task, std::move(reason));
}

void ContentTask::RemoveCallback(const TaskCallback& callback) { Remove(callbacks, callback); }

// Leaves the load count, the owners and the error as they are.
void ContentTask::Unload() {
  unloaded();
  asset = nullptr;
}

std::string ContentTask::ToString() const {
  const auto ownerOf = [](const TaskCallback& callback) {
    const Tracked* owner = callback.GetOwner().Target();
    return owner ? owner->ToString() : "a function";
  };
  return fmt::format("Task of {} for [{}]", asset ? asset->ToString() : "nothing",
                     Join(", ", Select(callbacks, ownerOf)));
}

// The task must not be null. Only `Release` gives a load back, so call it before attaching another
// task.
void ContentHandle::Attach(Shared<ContentTask> newTask) {
  newTask->AddLoad();
  task = std::move(newTask);
}

void ContentHandle::Release() {
  // The handle is emptied before the load is given back, so a second `Release` does nothing.
  if (task) std::exchange(task, nullptr)->ReleaseLoad("ContentHandle");
}

}  // namespace game
