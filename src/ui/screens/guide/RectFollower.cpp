/*
 * Copies the position and size of a target rectangle each frame in LateUpdate, but does the work
 * only when something differs from the last copy. SetTarget forgets that copy to force an update.
 */
#include "ui/screens/guide/RectFollower.h"

#include "base/Describe.h"
#include "core/MessageName.h"

namespace game {

void RectFollower::Describe(TypeBuilder<RectFollower>& type) { type.Base<Behaviour>(); }

void RectFollower::SetTarget(const Component& newTarget) {
  target = newTarget.GetTransform().AsRect();
  // The own rectangle may have been moved since.
  followed = nullptr;
  Sync();
}

void RectFollower::Sync() {
  if (!GetGameObject().ActiveInHierarchy() || !target) return;
  if (followed == target && position == target->Position() && size == target->GetRect().Size()) return;
  followed = target;
  position = target->Position();
  size = target->GetRect().Size();

  Transform& own = GetTransform();
  own.SetPosition(position);
  Vector2 place(own.LocalPosition());
  if (const Ref<RectTransform> rect = own.AsRect()) {
    rect->SetSizeDelta(size);
    // Makes up for differing pivots: with width 100, own pivot 0 and target pivot 0.5, x moves by
    // -50, to the target's left edge.
    place += Vector2::Scale(size, rect->Pivot() - target->Pivot());
  }
  own.SetLocalPosition({place, 0});
  own.Parent()->GetGameObject().SendMessage(MessageName::GuideMaskRefreshMessage);
}

}  // namespace game
