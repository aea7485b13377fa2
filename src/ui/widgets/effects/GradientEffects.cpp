#include "ui/widgets/effects/GradientEffects.h"

#include "base/Describe.h"

namespace game {

void Describe(TypeBuilder<GradientBlend>& type) {
  using enum GradientBlend;
  type.Enumerator("Replace", Replace).Enumerator("Add", Add).Enumerator("Multiply", Multiply);
}

void Describe(TypeBuilder<UIGradientEffect::Direction>& type) {
  using enum UIGradientEffect::Direction;
  type.Enumerator("Horizontal", Horizontal).Enumerator("Vertical", Vertical);
}

void TwoColorGradientEffect::Describe(TypeBuilder<TwoColorGradientEffect>& type) {
  type.Base<BaseMeshEffect>()
      .Field("extentMode", &TwoColorGradientEffect::extentMode)
      .Field("horizontal", &TwoColorGradientEffect::horizontal)
      .Field("blendMode", &TwoColorGradientEffect::blendMode)
      .Field("startColor", &TwoColorGradientEffect::startColor)
      .Field("endColor", &TwoColorGradientEffect::endColor)
      .Field("useGraphicAlpha", &TwoColorGradientEffect::useGraphicAlpha);
}

Color TwoColorGradientEffect::Blend(GradientBlend mode, Color gradientColor, Color vertexColor) {
  if (mode == GradientBlend::Add) return gradientColor + vertexColor;
  if (mode == GradientBlend::Multiply) return gradientColor * vertexColor;
  return gradientColor;
}

void TwoColorGradientEffect::ModifyStream(VertexStream& stream) {
  const std::vector<Vector2> places = PlacesIn(extentMode, stream);
  for (size_t i = 0; i < stream.size(); ++i) {
    const Color32 own = stream[i].color;
    Color32 color = Blend(blendMode, Color::Lerp(startColor, endColor, places[i][horizontal ? 0 : 1]), own);
    if (useGraphicAlpha) color.a = static_cast<uint8_t>(color.a * own.a / 255);
    stream[i].color = color;
  }
}

void UIGradientEffect::Describe(TypeBuilder<UIGradientEffect>& type) {
  type.Base<BaseMeshEffect>()
      .Field("direction", &UIGradientEffect::direction)
      .Field("blendMode", &UIGradientEffect::blendMode)
      .Field("offset", &UIGradientEffect::offset)
      .Field("gradient", &UIGradientEffect::gradient);
}

void UIGradientEffect::ModifyStream(VertexStream& stream) {
  if (direction != Direction::Horizontal && direction != Direction::Vertical) return;
  const Rect extent = ExtentOf(stream);
  for (UIVertex& vertex : stream) {
    const float place = FractionFromBottomLeft(extent, vertex.position)[ToUnderlying(direction)];
    vertex.color = Blend(gradient.Evaluate(place - offset), vertex.color);
  }
}

}  // namespace game
