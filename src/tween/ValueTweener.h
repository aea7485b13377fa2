#pragma once

#include "base/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "tween/ArgumentTable.h"
#include "tween/Ease.h"

namespace tween {

// Tweens its own object once and reports to plain callbacks: the object's x and position every frame, then
// the target once, then `Completed`, after which it destroys its object (or only itself).
class ValueTweener : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ValueTweener>& type);

  // A new object that carries one.
  static ValueTweener& Create();

  // Moves along x only, from `start` to `target`.
  void TweenX(float start, float target, float duration, EaseKind ease);
  void TweenPosition(engine::Vector3 start, engine::Vector3 target, float duration, EaseKind ease);
  // The duration follows from the distance at `speed` units a second.
  void TweenPositionAtSpeed(engine::Vector3 start, engine::Vector3 target, float speed, EaseKind ease);
  void TweenScale(engine::Vector3 start, engine::Vector3 target, float duration, EaseKind ease);
  // Stops this object's tweens and destroys it, raising nothing.
  void Cancel();

  base::Event<> Completed;
  base::Event<float> ValueChanged;
  base::Event<engine::Vector3> PositionChanged;
  bool destroyObjectOnComplete = true;
  float targetX = 0;
  engine::Vector3 targetVector;

 private:
  // The settings of one tween toward `target`, which report their completion to this tweener.
  TablePtr Table(std::string_view key, base::Value target, std::string_view timingKey, float timing,
                 EaseKind ease);
  void Update() override;
  // Sent by the tween when it completes.
  void OnTweenComplete();
};

}  // namespace tween
