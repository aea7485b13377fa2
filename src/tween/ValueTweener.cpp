/*
 * Runs a transform tween on the component's own object and turns its course into plain events.
 * Each tween call puts the start on the transform, stores the target and hands a table to
 * TweenEngine; Update then reads the position back and raises the change events. The completion
 * message named in the table leads to OnTweenComplete, which reports the stored targets and then
 * destroys the object or just this component. Cancel ends the tween without that report.
 */
#include "tween/ValueTweener.h"

#include <vector>

#include "base/Describe.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using namespace TweenTexts;
using base::Value;

namespace {

// Used both to register the method and to name it in the table; the two must match for the message
// to arrive.
constexpr const char* kCompletionMethod = "OnTweenComplete";

std::string Key(std::string_view text) { return std::string(text); }

}  // namespace

TablePtr ValueTweener::Table(std::string_view key, Value target, std::string_view timingKey, float timing,
                             EaseKind ease) {
  // Keys and values alternate, so each key must stay directly before its value. The last key joins
  // to "oncompletetarget" and names this object as the receiver.
  const std::vector<Value> items{Key(key),
                                 std::move(target),
                                 Key(timingKey),
                                 timing,
                                 Key(TextEase),
                                 std::string(Ease::EaseKindName(ease)),
                                 Key(TextOnComplete),
                                 std::string(kCompletionMethod),
                                 std::string(TextOnComplete) + std::string(TextTarget),
                                 base::Ref<engine::GameObject>(GetGameObject())};
  return TweenEngine::Hash(items);
}

void ValueTweener::Describe(engine::TypeBuilder<ValueTweener>& type) {
  type.Base<engine::Behaviour>()
      .Field("destroyObjectOnComplete", &ValueTweener::destroyObjectOnComplete)
      .Method(kCompletionMethod, &ValueTweener::OnTweenComplete);
}

ValueTweener& ValueTweener::Create() {
  return engine::GameObject::Create("Value Tweener").AddComponent<ValueTweener>();
}

void ValueTweener::TweenX(float start, float target, float duration, EaseKind ease) {
  engine::Transform& transform = GetTransform();
  const engine::Vector3 place = transform.Position();
  transform.SetPosition({start, place.y, place.z});
  targetX = target;
  TweenEngine::TweenPositionTo(GetGameObject(), *Table(TextX, target, TextDuration, duration, ease));
}

void ValueTweener::TweenPosition(engine::Vector3 start, engine::Vector3 target, float duration,
                                 EaseKind ease) {
  // The table carries only the target, so the transform has to stand at the start before the
  // launch.
  GetTransform().SetPosition(start);
  targetVector = target;
  TweenEngine::TweenPositionTo(GetGameObject(), *Table(TextPosition, target, TextDuration, duration, ease));
}

void ValueTweener::TweenPositionAtSpeed(engine::Vector3 start, engine::Vector3 target, float speed,
                                        EaseKind ease) {
  GetTransform().SetPosition(start);
  targetVector = target;
  TweenEngine::TweenPositionTo(GetGameObject(), *Table(TextPosition, target, TextSpeed, speed, ease));
}

void ValueTweener::TweenScale(engine::Vector3 start, engine::Vector3 target, float duration, EaseKind ease) {
  GetTransform().SetLocalScale(start);
  targetVector = target;
  TweenEngine::TweenScaleTo(GetGameObject(), *Table(TextScale, target, TextDuration, duration, ease));
}

void ValueTweener::Cancel() {
  // Only this object's tweens: another tweener's go on.
  TweenEngine::Stop(GetGameObject());
  // Silent from now on, though the object lasts to the end of the frame.
  SetEnabled(false);
  engine::Destroy(&GetGameObject());
}

void ValueTweener::Update() {
  const engine::Vector3 place = GetTransform().Position();
  ValueChanged(place.x);
  PositionChanged(place);
}

void ValueTweener::OnTweenComplete() {
  ValueChanged(targetX);
  PositionChanged(targetVector);
  // Raised before anything is destroyed, so handlers can still use the object. The flag below is
  // read afterwards, so a handler can still change it.
  Completed();
  if (destroyObjectOnComplete) {
    engine::Destroy(&GetGameObject());
  } else {
    engine::Destroy(this);
  }
}

}  // namespace tween
