/*
 * Carries a callback and its target until the loader hands over the task. A superseding request
 * draws a serial in `Init`, so the loader and the target must exist by then, and calls back only
 * if that serial is still the newest.
 */
#include "core/assets/AssetRequest.h"

#include "content/ContentTask.h"
#include "core/assets/AssetLoader.h"
#include "core/root/GameRoot.h"

namespace game {

void AssetRequest::Init(Completion newCallback, Ref<Object> newTarget, LoadedHandler loadedHandler,
                        bool supersede) {
  callback = std::move(newCallback);
  target = newTarget;
  const Object* object = target.Get();
  targetClass = object ? &typeid(*object) : nullptr;
  AddLoadedHandler(std::move(loadedHandler));
  serial = supersede ? GameRoot::Instance().GetAssetLoader()->Supersede(*target) : 0;
}

void AssetRequest::Complete(Shared<ContentTask> loadedTask) {
  task = std::move(loadedTask);
  if (task != ContentTask::Empty() && !task->Asset())
    Log::Error("{} was loaded without its asset", task->Key());
  try {
    if (ClaimTarget()) callback(*this);
  } catch (...) {
    Log::CurrentException("The callback of " + task->Name());
  }
  // Reached also when the callback threw or was superseded, so that the load counted in `Load` is
  // always taken off again.
  GameRoot::Instance().EndAssetLoad();
}

bool AssetRequest::ClaimTarget() {
  return serial == 0 || GameRoot::Instance().GetAssetLoader()->Claim(target, serial);
}

void AssetRequest::NotifyLoaded(Ref<GameObject> instance) const {
  if (instance) loadedHandlers.Invoke(*instance);
}

Ref<Object> AssetRequest::LoadedObject() const { return task ? task->Asset() : nullptr; }

}  // namespace game
