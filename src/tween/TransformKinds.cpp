/*
 * Supplies the start, end and per-step work of the move, rotate, scale, look, punch and shake
 * tweens. A prepare method runs once, when the tween first begins, and fills `vectors`; the
 * matching apply method then runs on each step and reads `progress`. Slot 0 holds the start, slot
 * 1 the end or the amplitude, and slot 2 the value or offset of this step. Slots 3 and 4 hold the
 * previous step's value or the starting angles, depending on the kind. Moves and turns finish by
 * handing their step to a rigid body if the tween is driven by physics.
 */
#include <cmath>

#include "base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "tween/TweenDefaults.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using namespace TweenTexts;
using engine::Transform;
using engine::Vector3;

namespace {

// Numbers 0, 1 and 2 are x, y and z, in the same order as `kAxisKeys`; the loops rely on the two
// agreeing.
float& Axis(Vector3& vector, int axis) { return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z; }

constexpr std::string_view kAxisKeys[] = {TextX, TextY, TextZ};

// The exact transform named by a key, not a rectangle or another kind of transform.
const Transform* ExactTransform(const base::Value& value) {
  const auto transform = value.TryAs<base::Ref<Transform>>();
  if (!transform || !*transform || (*transform)->AsRect()) return nullptr;
  return &**transform;
}

// The end of a to-kind: a transform's value, a vector as given, or the per-axis keys over the start.
template <class Pick>
Vector3 EndFrom(const ArgumentTable& table, std::string_view key, Vector3 start, Pick pick) {
  // A value under the key that is neither a transform nor a vector gives the start, and the
  // per-axis keys are then not looked at.
  if (table.Contains(key)) {
    const base::Value& value = table.Get(key);
    if (const Transform* transform = ExactTransform(value)) return pick(*transform);
    if (value.Is<Vector3>()) return value.As<Vector3>();
    return start;
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (table.Contains(kAxisKeys[axis])) Axis(start, axis) = table.Get(kAxisKeys[axis]).As<float>();
  }
  return start;
}

// The amount vector, or the per-axis keys over `base` (0 for an offset, the start for an end).
Vector3 Offset(const ArgumentTable& table, Vector3 base) {
  // An amount wins over the per-axis keys. Over a zero base, an axis without a key gets no
  // amplitude and stays still.
  if (table.Contains(TextAmount)) return table.Get(TextAmount).As<Vector3>();
  for (int axis = 0; axis < 3; ++axis) {
    if (table.Contains(kAxisKeys[axis])) Axis(base, axis) = table.Get(kAxisKeys[axis]).As<float>();
  }
  return base;
}

// Each end angle brought within half a turn of its start.
Vector3 Shortest(Vector3 start, Vector3 end) {
  for (int axis = 0; axis < 3; ++axis) {
    // Taken once, before either correction, so that at most one applies. A start of 350 and an end
    // of 10 differ by -340, so the end becomes 370 and the turn is 20 forward. One turn is the
    // most that is added or taken away, which is enough for differences of up to 540.
    const float difference = Axis(end, axis) - Axis(start, axis);
    if (difference < -180) Axis(end, axis) += 360;
    if (difference > 180) Axis(end, axis) -= 360;
  }
  return end;
}

// The curve is only ever given a positive amplitude; a negative one is the mirror image of the
// same swing.
float Punch(float amplitude, float progress) {
  if (amplitude > 0) return Ease::EasePunch(amplitude, progress);
  if (amplitude < 0) return -Ease::EasePunch(-amplitude, progress);
  return 0;
}

}  // namespace

Vector3 TweenEngine::EasedVector(Vector3 start, Vector3 end) const {
  // The same figures as easing each axis, with the curve evaluated once.
  if (easeShare) {
    const float share = easeShare(progress);
    return {Ease::Along(start.x, end.x, share), Ease::Along(start.y, end.y, share),
            Ease::Along(start.z, end.z, share)};
  }
  // Without a share function each axis goes through the ease on its own.
  return {Eased(start.x, end.x), Eased(start.y, end.y), Eased(start.z, end.z)};
}

// Needs slots 0 and 1 in their final form, so the prepare methods call it last. Angles and scales
// are measured like points: from (0, 0, 0) to (30, 40, 0) is 50.
void TweenEngine::UseVectorSpeed() { UseSpeed(Vector3::Distance(vectors[0], vectors[1])); }

// `unit` converts the given figures: 1 takes them as they are, 360 reads them as whole turns. The
// amount vector wins over the per-axis keys, and with neither the end stays at the start.
void TweenEngine::AddOffset(Vector3& end, float unit) const {
  if (arguments->Contains(TextAmount)) {
    end += arguments->Get(TextAmount).As<Vector3>() * unit;
    return;
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (arguments->Contains(kAxisKeys[axis]))
      Axis(end, axis) += arguments->Get(kAxisKeys[axis]).As<float>() * unit;
  }
}

