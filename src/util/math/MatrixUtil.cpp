/*
 * Builds projection matrices and reads or replaces the translation, rotation and scale held in a
 * matrix. Matrices are stored by column: the first three hold the axes and the fourth the
 * translation. The setters change the caller's matrix in place, while `Mirror` works on its own
 * copy.
 */
#include "util/math/MatrixUtil.h"

#include "base/Log.h"

namespace util::MatrixUtil {
namespace {

// Keeps the column's w, so the bottom row of the matrix survives.
void SetColumn(Matrix4x4& matrix, int column, Vector3 value) {
  matrix.columns[column] = engine::Vector4(value, matrix.columns[column].w);
}

// Negates one row, then the xyz of the matching column. The diagonal element flips twice and keeps
// its sign, so the handedness stays, and the translation is reflected too.
void Reflect(Matrix4x4& matrix, int axis) {
  for (engine::Vector4& column : matrix.columns) column[axis] = -column[axis];
  SetColumn(matrix, axis, -matrix.columns[axis].Xyz());
}

}  // namespace

// Each inner brace is a column. Depth maps to -1..1: with near 1 and far 3, z = -1 gives 1 - 2 =
// -1 and z = -3 gives 3 - 2 = 1. The two bounds of a pair must differ, or the division has no
// finite result.
Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far) {
  const Vector3 size(right - left, top - bottom, far - near);
  return {{{2 / size.x, 0, 0, 0},
           {0, 2 / size.y, 0, 0},
           {0, 0, -2 / size.z, 0},
           {-(right + left) / size.x, -(top + bottom) / size.y, -(far + near) / size.z, 1}}};
}

Matrix4x4 Frustum(float left, float right, float bottom, float top, float near, float far) {
  const Vector3 size(right - left, top - bottom, far - near);
  return {{{2 * near / size.x, 0, 0, 0},
           {0, 2 * near / size.y, 0, 0},
           {(right + left) / size.x, (top + bottom) / size.y, -(far + near) / size.z, -1},
           {0, 0, -2 * far * near / size.z, 0}}};
}

// The x column is not read, so a flip of that axis does not show in the result.
Quaternion GetRotation(const Matrix4x4& matrix) {
  return Quaternion::LookRotation(matrix.columns[2].Xyz(), matrix.columns[1].Xyz());
}

Vector3 GetScale(const Matrix4x4& matrix) {
  return {matrix.columns[0].Magnitude(), matrix.columns[1].Magnitude(), matrix.columns[2].Magnitude()};
}

void SetTranslation(Matrix4x4& matrix, Vector3 translation) { SetColumn(matrix, 3, translation); }

void SetRotation(Matrix4x4& matrix, Quaternion rotation) {
  SetColumn(matrix, 0, rotation * Vector3::Right());
  SetColumn(matrix, 1, rotation * Vector3::Up());
  SetColumn(matrix, 2, rotation * Vector3::Forward());
}

// Replaces the old scale rather than multiplying it. The matrix is rebuilt from its parts, so any
// shear is lost.
void SetScale(Matrix4x4& matrix, Vector3 scale) {
  matrix = Matrix4x4::Trs(GetTranslation(matrix), GetRotation(matrix), scale);
}

Matrix4x4 Mirror(Matrix4x4 matrix, Vector3 axis) {
  if (axis == Vector3::Right()) Reflect(matrix, 0);
  if (axis == Vector3::Up()) base::Log::Info("A matrix cannot be mirrored along the vertical axis");
  if (axis == Vector3::Forward()) Reflect(matrix, 2);
  return matrix;
}

}  // namespace util::MatrixUtil
