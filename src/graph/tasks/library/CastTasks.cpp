// Tasks that ask the physics what lies between the agent and a target.

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using TaskSupport::PositionOf;

// Casts a line from the agent's position to a target object and stores what it hits in bound
// parameters. Each action does its whole job in ExecuteHook: it checks the target, casts, then
// saves the results and ends in success. A missing target or an empty cast ends it in failure
// before any parameter is written, so earlier saved values stay as they were. The two 2D actions
// get their hits from HitsAlong2D and use Flat to turn 2D vectors into 3D ones with z at 0. All
// three share DrawLineToTarget for their gizmos.
Vector3 Flat(Vector2 vector) { return {vector, 0}; }

/// The 2D hits along the line from the agent to the target, nearest first, each with its share of the line.
std::vector<std::pair<RaycastHit2D, float>> HitsAlong2D(Vector3 from, Vector3 to, int layerMask) {
  // Measured in the plane, like the cast itself, so z plays no part: from (0, 0, 0) to (3, 4, 9)
  // the length is 5.
  const float length = Vector2::Distance({from.x, from.y}, {to.x, to.y});
  std::vector<std::pair<RaycastHit2D, float>> hits;
  for (const RaycastHit2D& hit : Physics2D::LinecastAll({from.x, from.y}, {to.x, to.y}, layerMask)) {
    // Hits without a collider are dropped here, which lets the callers dereference the collider
    // unchecked. A hit at distance 2 on a line of length 5 gets the share 0.4. When agent and
    // target share the same x and y the length is 0, and the share is set to 0 instead of dividing
    // by it.
    if (hit.collider) hits.emplace_back(hit, length > 0 ? hit.distance / length : 0);
  }
  return hits;
}

/// The line casts' drawing in the editor: from the agent to the target.
void DrawLineToTarget(const Ref<Transform>& agent, const BoundParameterOf<Ref<GameObject>>& target) {
  // Both ends are checked because gizmos may be asked for while the agent or the target is still
  // unset.
  if (agent && target.GetValue()) Gizmos::DrawLine(agent->Position(), PositionOf(target.GetValue()));
}

class LinecastToObject final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<LinecastToObject>& type) {
    type.Base<ActionTask>()
        .Field("target", &LinecastToObject::target)
        .Field("layerMask", &LinecastToObject::layerMask)
        .Field("saveHitGameObjectAs", &LinecastToObject::saveHitGameObjectAs)
        .Field("saveDistanceAs", &LinecastToObject::saveDistanceAs)
        .Field("savePointAs", &LinecastToObject::savePointAs)
        .Field("saveNormalAs", &LinecastToObject::saveNormalAs);
  }

 private:
  void ExecuteHook() override {
    // Must come before the cast, which needs the target's position.
    if (!target.GetValue()) return EndAction(false);
    hit = Physics::Linecast(Agent()->Position(), PositionOf(target.GetValue()), layerMask.GetValue());
    // The cast gives an optional, so an empty one means nothing was hit. The collider is tested as
    // well because the next line reads the game object through it.
    if (!hit || !hit->collider) return EndAction(false);
    saveHitGameObjectAs.SetValue(&hit->collider->GetGameObject());
    // This is the distance itself, where the 2D actions save a share of the line's length.
    saveDistanceAs.SetValue(hit->distance);
    savePointAs.SetValue(hit->point);
    saveNormalAs.SetValue(hit->normal);
    EndActionSuccess();
  }

  void DrawGizmosHook() override { DrawLineToTarget(Agent(), target); }

  BoundParameterOf<Ref<GameObject>> target;
  // Bound, so the mask can come from a variable; the 2D actions hold theirs as a plain int. By
  // default no layer is left out.
  BoundParameterOf<int> layerMask = LayerMask::kEverything;
  BoundParameterOf<Ref<GameObject>> saveHitGameObjectAs;
  BoundParameterOf<float> saveDistanceAs;
  BoundParameterOf<Vector3> savePointAs, saveNormalAs;
  // Keeps the result of the last cast, including an empty one; it is not among the described
  // fields.
  std::optional<RaycastHit> hit;
};