void TweenEngine::OrientTowardEnd() {
  // Turns the tween's end into its look target, replacing a given one. `LateUpdate` does the
  // turning, so slot 1 must be set before this call.
  if (arguments->GetOr<bool>(TextOrientToPath, false)) arguments->Set(TextLookTarget, vectors[1]);
}

void TweenEngine::HandOverPosition(Vector3 before) {
  Transform& transform = *cachedTransform;
  // `before` is the world position from before this step. Both ends of the step are recorded even
  // when no body is involved.
  stepStart = before;
  stepEnd = transform.Position();
  if (!physicsDriven) return;
  // Without its body the tween moves the transform itself.
  if (const auto body = GetGameObject().GetComponent<engine::Rigidbody>()) {
    // The transform goes back first, so that the body itself travels from the old place to the new
    // one.
    transform.SetPosition(stepStart);
    body->MovePosition(stepEnd);
  }
}

void TweenEngine::HandOverRotation(Vector3 before) {
  Transform& transform = *cachedTransform;
  stepStart = before;
  stepEnd = transform.EulerAngles();
  if (!physicsDriven) return;
  if (const auto body = GetGameObject().GetComponent<engine::Rigidbody>()) {
    // As for positions: the old angles are restored and the body turns to the new ones.
    transform.SetEulerAngles(stepStart);
    body->MoveRotation(engine::Quaternion::Euler(stepEnd));
  }
}

void TweenEngine::GuardRotation(Vector3 angles, void (TweenEngine::*move)()) {
  Transform& transform = *cachedTransform;
  // With no look target nothing else in this tween turns the object, so the move runs as it is.
  if (!arguments->Contains(TextLookTarget)) return (this->*move)();
  // Moves in the object's own axes keep the bearing it had when the tween began, while the look step turns
  // it.
  const Vector3 present = transform.EulerAngles();
  // The starting angles are set only for the length of the move. The present ones return
  // afterwards, so the turning done by the look step is not lost.
  transform.SetEulerAngles(angles);
  (this->*move)();
  transform.SetEulerAngles(present);
}

// Moves.

void TweenEngine::PrepareMoveTo() {
  const Transform& transform = *cachedTransform;
  // Start and end are in local or world space according to `useLocal`, and `ApplyMoveTo` writes
  // them back in the same one.
  const Vector3 start = useLocal ? transform.LocalPosition() : transform.Position();
  vectors.fill(start);
  vectors[1] = EndFrom(*arguments, TextPosition, start, [](const Transform& t) { return t.Position(); });
  OrientTowardEnd();
  UseVectorSpeed();
}

void TweenEngine::ApplyMoveTo() {
  Transform& transform = *cachedTransform;
  // Read in world space even for a local move, because that is what `HandOverPosition` expects.
  const Vector3 before = transform.Position();
  vectors[2] = EasedVector(vectors[0], vectors[1]);
  // `CompleteTween` sets `progress` to exactly 1 for the last step, which then lands on the end
  // itself and not on what the ease makes of it.
  const Vector3 place = progress == 1 ? vectors[1] : vectors[2];
  useLocal ? transform.SetLocalPosition(place) : transform.SetPosition(place);
  HandOverPosition(before);
}

void TweenEngine::PrepareMoveBy() {
  const Transform& transform = *cachedTransform;
  // Slot 3 also begins at the start position, so the first step moves only by what has been eased
  // so far.
  vectors.fill(transform.Position());
  // The bearing that `GuardRotation` restores during each step.
  vectors[4] = transform.EulerAngles();
  AddOffset(vectors[1], 1);
  OrientTowardEnd();
  UseVectorSpeed();
}

void TweenEngine::TranslateByDelta() {
  // Moves by the change since the last step: with eased values of 2 and then 5, the second step
  // adds 3. Slot 3 must follow slot 2 each time, or the distance already covered would be added
  // again. A restart at progress 0 gives a negative change that undoes the pass.
  vectors[2] = EasedVector(vectors[0], vectors[1]);
  cachedTransform->Translate(vectors[2] - vectors[3], space);
  vectors[3] = vectors[2];
}

void TweenEngine::ApplyMoveBy() {
  const Vector3 before = cachedTransform->Position();
  GuardRotation(vectors[4], &TweenEngine::TranslateByDelta);
  HandOverPosition(before);
}

// Turns.

void TweenEngine::PrepareRotateTo() {
  const Transform& transform = *cachedTransform;
  const Vector3 start = useLocal ? transform.LocalEulerAngles() : transform.EulerAngles();
  vectors.fill(start);
  // Shortened before the distance is measured, so that `UseVectorSpeed` sees the way that is
  // really turned.
  vectors[1] = Shortest(
      start, EndFrom(*arguments, TextRotation, start, [](const Transform& t) { return t.EulerAngles(); }));
  UseVectorSpeed();
}

