#include <cmath>

#include "base/Errors.h"
#include "base/Guid.h"
#include "base/Log.h"
#include "base/SeededRandom.h"
#include "base/Type.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using namespace TweenTexts;
using engine::GameObject;

namespace {

struct IdSource {
  base::SeededRandom generator{engine::World::Current().Settings().seed};
};

// Reads every setting that the component reads when it wakes, so that one of the wrong type throws before
// anything is registered.
void CheckSettings(const ArgumentTable& table) {
  for (const auto key : {TextId, TextKind, TextMethod, TextName}) table.GetOr<std::string>(key, "");
  table.GetOr<base::Ref<GameObject>>(TextTarget, nullptr);
  table.GetOr<float>(TextDelay, 0);
  table.GetOr<bool>(TextLocal, false);
  table.GetOr<bool>(TextRealTime, false);
  const float duration = table.GetOr<float>(TextDuration, 0);
  if (!std::isfinite(duration))
    throw base::ArgumentError("A tween's duration must be a finite number of seconds");
}

// The ease that a launch call gives when the caller names none.
void DefaultToLinear(ArgumentTable& table) {
  if (!table.Contains(TextEase)) table.Set(TextEase, EaseKind::Linear);
}

void SetKind(ArgumentTable& table, std::string_view kind, std::string_view method) {
  table.Set(TextKind, std::string(kind));
  table.Set(TextMethod, std::string(method));
}

}  // namespace

std::string TweenEngine::NewTweenId() {
  return base::Guid::NewGuid(engine::WorldState<IdSource>().generator).ToString();
}

void TweenEngine::Launch(GameObject& target, TablePtr table) {
  if (!table) throw base::ArgumentError("A tween needs a table of settings");
  CheckSettings(*table);
  if (!table->Contains(TextId)) table->Set(TextId, NewTweenId());
  if (!table->Contains(TextTarget)) table->Set(TextTarget, base::Ref<GameObject>(target));
  TweenRegistry::Current().tables.push_front(table);
  target.AddComponent<TweenEngine>();
}

void TweenEngine::TweenValue(GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  if (!t->Contains(TextOnUpdate) || !t->Contains(TextFrom) || !t->Contains(TextTo)) {
    base::Log::Error("A value tween needs an update callback, a from value and a to value");
    return;
  }
  const base::Value& from = t->Get(TextFrom);
  std::string_view method;
  if (from.Is<engine::Vector2>()) {
    method = TextVector2;
  } else if (from.Is<engine::Vector3>()) {
    method = TextVector3;
  } else if (from.Is<engine::Rect>()) {
    method = TextRect;
  } else if (from.Is<float>()) {
    method = TextFloat;
  } else if (from.Is<engine::Color>()) {
    method = TextColor;
  } else {
    base::Log::Error("A value tween cannot run over a {}", from.GetType() ? from.GetType()->name : "value");
    return;
  }
  DefaultToLinear(*t);
  SetKind(*t, TextValue, method);
  Launch(target, t);
}

}  // namespace tween
