#pragma once

#include "engine/math/Math.h"

namespace util::MatrixUtil {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

/// Unlike the engine's own projections, these two look along -z.
Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);
Matrix4x4 Frustum(float left, float right, float bottom, float top, float near, float far);

inline Vector3 GetTranslation(const Matrix4x4& matrix) { return matrix.GetPosition(); }
Quaternion GetRotation(const Matrix4x4& matrix);
/// Never negative.
Vector3 GetScale(const Matrix4x4& matrix);
inline Vector3 GetAxisX(const Matrix4x4& matrix) { return matrix.columns[0].Xyz().Normalized(); }
inline Vector3 GetAxisY(const Matrix4x4& matrix) { return matrix.columns[1].Xyz().Normalized(); }
inline Vector3 GetAxisZ(const Matrix4x4& matrix) { return matrix.columns[2].Xyz().Normalized(); }

void SetTranslation(Matrix4x4& matrix, Vector3 translation);
/// Also resets the scale.
void SetRotation(Matrix4x4& matrix, Quaternion rotation);
void SetScale(Matrix4x4& matrix, Vector3 scale);

inline Matrix4x4 Compose(const Matrix4x4& child, const Matrix4x4& parent) { return parent * child; }
inline Matrix4x4 Relative(const Matrix4x4& matrix, const Matrix4x4& reference) {
  return reference.Inverse() * matrix;
}
/// Along the x or the z axis; any other leaves the matrix as it is.
Matrix4x4 Mirror(Matrix4x4 matrix, Vector3 axis);

}  // namespace util::MatrixUtil