void TweenEngine::ApplyRotateTo() {
  Transform& transform = *cachedTransform;
  const Vector3 before = transform.EulerAngles();
  vectors[2] = EasedVector(vectors[0], vectors[1]);
  const auto turn = engine::Quaternion::Euler(progress == 1 ? vectors[1] : vectors[2]);
  useLocal ? transform.SetLocalRotation(turn) : transform.SetRotation(turn);
  HandOverRotation(before);
}

// The end is not shortened, so a turn may go round more than once: 2 under an axis key with a unit
// of 360 adds 720 degrees.
void TweenEngine::PrepareTurnBy(float unit) {
  vectors.fill(cachedTransform->EulerAngles());
  AddOffset(vectors[1], unit);
  UseVectorSpeed();
}

void TweenEngine::PrepareRotateAdd() { PrepareTurnBy(1); }

void TweenEngine::PrepareRotateBy() { PrepareTurnBy(360); }

void TweenEngine::ApplyRotateBy() {
  const Vector3 before = cachedTransform->EulerAngles();
  vectors[2] = EasedVector(vectors[0], vectors[1]);
  // Rotates by the change since the last step, as `TranslateByDelta` does for moves, about the
  // axes of `space`.
  cachedTransform->Rotate(vectors[2] - vectors[3], space);
  vectors[3] = vectors[2];
  HandOverRotation(before);
}

// Scales.

void TweenEngine::PrepareScaleTo() {
  vectors.fill(cachedTransform->LocalScale());
  vectors[1] = EndFrom(*arguments, TextScale, vectors[0], [](const Transform& t) { return t.LocalScale(); });
  UseVectorSpeed();
}

void TweenEngine::PrepareScaleBy() {
  vectors.fill(cachedTransform->LocalScale());
  if (arguments->Contains(TextAmount)) {
    // Multiplies where `PrepareScaleAdd` adds. From (1, 2, 1), a 3 under `TextY` gives (1, 6, 1)
    // here and (1, 5, 1) there. Axes without a key keep their scale.
    vectors[1] = Vector3::Scale(vectors[1], arguments->Get(TextAmount).As<Vector3>());
  } else {
    for (int axis = 0; axis < 3; ++axis) {
      if (arguments->Contains(kAxisKeys[axis]))
        Axis(vectors[1], axis) *= arguments->Get(kAxisKeys[axis]).As<float>();
    }
  }
  UseVectorSpeed();
}

void TweenEngine::PrepareScaleAdd() {
  vectors.fill(cachedTransform->LocalScale());
  AddOffset(vectors[1], 1);
  UseVectorSpeed();
}

void TweenEngine::ApplyScale() {
  vectors[2] = EasedVector(vectors[0], vectors[1]);
  // Shared by the three scale kinds, which differ only in how they find the end.
  cachedTransform->SetLocalScale(progress == 1 ? vectors[1] : vectors[2]);
}

// Looks.

void TweenEngine::PrepareLookTo() {
  Transform& transform = *cachedTransform;
  vectors.fill(transform.EulerAngles());
  // `Refuse` has already ended the tween when this returns, and `PrepareKind` then selects no step
  // for it.
  if (!arguments->Contains(TextLookTarget)) return Refuse("a look needs a look target");
  const Vector3 up = arguments->GetOr<Vector3>(TextUp, TweenDefaults::Defaults().up);
  const base::Value& target = arguments->Get(TextLookTarget);
  if (const Transform* toward = ExactTransform(target)) {
    // The object is turned to the target only to read the resulting angles, and gets its old ones
    // back below before anything is drawn from them.
    transform.LookAt(toward->Position(), up);
  } else if (target.Is<Vector3>()) {
    transform.LookAt(target.As<Vector3>(), up);
  }
  vectors[1] = transform.EulerAngles();
  transform.SetEulerAngles(vectors[0]);
  // With an axis named, the other two keep their starting angles; a name that matches none leaves
  // the look whole.
  if (arguments->Contains(TextAxis)) {
    const auto axis = arguments->Get(TextAxis).As<std::string>();
    for (int kept = 0; kept < 3; ++kept) {
      if (axis != kAxisKeys[kept]) continue;
      for (int other = 0; other < 3; ++other) {
        if (other != kept) Axis(vectors[1], other) = Axis(vectors[0], other);
      }
    }
  }
  // Comes after the axis limit, so that it compares the angles that will really be used.
  vectors[1] = Shortest(vectors[0], vectors[1]);
  UseVectorSpeed();
}

