/*
 * Keeps loaded content tasks by path and lets requests for the same path share one content load.
 * `Load` serves a cached asset at once; otherwise the request joins `waiting`, and `OnLoaded`
 * caches the task and completes the requests in order. The game root's load count rises in `Load`
 * and falls when a request completes or `Clear` drops it. A release, at once or delayed, takes the
 * task out of the cache and gives back the load reference taken in `OnLoaded`.
 */
#include "core/assets/AssetLoader.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "content/ContentConfigManager.h"
#include "content/ContentTask.h"
#include "core/assets/AssetPreloadBatch.h"
#include "core/assets/ContentHolder.h"
#include "core/root/GameRoot.h"
#include "util/pools/GameObjectPool.h"

namespace game {
namespace {

GameObjectPool::CachedPrefab ForPool(const Shared<ContentTask>& task) {
  if (!task) return {};
  return {task->Asset().As<GameObject>(), ValuesOnly([task](GameObject& holder) {
            holder.GetOrAddComponent<ContentHolder>().SetTask(task);
          })};
}

}  // namespace

void AssetLoader::Describe(TypeBuilder<AssetLoader>& type) { type.Base<Behaviour>(); }

void AssetLoader::Awake() {
  DontDestroyOnLoad(GetGameObject());
  GameObjectPool::Instance().findCachedPrefab = {
      this, [this](const std::string& path) { return ForPool(TryGetEntry(path)); }};
}

void AssetLoader::OnDestroy() { StopAllCoroutines(); }

void AssetLoader::Load(std::string_view path, AssetRequest::Completion onLoaded, int priority,
                       const Type* assetType) {
  Load(path, MakeShared<AssetRequest>(std::move(onLoaded)), priority, assetType);
}

void AssetLoader::Load(std::string_view path, const Shared<AssetRequest>& request, int priority,
                       const Type* assetType) {
  if (path.empty()) return;
  GameRoot::Instance().BeginAssetLoad();

  if (const Shared<ContentTask> cached = TryGetEntry(path)) {
    if (cached->Asset()) return request->Complete(cached);
    // The entry outlived its asset; it must go, or `OnLoaded` could not add the new task under
    // this path.
    cache.Remove(path);
  }

  // The list first: the content layer may call back at once.
  std::vector<Shared<AssetRequest>>& requests = waiting.GetOrAdd(path);
  requests.push_back(request);
  // Of three requests for one path, the first sees size 1 and starts the load; the others see 2
  // and 3 and only wait, so the first one's priority and type hold for all.
  if (requests.size() > 1) return;

  const std::string name(path);
  ContentConfigManager::Instance()->LoadContent(
      name, {this, [this, name](const Shared<ContentTask>& task) { OnLoaded(name, task); }}, priority,
      assetType);
}

void AssetLoader::OnLoaded(const std::string& path, const Shared<ContentTask>& task) {
  if (!task->Asset()) Log::Error("The asset {} could not be loaded", path);
  if (task != ContentTask::Empty() && cache.TryAdd(path, task)) task->AddLoad();

  // Taken out, so that a callback may ask for the same path again.
  const std::vector<Shared<AssetRequest>> requests = waiting.GetOr(path);
  waiting.Remove(path);
  for (const auto& request : requests) request->Complete(task);
}

Shared<ContentTask> AssetLoader::TryGetEntry(std::string_view path) const { return cache.GetOr(path); }

bool AssetLoader::IsCached(std::string_view path) const { return cache.ContainsKey(path); }

int AssetLoader::Supersede(Object& target) { return targetSerials[target] = ++lastSerial; }

// If two requests for a target draw serials 4 and 5, the map holds 5. Should 4 finish first, it
// fails and leaves the entry; should 5 finish first, it erases the entry, and 4 then finds none.
bool AssetLoader::Claim(const Ref<Object>& target, int serial) {
  const auto newest = targetSerials.find(target);
  if (newest == targetSerials.end() || newest->second != serial) return false;
  targetSerials.erase(newest);
  return true;
}

void AssetLoader::ScheduleRelease(const Shared<ContentTask>& task) {
  if (!task->Asset()) {
    Forget(task);
  } else if (releaseDelay <= 0) {
    Release(task);
  } else if (GetGameObject().ActiveInHierarchy()) {
    task->releaseRoutine.Stop();
    task->releaseRoutine = StartCoroutine(DelayedReleaseRoutine(task));
  }
}

// Takes the task by value, since a reference could dangle once the coroutine is suspended.
Routine AssetLoader::DelayedReleaseRoutine(Shared<ContentTask> task) {
  co_await WaitForSeconds(releaseDelay);
  task->releaseRoutine = nullptr;
  // Owners are counted again after the wait: one that arrived meanwhile keeps the task cached.
  if (task->PruneOwners() == 0) Release(task);
}

bool AssetLoader::Forget(const Shared<ContentTask>& task) {
  // Compares the tasks themselves, because a newer task may be cached under the same name.
  return TryGetEntry(task->Name()) == task && cache.Remove(task->Name());
}

void AssetLoader::Release(const Shared<ContentTask>& task) {
  // Only a cached task has a load reference of the cache's to give back.
  if (Forget(task)) task->ReleaseLoad("AssetLoader");
}

void AssetLoader::ReleaseUnused() {
  const auto isUnused = [](const Shared<ContentTask>& task) {
    return (task->PruneOwners() == 0 && !task->releaseRoutine) || !task->Asset();
  };
  for (const auto& task : Where(cache.Values(), isUnused)) ScheduleRelease(task);
}

void AssetLoader::Clear() {
  // Must come before the cache is cleared: the batch finds its tasks through the cache to take its
  // owner off them.
  if (commonPreloads) std::exchange(commonPreloads, nullptr)->Release();
  cache.Clear();
  targetSerials.clear();

  // Panels wait for the loads in flight to end, so the dropped requests must stop counting.
  for (const auto& [path, requests] : std::exchange(waiting, {})) {
    for (size_t i = 0; i < requests.size(); ++i) GameRoot::Instance().EndAssetLoad();
  }
}

}  // namespace game
