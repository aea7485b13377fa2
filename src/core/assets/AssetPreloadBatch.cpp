#include "core/assets/AssetPreloadBatch.h"

#include <utility>

#include "base/Collections.h"
#include "content/ContentTask.h"
#include "core/assets/AssetLoader.h"
#include "core/root/GameRoot.h"

namespace game {

void AssetPreloadBatch::Add(std::string_view path) {
  if (!path.empty() && paths.Add(path)) pending.Add(path);
}

void AssetPreloadBatch::Start(Callback<> onLoaded) {
  callback = std::move(onLoaded);
  if (pending.empty()) return CallBackIfDone();

  const Shared<AssetPreloadBatch> self = SharedFrom(*this);
  for (const std::string& path : ToVector(pending)) {
    // The request keeps the batch, so that a caller who only wants the callback need not.
    GameRoot::Instance().GetAssetLoader()->Load(
        path, ValuesOnly([self, path](AssetRequest& request) { self->OnItemLoaded(path, request); }));
  }
}

void AssetPreloadBatch::OnItemLoaded(const std::string& path, const AssetRequest& request) {
  if (!pending.Remove(path)) return;
  // After `Release` nobody would ever take this owner off again.
  if (paths.Contains(path) && request.GetAsset()) request.GetTask()->AddOwner(owner);
  CallBackIfDone();
}

void AssetPreloadBatch::CallBackIfDone() {
  if (pending.empty()) std::exchange(callback, nullptr)();
}

void AssetPreloadBatch::Release() {
  for (const std::string& path : std::exchange(paths, {})) {
    if (const Shared<ContentTask> task = GetTask(path)) task->RemoveOwner(owner);
  }
}

std::vector<std::string> AssetPreloadBatch::GetPaths() const { return ToVector(paths); }

void AssetPreloadBatch::TakeOver(const std::vector<std::string>& loadedPaths, Ref<Object> previousOwner) {
  for (const std::string& path : loadedPaths) {
    const bool ownedAlready = !paths.Add(path) && !pending.Contains(path);
    const Shared<ContentTask> task = GetTask(path);
    if (!task || previousOwner == owner) continue;
    // The new owner first, so that no release is scheduled in between.
    if (!ownedAlready) task->AddOwner(owner);
    task->RemoveOwner(previousOwner);
  }
}

Shared<ContentTask> AssetPreloadBatch::GetTask(std::string_view path) {
  const Ref<AssetLoader> loader = GameRoot::Instance().GetAssetLoader();
  return loader ? loader->TryGetEntry(path) : nullptr;
}

}  // namespace game
