/*
 * Records the shapes that gizmo and debug calls ask for in a list kept with the world. Gizmo calls
 * go through `Record`, which applies the current matrix and colour, so those must be set before
 * the call. Debug lines ignore both: they bring their own colour and are taken as world positions.
 * Both end in `Keep`, which appends and now and then thins the list.
 */
#include "engine/render/Gizmos.h"

#include "engine/scene/Time.h"
#include "engine/scene/WorldState.h"

namespace engine {
namespace {

struct GizmoState {
  Color color = Color::White();
  Matrix4x4 matrix;
  std::vector<RecordedShape> shapes;
};

GizmoState& State() { return WorldState<GizmoState>(); }

/// Shapes that have been gone for a while are forgotten once the list is long, so that a game that draws
/// debug lines in every frame does not keep them all.
constexpr size_t kShapesKept = 1024;
constexpr double kForgetAfter = 1;

void Keep(RecordedShape shape) {
  std::vector<RecordedShape>& shapes = State().shapes;
  // The length is no hard limit, because recent shapes stay. At time 10 a shape that ended at 8.5
  // goes and one that ended at 9.5 stays.
  if (shapes.size() >= kShapesKept) {
    const double before = Time::Now() - kForgetAfter;
    std::erase_if(shapes, [&](const RecordedShape& old) { return old.until < before; });
  }
  shapes.push_back(std::move(shape));
}

void Record(GizmoKind kind, std::vector<Vector3> points, Vector3 size = {}, float aspect = 0) {
  GizmoState& state = State();
  // Only the points pass through the matrix; `size` is stored as given.
  for (Vector3& point : points) point = state.matrix.MultiplyPoint(point);
  Keep({kind, std::move(points), state.color, size, aspect, Time::Now()});
}

void RecordDebugLine(GizmoKind kind, Vector3 start, Vector3 end, Color color, float duration) {
  Keep({kind, {start, end}, color, {}, 0, Time::Now() + duration});
}

}  // namespace

Color Gizmos::GetColor() { return State().color; }
void Gizmos::SetColor(Color color) { State().color = color; }
Matrix4x4 Gizmos::GetMatrix() { return State().matrix; }
void Gizmos::SetMatrix(const Matrix4x4& matrix) { State().matrix = matrix; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) { Record(GizmoKind::Line, {from, to}); }
// Stored as an end point, not a direction, so that the matrix can move it like any other point.
void Gizmos::DrawRay(Vector3 from, Vector3 direction) { Record(GizmoKind::Ray, {from, from + direction}); }
void Gizmos::DrawWireSphere(Vector3 center, float radius) {
  Record(GizmoKind::WireSphere, {center}, Vector3::One() * radius);
}
void Gizmos::DrawSphere(Vector3 center, float radius) {
  Record(GizmoKind::Sphere, {center}, Vector3::One() * radius);
}
void Gizmos::DrawWireCube(Vector3 center, Vector3 size) { Record(GizmoKind::WireCube, {center}, size); }
void Gizmos::DrawCube(Vector3 center, Vector3 size) { Record(GizmoKind::Cube, {center}, size); }
void Gizmos::DrawFrustum(Vector3 center, float fieldOfView, float maxRange, float minRange, float aspect) {
  Record(GizmoKind::Frustum, {center}, {fieldOfView, maxRange, minRange}, aspect);
}

void Debug::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
  RecordDebugLine(GizmoKind::Line, start, end, color, duration);
}

void Debug::DrawRay(Vector3 start, Vector3 direction, Color color, float duration) {
  RecordDebugLine(GizmoKind::Ray, start, start + direction, color, duration);
}

// A view into the live list: recording or clearing shapes can invalidate it.
std::span<const RecordedShape> GizmoRecorder::Shapes() { return State().shapes; }
void GizmoRecorder::Clear() { State().shapes.clear(); }

}  // namespace engine
