// Conditions on where a target stands from the agent: in sight, within reach, in the view cone.

#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using TaskSupport::PositionOf;

/// How far the drawn view cones reach.
constexpr float kFrustumRange = 5;

/// Whether the hit is on the target's own collider.
bool HitsTarget(const RaycastHit& hit, const GameObject& target) {
  // The object is compared before the collider, so a hit on a child object of the target counts as
  // an obstacle. So does a hit on a collider of the target other than the one GetComponent
  // returns.
  return hit.collider && &hit.collider->GetGameObject() == &target &&
         Ref<Collider>(hit.collider) == target.GetComponent<Collider>();
}

// Three tests in turn: range, a free line, then the view angle. Being closer than awarnessDistance
// makes up for a failed angle, but not for a blocked line or a target out of range.
class CanSeeTarget final : public ConditionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<CanSeeTarget>& type) {
    type.Base<ConditionTask>()
        .Field("target", &CanSeeTarget::target)
        .Field("maxDistance", &CanSeeTarget::maxDistance)
        .Field("awarnessDistance", &CanSeeTarget::awarnessDistance)
        .Field("viewAngle", &CanSeeTarget::viewAngle)
        .Field("offset", &CanSeeTarget::offset);
  }
  std::string InfoText() const override { return "Can see " + target.DisplayText(); }

 private:
  bool CheckHook() override {
    const Ref<GameObject> seen = target.GetValue();
    if (!seen) return false;
    const Transform& self = *Agent();
    const Vector3 here = self.Position();
    const Vector3 there = PositionOf(seen);
    const float distance = Vector3::Distance(here, there);
    // A target exactly at maxDistance still passes; with the initial 50, one at 50.1 is out before
    // a line is cast.
    if (distance > maxDistance.GetValue()) return false;
    // Both ends are moved by the same offset, for example to eye height. The range and angle tests
    // use the positions without it.
    hit = Physics::Linecast(here + offset, there + offset, Physics::kDefaultRaycastLayers);
    // No hit at all means a free line, so a target without a collider can be seen too.
    if (hit && !HitsTarget(*hit, *seen)) return false;
    // The angle is measured from the forward direction, so 70 accepts a target less than 70
    // degrees off to either side.
    if (Vector3::Angle(there - here, self.Forward()) < viewAngle.GetValue()) return true;
    // With the initial 0 this is never true, as no distance is below 0. With 3, a target 2 units
    // behind the agent is noticed.
    return distance < awarnessDistance.GetValue();
  }

  void DrawGizmosHook() override {
    const Ref<Transform> self = Agent();
    if (!self) return;
    const Vector3 eye = self->Position() + offset;
    const Vector3 end = eye + self->Forward() * maxDistance.GetValue();
    Gizmos::DrawLine(self->Position(), eye);
    Gizmos::DrawLine(eye, end);
    Gizmos::DrawWireSphere(end, 0.1f);
    Gizmos::DrawWireSphere(self->Position(), awarnessDistance.GetValue());
    // The matrix comes after the lines and spheres because those are given in world positions. The
    // frustum is drawn at the origin of the eye's own space and needs it.
    Gizmos::SetMatrix(Matrix4x4::Trs(eye, self->Rotation(), Vector3::One()));
    Gizmos::DrawFrustum({}, viewAngle.GetValue(), kFrustumRange, 0, 1);
  }

  BoundParameterOf<Ref<GameObject>> target;
  BoundParameterOf<float> maxDistance = 50.0f;
  BoundParameterOf<float> awarnessDistance = 0.0f;
  BoundParameterOf<float> viewAngle = 70.0f;
  Vector3 offset;
  std::optional<RaycastHit> hit;
};

// Compares only the distance between the two positions; obstacles and facing play no part. With
// the initial Less and 10, a target 4 units away passes.
class IsWithinDistance final : public ConditionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<IsWithinDistance>& type) {
    type.Base<ConditionTask>()
        .Field("target", &IsWithinDistance::target)
        .Field("comparison", &IsWithinDistance::comparison)
        .Field("distance", &IsWithinDistance::distance)
        .Field("floatingPoint", &IsWithinDistance::floatingPoint);
  }
  std::string InfoText() const override {
    return fmt::format("Distance{}{} to {}", CompareOperatorText(comparison), distance.DisplayText(),
                       target.DisplayText());
  }

 private:
  bool CheckHook() override {
    const Ref<GameObject> other = target.GetValue();
    if (!other) return false;
    return CompareFloats(Vector3::Distance(Agent()->Position(), PositionOf(other)), distance.GetValue(),
                         comparison, floatingPoint);
  }

  // The sphere shows the distance itself, whichever comparison is chosen.
  void DrawGizmosHook() override {
    if (Agent()) Gizmos::DrawWireSphere(Agent()->Position(), distance.GetValue());
  }

  BoundParameterOf<Ref<GameObject>> target;
  ComparisonCode comparison = ComparisonCode::Less;
  BoundParameterOf<float> distance = 10.0f;
  float floatingPoint = 0.05f;
};

