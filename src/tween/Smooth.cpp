/*
 * Moves an object's colour, sound, scale, rotation, position or facing part of the way toward a
 * goal in one call, with no speed kept between calls. The short overloads pack their arguments
 * into a table for the table versions, which read the present value, find the goal, damp between
 * the two over the frame's delta time and write the result. A position step may run a facing step
 * on its way, and `LateUpdate` runs one for launched tweens with a look target. With a rigid body
 * present, position and rotation steps leave the actual move to the body.
 */
#include <limits>

#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tween/TweenDefaults.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

// The immediate steps: each call moves a property one frame's smoothing toward its target, for callers that
// call them every frame instead of launching a tween.

namespace tween {

using namespace TweenTexts;
using engine::GameObject;
using engine::Vector3;

namespace {

// Passed as the greatest speed, so that only the smoothing time limits a step.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A facing step given only a duration smooths over this share of it.
constexpr float kFacingShare = 0.15f;
// In the order of the numbers that `Axis` takes, since the loops below use one index for both.
constexpr std::string_view kAxisKeys[] = {TextX, TextY, TextZ};

// Gives a reference so that loops can write a component by number. Any number but 0 and 1 means z,
// so callers must stay within 0 to 2.
float& Axis(Vector3& vector, int axis) { return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z; }

// The velocity starts at zero in each call and is dropped afterwards, so a step depends only on
// the values passed and the frame's length. Callers therefore have nothing to store between
// frames.
float Damp(float current, float target, float smoothTime) {
  float velocity = 0;
  return engine::Mathf::SmoothDamp(current, target, velocity, smoothTime, kUnlimited,
                                   engine::Time::DeltaTime());
}

float DampAngle(float current, float target, float smoothTime) {
  float velocity = 0;
  return engine::Mathf::SmoothDampAngle(current, target, velocity, smoothTime, kUnlimited,
                                        engine::Time::DeltaTime());
}

// `damp` chooses plain or angular smoothing for all three components. Passing the name `Damp` here
// picks the float overload, because the parameter's type fits no other.
Vector3 Damp(Vector3 current, Vector3 target, float smoothTime, float (*damp)(float, float, float)) {
  return {damp(current.x, target.x, smoothTime), damp(current.y, target.y, smoothTime),
          damp(current.z, target.z, smoothTime)};
}

// A given duration is scaled down to a smoothing time: with `updateTime` at 0.05, a duration of 2
// gives 0.1. Without one `updateTimeCopy` is used as it stands, so changing `updateTime` alone
// does not affect such calls.
float SmoothTime(const ArgumentTable& table) {
  const TweenDefaults& defaults = TweenDefaults::Defaults();
  return table.Contains(TextDuration) ? table.Get(TextDuration).As<float>() * defaults.updateTime
                                      : defaults.updateTimeCopy;
}

// Null for a value of another type, an empty reference or a rectangle transform. The pointer is
// borrowed from the scene and is meant for use within the step.
const engine::Transform* ExactTransform(const base::Value& value) {
  const auto transform = value.TryAs<base::Ref<engine::Transform>>();
  if (!transform || !*transform || (*transform)->AsRect()) return nullptr;
  return &**transform;
}

// The target under `key`: a transform's value, a vector, or the per-axis keys over `start`.
template <class Pick>
Vector3 TargetFrom(const ArgumentTable& table, std::string_view key, Vector3 start, bool axes, Pick pick) {
  // The key wins over the per-axis keys, even when its value is of no usable type; the result is
  // then `start`.
  if (table.Contains(key)) {
    const base::Value& value = table.Get(key);
    if (const engine::Transform* transform = ExactTransform(value)) return pick(*transform);
    if (value.Is<Vector3>()) return value.As<Vector3>();
    return start;
  }
  if (!axes) return start;
  // Only the axes that have a key change: a start of (1, 2, 3) with 5 under `TextY` gives (1, 5,
  // 3).
  for (int axis = 0; axis < 3; ++axis) {
    if (table.Contains(kAxisKeys[axis])) Axis(start, axis) = table.Get(kAxisKeys[axis]).As<float>();
  }
  return start;
}

}  // namespace

void TweenEngine::SmoothColor(GameObject& target, ArgumentTable& table) {
  // Children are stepped before the object itself, each with the same table, and each call goes on
  // to its own children, so the whole hierarchy below is covered unless the table turns this off.
  if (table.GetOr<bool>(TextIncludeChildren, true)) {
    for (const auto& child : target.GetTransform().Children()) SmoothColor(child->GetGameObject(), table);
  }
  table.Normalised();
  const float time = SmoothTime(table);
  const auto renderer = target.GetComponent<engine::Renderer>();
  const auto light = target.GetComponent<engine::Light>();
  engine::Color current;
  // A renderer is preferred to a light, here and in the write below. An object with neither gets
  // no write, though its children have been stepped.
  if (renderer) {
    current = renderer->GetMaterial().GetColor();
  } else if (light) {
    current = light->color;
  }
  engine::Color goal = current;
  // A whole colour replaces all four channels. Otherwise a channel without a key has its present
  // value as its goal and so stays where it is.
  if (table.Contains(TextColor)) {
    goal = table.Get(TextColor).As<engine::Color>();
  } else {
    goal.r = table.GetOr<float>(TextRed, goal.r);
    goal.g = table.GetOr<float>(TextGreen, goal.g);
    goal.b = table.GetOr<float>(TextBlue, goal.b);
    goal.a = table.GetOr<float>(TextAlphaChannel, goal.a);
  }
  const engine::Color result{Damp(current.r, goal.r, time), Damp(current.g, goal.g, time),
                             Damp(current.b, goal.b, time), Damp(current.a, goal.a, time)};
  if (renderer) {
    renderer->GetMaterial().SetColor(result);
  } else if (light) {
    light->color = result;
  }
}

void TweenEngine::SmoothColor(GameObject& target, engine::Color color, float duration) {
  ArgumentTable table = ShortTable(TextColor, color, duration);
  SmoothColor(target, table);
}

void TweenEngine::SmoothAlpha(GameObject& target, ArgumentTable& table) {
  // Checked first, so that a table without an alpha is left as it was.
  if (!table.Contains(TextAlpha)) {
    base::Log::Error("An alpha step on {} needs an alpha", target.Path());
    return;
  }
  // The alpha is copied to the key that `SmoothColor` reads for its fourth channel; red, green and
  // blue then keep their values unless the table sets them too.
  table.Set(TextAlphaChannel, table.Get(TextAlpha));
  SmoothColor(target, table);
}

void TweenEngine::SmoothAlpha(GameObject& target, float alpha, float duration) {
  ArgumentTable table = ShortTable(TextAlpha, alpha, duration);
  SmoothAlpha(target, table);
}

void TweenEngine::SmoothAudio(GameObject& target, ArgumentTable& table) {
  table.Normalised();
  const float time = SmoothTime(table);
  // A source named in the table comes before the object's own. Volume and pitch without a key take
  // their present values as goals.
  auto source = table.GetOr<base::Ref<engine::AudioSource>>(TextAudioSource, nullptr);
  if (!source) source = target.GetComponent<engine::AudioSource>();
  if (!source) {
    base::Log::Error("An audio step on {} needs an audio source", target.Path());
    return;
  }
  const float volume = table.GetOr<float>(TextVolume, source->Volume());
  const float pitch = table.GetOr<float>(TextPitch, source->Pitch());
  source->SetVolume(DampAngle(source->Volume(), volume, time));
  source->SetPitch(DampAngle(source->Pitch(), pitch, time));
}

void TweenEngine::SmoothAudio(GameObject& target, float volume, float pitch, float duration) {
  ArgumentTable table = ShortTable(TextVolume, volume, duration);
  table.Set(TextPitch, pitch);
  SmoothAudio(target, table);
}

void TweenEngine::SmoothScale(GameObject& target, ArgumentTable& table) {
  table.Normalised();
  engine::Transform& transform = target.GetTransform();
  const Vector3 current = transform.LocalScale();
  // Starting from the present scale means that axes the table does not mention are left alone.
  const Vector3 goal =
      TargetFrom(table, TextScale, current, true, [](const engine::Transform& t) { return t.LocalScale(); });
  transform.SetLocalScale(Damp(current, goal, SmoothTime(table), Damp));
}

void TweenEngine::SmoothScale(GameObject& target, Vector3 scale, float duration) {
  ArgumentTable table = ShortTable(TextScale, scale, duration);
  SmoothScale(target, table);
}

void TweenEngine::SmoothRotation(GameObject& target, ArgumentTable& table) {
  table.Normalised();
  engine::Transform& transform = target.GetTransform();
  // World angles, whatever space the step works in, because they are what is put back before a
  // body takes over.
  const Vector3 before = transform.EulerAngles();
  const float time = SmoothTime(table);
  const bool local = table.GetOr<bool>(TextLocal, TweenDefaults::Defaults().useLocal);
  const Vector3 current = local ? transform.LocalEulerAngles() : transform.EulerAngles();
  // Without a rotation key the goal is zero on all axes; the per-axis keys are not read here.
  const Vector3 goal = TargetFrom(table, TextRotation, Vector3(), false,
                                  [](const engine::Transform& t) { return t.EulerAngles(); });
  const Vector3 result = Damp(current, goal, time, DampAngle);
  local ? transform.SetLocalEulerAngles(result) : transform.SetEulerAngles(result);
  // Writing the result and reading it back turns local angles into world ones. The transform then
  // returns to where it was, so that the turn is made by the body and not twice.
  if (const auto body = target.GetComponent<engine::Rigidbody>()) {
    const Vector3 after = transform.EulerAngles();
    transform.SetEulerAngles(before);
    body->MoveRotation(engine::Quaternion::Euler(after));
  }
}

void TweenEngine::SmoothRotation(GameObject& target, Vector3 angles, float duration) {
  ArgumentTable table = ShortTable(TextRotation, angles, duration);
  SmoothRotation(target, table);
}

void TweenEngine::SmoothPosition(GameObject& target, ArgumentTable& table) {
  table.Normalised();
  engine::Transform& transform = target.GetTransform();
  const Vector3 before = transform.Position();
  const float time = SmoothTime(table);
  const bool local = table.GetOr<bool>(TextLocal, TweenDefaults::Defaults().useLocal);
  const Vector3 current = local ? transform.LocalPosition() : transform.Position();
  const Vector3 goal =
      TargetFrom(table, TextPosition, current, true, [](const engine::Transform& t) { return t.Position(); });
  const Vector3 result = Damp(current, goal, time, Damp);
  // The point about to be reached becomes the look target, replacing one given by the caller, and
  // stays in the table after the call.
  if (table.GetOr<bool>(TextOrientToPath, false)) table.Set(TextLookTarget, result);
  // Must come before the position is written: once the object stood on the result, there would be
  // no direction left in which to look at it.
  if (table.Contains(TextLookTarget)) SmoothFacing(target, table);
  local ? transform.SetLocalPosition(result) : transform.SetPosition(result);
  // As with rotation, the world position is read back after the write, the transform is put back
  // and the body makes the move.
  if (const auto body = target.GetComponent<engine::Rigidbody>()) {
    const Vector3 after = transform.Position();
    transform.SetPosition(before);
    body->MovePosition(after);
  }
}

void TweenEngine::SmoothPosition(GameObject& target, Vector3 position, float duration) {
  ArgumentTable table = ShortTable(TextPosition, position, duration);
  SmoothPosition(target, table);
}

void TweenEngine::SmoothFacing(GameObject& target, ArgumentTable& table) {
  const TweenDefaults& defaults = TweenDefaults::Defaults();
  // A look time comes first, then a share of the duration, then the plain default. With
  // `updateTime` at 0.05, a look time of 2 gives 0.1, while a duration of 2 gives 2 * 0.15 * 0.05
  // = 0.015.
  float time = defaults.updateTimeCopy;
  if (table.Contains(TextLookTime)) {
    time = table.Get(TextLookTime).As<float>() * defaults.updateTime;
  } else if (table.Contains(TextDuration)) {
    time = table.Get(TextDuration).As<float>() * kFacingShare * defaults.updateTime;
  }
  engine::Transform& transform = target.GetTransform();
  const Vector3 start = transform.EulerAngles();
  if (!table.Contains(TextLookTarget)) {
    base::Log::Error("A facing step on {} needs a look target", target.Path());
    return;
  }
  const Vector3 up = table.GetOr<Vector3>(TextUp, defaults.up);
  const base::Value& toward = table.Get(TextLookTarget);
  // The object is turned fully toward the target just to read the angles that this gives, then put
  // back and turned by one smoothed step. A target of any other type leaves the goal equal to the
  // start.
  if (const engine::Transform* other = ExactTransform(toward)) {
    transform.LookAt(other->Position(), up);
  } else if (toward.Is<Vector3>()) {
    transform.LookAt(toward.As<Vector3>(), up);
  }
  const Vector3 goal = transform.EulerAngles();
  transform.SetEulerAngles(start);
  transform.SetEulerAngles(Damp(start, goal, time, DampAngle));
  if (!table.Contains(TextAxis)) return;
  const auto axis = table.Get(TextAxis).As<std::string>();
  Vector3 kept = transform.EulerAngles();
  // A copy that can be changed, because `Axis` takes no constant vector.
  Vector3 unturned = start;
  // Only the named axis keeps its new angle. With `TextY`, a start of (10, 20, 30) and a step to
  // (12, 25, 31) end as (10, 25, 30). A name that matches no axis key limits nothing.
  for (int turned = 0; turned < 3; ++turned) {
    if (axis != kAxisKeys[turned]) continue;
    for (int other = 0; other < 3; ++other) {
      if (other != turned) Axis(kept, other) = Axis(unturned, other);
    }
  }
  transform.SetEulerAngles(kept);
}

void TweenEngine::SmoothFacing(GameObject& target, Vector3 point, float duration) {
  ArgumentTable table = ShortTable(TextLookTarget, point, duration);
  SmoothFacing(target, table);
}

void TweenEngine::LateUpdate() {
  // `arguments` is tested before `Facts`, which reads through it. `running` is false during a
  // delay and between passes, so no turning happens then.
  if (!running || ended || !arguments || !Facts().lookTarget) return;
  // These kinds change the position and leave the bearing to this step; their own moves go through
  // `GuardRotation` where they work by offsets.
  if (kindName == TextMove || kindName == TextShake || kindName == TextPunch)
    SmoothFacing(GetGameObject(), *arguments);
}

}  // namespace tween
