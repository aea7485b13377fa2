#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

enum class GizmoKind { Line, Ray, WireSphere, Sphere, WireCube, Cube, Frustum };

/// A shape that gizmo or debug code asked for. Nothing draws it: tests read the list.
struct RecordedShape {
  GizmoKind kind = GizmoKind::Line;
  /// In the world: a line's or ray's start and end; a sphere's or cube's middle; a frustum's apex.
  std::vector<Vector3> points;
  Color color;
  /// A sphere's radius, a cube's size, a frustum's (field of view, far, near) with its aspect in `aspect`.
  Vector3 size;
  float aspect = 0;
  /// Scaled time until which it shows; the time of the call for a gizmo, which lasts one frame.
  double until = 0;
};

/// Shapes drawn while gizmos are drawn, in the world, through `matrix`.
namespace Gizmos {

Color GetColor();
void SetColor(Color color);
/// From the shapes' own space to the world; identity at first.
Matrix4x4 GetMatrix();
void SetMatrix(const Matrix4x4& matrix);

void DrawLine(Vector3 from, Vector3 to);
/// From `from` to `from + direction`.
void DrawRay(Vector3 from, Vector3 direction);
void DrawWireSphere(Vector3 center, float radius);
void DrawSphere(Vector3 center, float radius);
void DrawWireCube(Vector3 center, Vector3 size);
void DrawCube(Vector3 center, Vector3 size);
/// A camera's view from `center` along the matrix's z: field of view in degrees, ranges, width over height.
void DrawFrustum(Vector3 center, float fieldOfView, float maxRange, float minRange, float aspect);

}  // namespace Gizmos

/// Lines for looking at while debugging, which last `duration` seconds. The rest of `Debug` is the log.
namespace Debug {

void DrawLine(Vector3 start, Vector3 end, Color color = Color::White(), float duration = 0);
void DrawRay(Vector3 start, Vector3 direction, Color color = Color::White(), float duration = 0);

}  // namespace Debug

/// What gizmo and debug calls have recorded in this world, oldest first. Past a thousand shapes, those that
/// ended more than a second ago are forgotten.
namespace GizmoRecorder {

std::span<const RecordedShape> Shapes();
void Clear();

}  // namespace GizmoRecorder

}  // namespace engine
