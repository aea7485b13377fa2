#include "tween/ValueKinds.h"

#include <cmath>

#include "base/Log.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using namespace TweenTexts;

const char* ColorPropertyName(ColorProperty property) {
  return property == ColorProperty::Color ? "color" : "";
}

void TweenEngine::UseSpeed(float distance) {
  if (!arguments->Contains(TextSpeed)) return;
  const float speed = arguments->Get(TextSpeed).As<float>();
  if (!(speed > 0) || !std::isfinite(speed)) return Refuse(fmt::format("its speed {} is not above 0", speed));
  duration = std::fabs(distance) / speed;
}

void TweenEngine::PrepareValueFloat() {
  floats = {arguments->Get(TextFrom).As<float>(), arguments->Get(TextTo).As<float>(), 0.0f};
  UseSpeed(floats[0] - floats[1]);
}

void TweenEngine::PrepareValueVector2() {
  vector2s = {
      arguments->Get(TextFrom).As<engine::Vector2>(), arguments->Get(TextTo).As<engine::Vector2>(), {}};
  UseSpeed(engine::Vector2::Distance(vector2s[0], vector2s[1]));
}

void TweenEngine::PrepareValueVector3() {
  vectors = {
      arguments->Get(TextFrom).As<engine::Vector3>(), arguments->Get(TextTo).As<engine::Vector3>(), {}};
  UseSpeed(engine::Vector3::Distance(vectors[0], vectors[1]));
}

void TweenEngine::PrepareValueColor() {
  colors = {{arguments->Get(TextFrom).As<engine::Color>(), arguments->Get(TextTo).As<engine::Color>(), {}}};
}

void TweenEngine::PrepareValueRect() {
  rects = {arguments->Get(TextFrom).As<engine::Rect>(), arguments->Get(TextTo).As<engine::Rect>(), {}};
}

void TweenEngine::ApplyValueFloat() {
  floats[2] = Eased(floats[0], floats[1]);
  arguments->Set(TextOnUpdateParams, progress == 1 ? floats[1] : floats[2]);
}

void TweenEngine::ApplyValueVector2() {
  vector2s[2] = {Eased(vector2s[0].x, vector2s[1].x), Eased(vector2s[0].y, vector2s[1].y)};
  arguments->Set(TextOnUpdateParams, progress == 1 ? vector2s[1] : vector2s[2]);
}

void TweenEngine::ApplyValueVector3() {
  const engine::Vector3 &from = vectors[0], &to = vectors[1];
  vectors[2] = {Eased(from.x, to.x), Eased(from.y, to.y), Eased(from.z, to.z)};
  arguments->Set(TextOnUpdateParams, progress == 1 ? vectors[1] : vectors[2]);
}

void TweenEngine::ApplyValueColor() {
  auto& [from, to, current] = colors[0];
  current = {Eased(from.r, to.r), Eased(from.g, to.g), Eased(from.b, to.b), Eased(from.a, to.a)};
  arguments->Set(TextOnUpdateParams, progress == 1 ? to : current);
}

void TweenEngine::ApplyValueRect() {
  const engine::Rect &from = rects[0], &to = rects[1];
  rects[2] = {Eased(from.x, to.x), Eased(from.y, to.y), Eased(from.width, to.width),
              Eased(from.height, to.height)};
  arguments->Set(TextOnUpdateParams, progress == 1 ? rects[1] : rects[2]);
}

}  // namespace tween