void TweenEngine::ApplyLookTo() {
  vectors[2] = EasedVector(vectors[0], vectors[1]);
  const auto turn = engine::Quaternion::Euler(vectors[2]);
  useLocal ? cachedTransform->SetLocalRotation(turn) : cachedTransform->SetRotation(turn);
}

// Punches: a decaying swing that comes back to the start.

void TweenEngine::PreparePunchPosition() {
  // Slots 2 and 3 must begin at zero: they hold the offset of this step and of the last one. Slot
  // 1 is an amplitude and not an end, so no speed is worked out from it.
  vectors.fill(Vector3());
  vectors[4] = cachedTransform->EulerAngles();
  vectors[0] = cachedTransform->Position();
  vectors[1] = Offset(*arguments, {});
}

void TweenEngine::PunchOffsets() {
  for (int axis = 0; axis < 3; ++axis) {
    // An axis without amplitude is skipped and keeps the zero from the prepare method.
    if (Axis(vectors[1], axis) != 0) Axis(vectors[2], axis) = Punch(Axis(vectors[1], axis), progress);
  }
}

void TweenEngine::TranslateByPunch() {
  PunchOffsets();
  // Only the change in offset is applied, so a swing that has returned to zero has also taken the
  // object back.
  cachedTransform->Translate(vectors[2] - vectors[3], space);
  vectors[3] = vectors[2];
}

void TweenEngine::ApplyPunchPosition() {
  const Vector3 before = cachedTransform->Position();
  GuardRotation(vectors[4], &TweenEngine::TranslateByPunch);
  HandOverPosition(before);
}

void TweenEngine::PreparePunchRotation() {
  vectors.fill(Vector3());
  vectors[0] = cachedTransform->EulerAngles();
  vectors[1] = Offset(*arguments, {});
}

void TweenEngine::ApplyPunchRotation() {
  const Vector3 before = cachedTransform->EulerAngles();
  PunchOffsets();
  cachedTransform->Rotate(vectors[2] - vectors[3], space);
  vectors[3] = vectors[2];
  HandOverRotation(before);
}

void TweenEngine::PreparePunchScale() {
  vectors.fill(Vector3());
  vectors[0] = cachedTransform->LocalScale();
  vectors[1] = Offset(*arguments, {});
}

void TweenEngine::ApplyPunchScale() {
  PunchOffsets();
  // Adds the offset to the recorded start on each step, so nothing builds up and slot 3 is not
  // needed.
  cachedTransform->SetLocalScale(vectors[0] + vectors[2]);
}

// Shakes: random offsets that shrink to nothing by the end.

void TweenEngine::DrawShake() {
  // The range narrows as the tween runs: an amplitude of 2 at progress 0.25 allows -1.5 to 1.5,
  // and at progress 1 only 0. In a reversed pass it widens instead.
  const float left = 1 - progress;
  for (int axis = 0; axis < 3; ++axis) {
    const float reach = Axis(vectors[1], axis) * left;
    Axis(vectors[2], axis) = engine::Random::Range(-reach, reach);
  }
}

void TweenEngine::PrepareShakePosition() {
  vectors.fill(Vector3());
  // Slot 3 holds the starting angles here, not a previous offset, because each shake is placed
  // afresh from slot 0.
  vectors[3] = cachedTransform->EulerAngles();
  vectors[0] = useLocal ? cachedTransform->LocalPosition() : cachedTransform->Position();
  vectors[1] = Offset(*arguments, {});
}

void TweenEngine::ShakePlace() {
  DrawShake();
  const Vector3 place = vectors[0] + vectors[2];
  useLocal ? cachedTransform->SetLocalPosition(place) : cachedTransform->SetPosition(place);
}

void TweenEngine::ApplyShakePosition() {
  const Vector3 before = cachedTransform->Position();
  GuardRotation(vectors[3], &TweenEngine::ShakePlace);
  HandOverPosition(before);
}

void TweenEngine::PrepareShakeRotation() {
  vectors.fill(Vector3());
  vectors[0] = cachedTransform->EulerAngles();
  vectors[1] = Offset(*arguments, {});
}

void TweenEngine::ApplyShakeRotation() {
  const Vector3 before = cachedTransform->EulerAngles();
  // Back to the starting angles first, since `Rotate` adds to what is there and the random turns
  // would otherwise pile up.
  cachedTransform->SetEulerAngles(vectors[0]);
  DrawShake();
  cachedTransform->Rotate(vectors[2], space);
  HandOverRotation(before);
}

void TweenEngine::PrepareShakeScale() {
  vectors.fill(Vector3());
  vectors[0] = cachedTransform->LocalScale();
  vectors[1] = Offset(*arguments, {});
}

void TweenEngine::ApplyShakeScale() {
  DrawShake();
  cachedTransform->SetLocalScale(vectors[0] + vectors[2]);
}

}  // namespace tween
