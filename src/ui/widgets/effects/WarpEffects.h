#pragma once

#include "engine/math/AnimationCurve.h"
#include "ui/widgets/effects/StreamEffect.h"

namespace game {

/// Base of the effects that move each vertex by where it lies in the graphic.
class WarpEffect : public StreamEffect {
 public:
  enum class Extent { Vertices, Rectangle };

  static void Describe(TypeBuilder<WarpEffect>& type);

 private:
  /// `place` runs from (0, 0) at the bottom left to (1, 1).
  virtual Vector2 Displacement(Vector2 place) const = 0;
  void ModifyStream(VertexStream& stream) final;

  Extent extentMode = Extent::Vertices;
};

void Describe(TypeBuilder<WarpEffect::Extent>& type);

/// Lifts a line of text along a curve; by default, an arch.
class CurveBendEffect : public WarpEffect {
 public:
  static void Describe(TypeBuilder<CurveBendEffect>& type);

  const AnimationCurve& Curve() const { return curve; }
  void SetCurve(AnimationCurve value) { ChangeIfNew(curve, std::move(value)); }
  float Amplitude() const { return amplitude; }
  void SetAmplitude(float value) { ChangeIfNew(amplitude, value); }

 private:
  Vector2 Displacement(Vector2 place) const override { return {0, curve.Evaluate(place.x) * amplitude}; }

  AnimationCurve curve = {.keys = {{.time = 0, .outTangent = 2}, {.time = 1, .inTangent = -2}}};
  float amplitude = 1;
};

/// Moves the four corners, and everything between them in proportion: a skew, a taper or perspective.
class CornerWarpEffect : public WarpEffect {
 public:
  static void Describe(TypeBuilder<CornerWarpEffect>& type);

  Vector2 TopLeft() const { return topLeft; }
  void SetTopLeft(Vector2 value) { Change(topLeft, value); }
  Vector2 TopRight() const { return topRight; }
  void SetTopRight(Vector2 value) { Change(topRight, value); }
  Vector2 BottomLeft() const { return bottomLeft; }
  void SetBottomLeft(Vector2 value) { Change(bottomLeft, value); }
  Vector2 BottomRight() const { return bottomRight; }
  void SetBottomRight(Vector2 value) { Change(bottomRight, value); }

 private:
  Vector2 Displacement(Vector2 place) const override;

  Vector2 topLeft;
  Vector2 topRight;
  Vector2 bottomLeft;
  Vector2 bottomRight;
};

}  // namespace game
