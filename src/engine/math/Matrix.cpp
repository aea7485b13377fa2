/*
 * Builds and applies column-major 4x4 matrices, leaving projections and inversion to glm. Matrices
 * pass to and from glm by bit_cast, which works because both store sixteen floats column by
 * column; changing the layout of Matrix4x4 would break that.
 */
#include "engine/math/Matrix.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {

Matrix4x4 Matrix4x4::Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Each of the first three columns is where a scaled axis ends up after the rotation; the last is
  // the position.
  return {{Vector4(rotation * Vector3(scale.x, 0, 0)), Vector4(rotation * Vector3(0, scale.y, 0)),
           Vector4(rotation * Vector3(0, 0, scale.z)), Vector4(position, 1)}};
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float near, float far) {
  return std::bit_cast<Matrix4x4>(
      glm::perspectiveLH_NO(verticalDegrees * Mathf::kDeg2Rad, aspect, near, far));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near, float far) {
  return std::bit_cast<Matrix4x4>(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix4x4 Matrix4x4::Inverse() const {
  const auto matrix = std::bit_cast<glm::mat4>(*this);
  // Refuses a determinant that is zero, subnormal, infinite or NaN, which would fill the inverse
  // with useless values.
  if (!std::isnormal(glm::determinant(matrix))) return {{{}, {}, {}, {}}};
  return std::bit_cast<Matrix4x4>(glm::inverse(matrix));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const { return (*this * Vector4(point, 1)).Xyz(); }

// A w of 0 cancels the fourth column, which holds the translation.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const { return (*this * Vector4(vector, 0)).Xyz(); }

// Every vertex of every frame comes through here, so it is written out to be quick in debug builds too.
Vector4 Matrix4x4::operator*(Vector4 v) const {
  const auto& [a, b, c, d] = columns;
  return {a.x * v.x + b.x * v.y + c.x * v.z + d.x * v.w, a.y * v.x + b.y * v.y + c.y * v.z + d.y * v.w,
          a.z * v.x + b.z * v.y + c.z * v.z + d.z * v.w, a.w * v.x + b.w * v.y + c.w * v.z + d.w * v.w};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& first) const {
  const auto& [a, b, c, d] = first.columns;
  // Each column of the product is this matrix applied to a column of the first.
  return {{*this * a, *this * b, *this * c, *this * d}};
}

}  // namespace engine