class LinecastToObject2D final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<LinecastToObject2D>& type) {
    type.Base<ActionTask>()
        .Field("target", &LinecastToObject2D::target)
        .Field("mask", &LinecastToObject2D::mask)
        .Field("saveHitGameObjectAs", &LinecastToObject2D::saveHitGameObjectAs)
        .Field("saveFractionAs", &LinecastToObject2D::saveFractionAs)
        .Field("savePointAs", &LinecastToObject2D::savePointAs)
        .Field("saveNormalAs", &LinecastToObject2D::saveNormalAs);
  }

 private:
  void ExecuteHook() override {
    if (!target.GetValue()) return EndAction(false);
    const auto hits = HitsAlong2D(Agent()->Position(), PositionOf(target.GetValue()), mask);
    if (hits.empty()) return EndAction(false);
    // HitsAlong2D keeps the cast's order, so the front entry is the nearest hit. The names refer
    // into the local list, so the hit is copied to the member below to outlast this call.
    const auto& [first, fraction] = hits.front();
    hit = first;
    saveHitGameObjectAs.SetValue(&first.collider->GetGameObject());
    saveFractionAs.SetValue(fraction);
    savePointAs.SetValue(Flat(first.point));
    saveNormalAs.SetValue(Flat(first.normal));
    EndActionSuccess();
  }

  void DrawGizmosHook() override { DrawLineToTarget(Agent(), target); }

  BoundParameterOf<Ref<GameObject>> target;
  int mask = LayerMask::kEverything;
  BoundParameterOf<Ref<GameObject>> saveHitGameObjectAs;
  // Runs from 0 at the agent to 1 at the target.
  BoundParameterOf<float> saveFractionAs;
  BoundParameterOf<Vector3> savePointAs, saveNormalAs;
  RaycastHit2D hit;
};

class LinecastAllToObject2D final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<LinecastAllToObject2D>& type) {
    type.Base<ActionTask>()
        .Field("target", &LinecastAllToObject2D::target)
        .Field("mask", &LinecastAllToObject2D::mask)
        .Field("saveHitGameObjectsAs", &LinecastAllToObject2D::saveHitGameObjectsAs)
        .Field("saveFractionsAs", &LinecastAllToObject2D::saveFractionsAs)
        .Field("savePointsAs", &LinecastAllToObject2D::savePointsAs)
        .Field("saveNormalsAs", &LinecastAllToObject2D::saveNormalsAs);
  }

 private:
  void ExecuteHook() override {
    if (!target.GetValue()) return EndAction(false);
    const auto found = HitsAlong2D(Agent()->Position(), PositionOf(target.GetValue()), mask);
    if (found.empty()) return EndAction(false);
    // The four lists are filled in step, so index i describes the same hit in each of them. They
    // are built locally and handed over whole after the loop, which replaces the earlier lists
    // instead of adding to them.
    std::vector<Ref<GameObject>> objects;
    std::vector<float> fractions;
    std::vector<Vector3> points, normals;
    // Emptied after the checks above, so a run that fails leaves the previous hits in place.
    hits.clear();
    // Here hit names the loop's own entry, while hits is the member.
    for (const auto& [hit, fraction] : found) {
      hits.push_back(hit);
      objects.push_back(&hit.collider->GetGameObject());
      fractions.push_back(fraction);
      points.push_back(Flat(hit.point));
      normals.push_back(Flat(hit.normal));
    }
    saveHitGameObjectsAs.SetValue(objects);
    saveFractionsAs.SetValue(fractions);
    savePointsAs.SetValue(points);
    saveNormalsAs.SetValue(normals);
    EndActionSuccess();
  }

  void DrawGizmosHook() override { DrawLineToTarget(Agent(), target); }

  BoundParameterOf<Ref<GameObject>> target;
  int mask = LayerMask::kEverything;
  BoundParameterOf<std::vector<Ref<GameObject>>> saveHitGameObjectsAs;
  BoundParameterOf<std::vector<float>> saveFractionsAs;
  BoundParameterOf<std::vector<Vector3>> savePointsAs, saveNormalsAs;
  std::vector<RaycastHit2D> hits;
};

}  // namespace

void detail::RegisterCastTasks() {
  RegisterTypes<LinecastToObject, LinecastToObject2D, LinecastAllToObject2D>();
}

}  // namespace graph
