/*
 * Combines, mirrors and normalizes quaternions held as x, y, z, w, and builds them from vectors.
 * Rotations held in a matrix are first extracted by `MatrixUtil::GetRotation`, so the matrix's
 * translation has no part in the product.
 */
#include "util/math/QuaternionUtil.h"

#include <cmath>

#include "util/math/MatrixUtil.h"

namespace util::QuaternionUtil {
namespace {

constexpr float kNoRotation = 1e-6f;

}  // namespace

// In `q * r` the right factor acts first: a vector is turned by the matrix's rotation, then by
// `q`.
Quaternion MultiplyByMatrixRotation(Quaternion q, const Matrix4x4& m) {
  return q * MatrixUtil::GetRotation(m);
}

Quaternion MultiplyByInverseMatrixRotation(Quaternion q, const Matrix4x4& m) {
  return q * Quaternion::Inverse(MatrixUtil::GetRotation(m));
}

Vector3 Right(Quaternion q) { return q * Vector3::Right(); }
Vector3 Up(Quaternion q) { return q * Vector3::Up(); }
Vector3 Forward(Quaternion q) { return q * Vector3::Forward(); }

// Negating x and w gives the same rotation as negating y and z, because a quaternion and its
// negative turn alike. So the part about the axis is kept and the parts about the other two are
// reversed.
Quaternion Mirror(Quaternion q, Vector3 axis) {
  Quaternion changed = q;
  if (axis == Vector3::Right()) changed.x = -changed.x, changed.w = -changed.w;
  if (axis == Vector3::Up()) changed.y = -changed.y, changed.w = -changed.w;
  if (axis == Vector3::Forward()) changed.z = -changed.z, changed.w = -changed.w;
  return Quaternion::Slerp(q, changed, 1);
}

float Length(Quaternion q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

// `q` must not be all zeros, or each component becomes 0 / 0.
Quaternion Normalize(Quaternion q) {
  const float length = Length(q);
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Inverse(Quaternion q) { return Quaternion::Inverse(q); }

Vector3 ToAxisAngles(Quaternion q) {
  const Quaternion n = Normalize(q);
  const float length = Length(n);
  const float a = std::atan2(length, n.w) / length;
  return {std::abs(n.x * a), std::abs(n.y * a), std::abs(n.z * a)};
}

// The length goes into sine and cosine whole, so the quaternion turns by twice that length: (0,
// pi/4, 0) gives about (0, 0.707, 0, 0.707), a quarter turn about y. Squaring in double keeps
// large or tiny components from overflowing or vanishing.
Quaternion FromRotationVector(Vector3 v) {
  const auto g = static_cast<float>(std::sqrt(
      static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y + static_cast<double>(v.z) * v.z));
  // Guards the divisions by `g` below.
  if (g < kNoRotation) return Quaternion::Identity();
  const float s = std::sin(g);
  return {s * v.x / g, s * v.y / g, s * v.z / g, std::cos(g)};
}

}  // namespace util::QuaternionUtil
