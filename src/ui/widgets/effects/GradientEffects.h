#pragma once

#include "ui/widgets/effects/StreamEffect.h"

namespace game {

/// How a gradient's colour meets the graphic's own.
enum class GradientBlend { Replace, Add, Multiply };
void Describe(TypeBuilder<GradientBlend>& type);

/// Blends from one colour at the top or left to another at the bottom or right.
class TwoColorGradientEffect : public StreamEffect {
 public:
  static void Describe(TypeBuilder<TwoColorGradientEffect>& type);
  static Color Blend(GradientBlend mode, Color gradientColor, Color vertexColor);

  EffectExtent ExtentMode() const { return extentMode; }
  void SetExtentMode(EffectExtent value) { Change(extentMode, value); }
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { Change(horizontal, value); }
  GradientBlend GetBlendMode() const { return blendMode; }
  void SetBlendMode(GradientBlend value) { Change(blendMode, value); }
  Color StartColor() const { return startColor; }
  void SetStartColor(Color value) { Change(startColor, value); }
  Color EndColor() const { return endColor; }
  void SetEndColor(Color value) { Change(endColor, value); }
  bool UseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value) { Change(useGraphicAlpha, value); }

 private:
  void ModifyStream(VertexStream& stream) override;

  EffectExtent extentMode = EffectExtent::EachQuad;
  bool horizontal = false;
  GradientBlend blendMode = GradientBlend::Replace;
  Color startColor = Color::White();
  Color endColor = Color::Black();
  bool useGraphicAlpha = true;
};

/// Colours the vertices from a gradient that runs to the right or upwards over all of them. A change shows
/// when the graphic is next rebuilt.
class UIGradientEffect : public StreamEffect {
 public:
  enum class Direction { Horizontal, Vertical };

  static void Describe(TypeBuilder<UIGradientEffect>& type);
  Color Blend(Color gradientColor, Color vertexColor) const {
    return TwoColorGradientEffect::Blend(blendMode, gradientColor, vertexColor);
  }

  Direction direction = Direction::Horizontal;
  GradientBlend blendMode = GradientBlend::Multiply;
  /// Moves the gradient on, as a share of the graphic's size.
  float offset = 0;
  Gradient gradient = {.colorKeys = {{Color::Black(), 0}, {Color::White(), 1}}, .alphaKeys = {}};

 private:
  void ModifyStream(VertexStream& stream) override;
};

void Describe(TypeBuilder<UIGradientEffect::Direction>& type);

}  // namespace game
