#pragma once

#include "core/Game.h"

namespace game {

/// Keeps its rectangle on top of another one, and sends `MessageName::GuideMaskRefreshMessage` to its parent
/// after every change.
class RectFollower : public Behaviour {
 public:
  static void Describe(TypeBuilder<RectFollower>& type);

  void SetTarget(const Component& newTarget);
  void Sync();

 protected:
  void LateUpdate() override { Sync(); }

 private:
  Ref<RectTransform> target;
  // As they were at the last change.
  Ref<RectTransform> followed;
  Vector3 position;
  Vector2 size;
};

}  // namespace game
