/*
 * Makes a component an owner of the tasks it shows or holds, and takes it off again when they are
 * replaced or released. `HoldTask` keeps a loaded task aside until `SetTask` with null shows it.
 * Pooling remembers the sprite's name, and `Reload` asks for it again on enabling.
 */
#include "core/assets/ContentHolder.h"

#include <utility>

#include "base/Describe.h"
#include "content/ContentTask.h"
#include "core/root/GameRoot.h"
#include "core/ui/UiUtil.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

void ContentHolder::Describe(TypeBuilder<ContentHolder>& type) { type.Base<Behaviour>(); }

void ContentHolder::SetTask(Shared<ContentTask> task) {
  if (!task) {
    if (!heldTask) return;
    task = heldTask;
    if (const Ref<Image> image = GetComponent<Image>(); image && task->Asset()) {
      image->SetSprite(task->Asset().As<Sprite>());
    }
  }

  if (task != shownTask) {
    if (shownTask) shownTask->RemoveOwner(this);
    shownTask = task;
    task->AddOwner(this);
    onTaskChanged(task);
  }
  // Also when it is the one now shown: showing it has made the holder an owner a second time.
  if (heldTask) std::exchange(heldTask, nullptr)->RemoveOwner(this);
}

void ContentHolder::HoldTask(Shared<ContentTask> task) {
  task->AddOwner(this);
  // The new ownership is added first, so holding the same task again never leaves it without this
  // owner.
  if (const Shared<ContentTask> earlier = std::exchange(heldTask, std::move(task)))
    earlier->RemoveOwner(this);
}

void ContentHolder::Release() {
  const Shared<ContentTask> task = std::exchange(shownTask, nullptr);
  const GameRoot& root = GameRoot::Instance();
  const bool loaderRuns =
      root.GetAssetLoader() && root.GetRootObject() && root.GetRootObject()->ActiveInHierarchy();
  if (task && task != ContentTask::Empty() && loaderRuns) task->RemoveOwner(this);
}

void ContentHolder::ReleaseForPool() {
  const Ref<Image> image = GetComponent<Image>();
  if (!image || !shownTask) return;
  // An asset that is no sprite stays owned, since `Reload` can only bring back sprites.
  if (shownTask->Asset() && !shownTask->Asset().As<Sprite>()) return;

  // Read before `Release`, which empties `shownTask`.
  pendingReloadName = shownTask->Name();
  image->SetSprite(nullptr);
  Release();
}

void ContentHolder::Reload() {
  if (!pendingReloadName.empty())
    UiUtil::LoadSpriteInto(GetComponent<Image>(), std::exchange(pendingReloadName, {}));
}

}  // namespace game
