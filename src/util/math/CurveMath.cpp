/*
 * Blends poses and arrays, evaluates a sloping sine wave with its rates of change, and does small
 * sums on rotations, angles and turns. The four wave functions share Angle, so they stay in step
 * for the same shape and time. The functions keep no state between calls.
 */
#include "util/math/CurveMath.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "util/math/MatrixUtil.h"

namespace util::CurveMath {
namespace {

constexpr float kTurn = 2 * engine::Mathf::kPi;

// Phase is a shift in time, not an angle. With frequency 2 and phase 0.25, time 0.375 gives a
// quarter turn, the crest for a positive amplitude.
float Angle(const WaveShape& wave, float time) { return kTurn * wave.frequency * (time - wave.phase); }

}  // namespace

Matrix4x4 LerpPose(const Matrix4x4& a, const Matrix4x4& b, float t) {
  return Matrix4x4::Trs(Lerp(a.GetPosition(), b.GetPosition(), t),
                        Slerp(MatrixUtil::GetRotation(a), MatrixUtil::GetRotation(b), t), Vector3::One());
}

std::vector<float> LerpArray(std::vector<float> a, std::span<const float> b, float t) {
  if (a.size() != b.size()) {
    base::Log::Info("Arrays of different lengths cannot be blended");
    return a;
  }
  // The parameter is a by-value copy, so blending in place leaves the caller's array alone.
  for (size_t i = 0; i < a.size(); ++i) a[i] = Lerp(a[i], b[i], t);
  return a;
}

float ExpEase(float t) { return std::exp2(base::Clamp01(t)) - 1; }

float RoundTo(float value, int digits) {
  const float scale = std::pow(10.f, static_cast<float>(digits));
  // 0.125 to 2 digits becomes 12.5, then 12, then 0.12.
  return base::RoundHalfToEven(value * scale) / scale;
}

float Wave(const WaveShape& wave, float time) {
  return wave.amplitude * std::sin(Angle(wave, time)) + wave.offset + wave.slope * time;
}

float WaveRate(const WaveShape& wave, float time) {
  // Only the cosine part lacks a factor of 2 pi; the slope is already complete, so scaling the
  // whole sum would distort it.
  return wave.amplitude * wave.frequency * std::cos(Angle(wave, time)) + wave.slope;
}

float WaveAccel(const WaveShape& wave, float time) {
  return -wave.amplitude * std::pow(wave.frequency, 2.f) * std::sin(Angle(wave, time));
}

float WaveJerk(const WaveShape& wave, float time) {
  return -wave.amplitude * std::pow(wave.frequency, 3.f) * std::cos(Angle(wave, time));
}

Quaternion EulerZXY(float z, float x, float y) {
  return Quaternion::Euler(0, 0, z) * Quaternion::Euler(x, 0, 0) * Quaternion::Euler(0, y, 0);
}

Quaternion AverageRotation(std::span<const Quaternion> rotations) {
  if (rotations.empty()) return {};
  Vector3 forward;
  Vector3 up;
  for (const Quaternion& rotation : rotations) {
    // Summing turned axes rather than quaternion components lets q and -q, which are the same
    // rotation, count alike.
    forward += rotation * Vector3::Forward();
    up += rotation * Vector3::Up();
  }
  const auto count = static_cast<float>(rotations.size());
  return Quaternion::LookRotation(forward / count, up / count);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Both arguments grow with the lengths of the vectors, so these need not be unit length. From x
  // to y about z gives atan2(1, 0), or 90 degrees.
  return std::atan2(Vector3::Dot(axis, Vector3::Cross(from, to)), Vector3::Dot(from, to)) *
         engine::Mathf::kRad2Deg;
}

Vector3 PivotRotate(Vector3 a, Vector3 b, Vector3 axis, float angle) {
  return a + Quaternion::AngleAxis(angle, axis) * (a - b);
}

// From 0.9 to 0.2 the sum is 0.3, and from 0.2 to 0.9 it is 1.7, which wraps to 0.7.
float WrapDelta(float a, float b) { return engine::Mathf::Repeat(b - a + 1, 1); }
Vector2 TurnToVector(float turns) { return {std::sin(kTurn * turns), std::cos(kTurn * turns)}; }

}  // namespace util::CurveMath