// Asks only whether the line is free on the chosen layers, with no limit on range or angle.
class HasLineOfSight final : public ConditionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<HasLineOfSight>& type) {
    type.Base<ConditionTask>()
        .Field("target", &HasLineOfSight::target)
        .Field("layerMask", &HasLineOfSight::layerMask)
        .Field("offset", &HasLineOfSight::offset)
        .Field("saveDistanceAs", &HasLineOfSight::saveDistanceAs);
  }
  std::string InfoText() const override { return "Line of sight to " + target.DisplayText(); }

 private:
  bool CheckHook() override {
    const Ref<GameObject> other = target.GetValue();
    if (!other) return false;
    hit = Physics::Linecast(Agent()->Position() + offset, PositionOf(other) + offset, layerMask.GetValue());
    // A line that meets nothing is free, and so is one whose hit is the target's own collider.
    if (!hit || HitsTarget(*hit, *other)) return true;
    // Only a blocked line stores a distance, which is the one to the obstacle. After a free line
    // or without a target, the variable keeps its former value.
    saveDistanceAs.SetValue(hit->distance);
    return false;
  }

  void DrawGizmosHook() override {
    if (Agent() && target.GetValue()) {
      Gizmos::DrawLine(Agent()->Position() + offset, PositionOf(target.GetValue()) + offset);
    }
  }

  BoundParameterOf<Ref<GameObject>> target;
  BoundParameterOf<int> layerMask = LayerMask::kEverything;
  Vector3 offset;
  BoundParameterOf<float> saveDistanceAs;
  std::optional<RaycastHit> hit;
};

// Works in the x and y plane: the depth of both positions is dropped before the line is cast.
class HasLineOfSight2D final : public ConditionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<HasLineOfSight2D>& type) {
    type.Base<ConditionTask>()
        .Field("target", &HasLineOfSight2D::target)
        .Field("layerMask", &HasLineOfSight2D::layerMask)
        .Field("ignoreCollider", &HasLineOfSight2D::ignoreCollider);
  }
  std::string InfoText() const override { return "Line of sight 2D to " + target.DisplayText(); }

 private:
  bool CheckHook() override {
    const Ref<GameObject> other = target.GetValue();
    if (!other) return false;
    const Vector2 from(Agent()->Position().x, Agent()->Position().y);
    const Vector3 there = PositionOf(other);
    const Vector2 line = Vector2(there.x, there.y) - from;
    // All hits are gathered, not just the nearest, because an ignored collider may lie in front of
    // a real obstacle.
    hits = Physics2D::LinecastAll(from, from + line, layerMask.GetValue());
    // This may be null. Any hit that isn't ignored then blocks the view, since none can be the
    // target's.
    const Ref<Collider2D> own = other->GetComponent<Collider2D>();
    for (const RaycastHit2D& each : hits) {
      // This test has to come first, or the ignored collider would count as an obstacle. It suits
      // a collider that the line starts in, such as the agent's own.
      if (ignoreCollider && Ref<Object>(each.collider) == ignoreCollider) continue;
      // Hits on the ignored collider and then on the target give true; a wall among them gives
      // false, even behind the target's near edge.
      if (!own || each.collider != own) return false;
    }
    return true;
  }

  void DrawGizmosHook() override {
    if (Agent() && target.GetValue()) Gizmos::DrawLine(Agent()->Position(), PositionOf(target.GetValue()));
  }

  BoundParameterOf<Ref<GameObject>> target;
  BoundParameterOf<int> layerMask = LayerMask::kEverything;
  Ref<Collider2D> ignoreCollider;
  std::vector<RaycastHit2D> hits;
};

class IsActiveInHierarchy final : public ConditionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<IsActiveInHierarchy>& type) { type.Base<ConditionTask>(); }

 private:
  bool CheckHook() override { return Agent()->GetGameObject().ActiveInHierarchy(); }
};

// Looks at direction alone, so a target far away or behind a wall still passes when it lies within
// the angle.
class IsInViewAngle final : public ConditionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<IsInViewAngle>& type) {
    type.Base<ConditionTask>()
        .Field("target", &IsInViewAngle::target)
        .Field("viewAngle", &IsInViewAngle::viewAngle);
  }
  std::string InfoText() const override { return target.DisplayText() + " in view angle"; }

 private:
  bool CheckHook() override {
    const Ref<GameObject> other = target.GetValue();
    if (!other) return false;
    const Transform& self = *Agent();
    return Vector3::Angle(PositionOf(other) - self.Position(), self.Forward()) < viewAngle.GetValue();
  }

  void DrawGizmosHook() override {
    const Ref<Transform> self = Agent();
    if (!self) return;
    // The scale is fixed at one so that a scaled agent doesn't stretch the drawn cone.
    Gizmos::SetMatrix(Matrix4x4::Trs(self->Position(), self->Rotation(), Vector3::One()));
    Gizmos::DrawFrustum({}, viewAngle.GetValue(), kFrustumRange, 0, 1);
  }

  BoundParameterOf<Ref<GameObject>> target;
  BoundParameterOf<float> viewAngle = 70.0f;
};

}  // namespace

// The conditions are local to this file, so a new one becomes known to graphs by being added to
// this list.
void detail::RegisterSightConditions() {
  RegisterTypes<CanSeeTarget, IsWithinDistance, HasLineOfSight, HasLineOfSight2D, IsActiveInHierarchy,
                IsInViewAngle>();
}

}  // namespace graph
