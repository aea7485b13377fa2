#pragma once

#include "engine/math/Math.h"

/// Pure functions of rotation quaternions. The rotation of a matrix is `MatrixUtil::GetRotation`'s.
namespace util::QuaternionUtil {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

Quaternion MultiplyByMatrixRotation(Quaternion q, const Matrix4x4& m);
Quaternion MultiplyByInverseMatrixRotation(Quaternion q, const Matrix4x4& m);
Vector3 Right(Quaternion q);
Vector3 Up(Quaternion q);
Vector3 Forward(Quaternion q);
/// Reflects the rotation in the plane normal to a unit axis; any other axis leaves it as it is.
Quaternion Mirror(Quaternion q, Vector3 axis);
/// Over all four components.
float Length(Quaternion q);
Quaternion Normalize(Quaternion q);
Quaternion Inverse(Quaternion q);
/// Three non-negative reals: the axis scaled by the angle, component by component.
Vector3 ToAxisAngles(Quaternion q);
/// The vector's length is the angle, not halved. Shorter than 1e-6: the identity.
Quaternion FromRotationVector(Vector3 v);

}  // namespace util::QuaternionUtil
