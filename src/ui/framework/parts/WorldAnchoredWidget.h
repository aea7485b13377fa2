#pragma once

#include "core/GameBehaviour.h"

namespace engine {
class Canvas;
}

namespace game {

/// Keeps its UI object over an object of the world. It stays where it is once that is gone.
class WorldAnchoredWidget : public GameBehaviour {
 public:
  /// `newCamera` is the one that shows the target, and `newOffset` is in the world.
  void SetTarget(Ref<Transform> newTarget, Ref<Camera> newCamera, Vector3 newOffset = {});
  /// It follows a target that moves by itself; a camera that moves needs this call.
  void Refresh();
  /// Zero outside any canvas.
  Vector3 ComputeCanvasPosition(Vector3 world);

  /// The world position that it was given last.
  Vector3 AnchoredPosition() const { return anchoredPosition; }
  Vector3 Offset() const { return offset; }
  Vector3 LastTargetPosition() const { return lastTargetPosition; }
  void SetLastTargetPosition(Vector3 position) { lastTargetPosition = position; }

 protected:
  void Update() override;

 private:
  Ref<Transform> target;
  Ref<Camera> camera;
  Ref<Canvas> canvas;
  Vector3 offset;
  Vector3 lastTargetPosition;
  Vector3 anchoredPosition;
};

}  // namespace game
