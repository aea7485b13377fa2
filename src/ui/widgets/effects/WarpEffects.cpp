/*
 * Moves the vertices of a graphic by an offset that depends on their relative place in it.
 * ModifyStream chooses the reference rectangle, turns each position into a fraction of it and adds
 * what the subclass's Displacement returns for that fraction.
 */
#include "ui/widgets/effects/WarpEffects.h"

#include "base/Describe.h"

namespace game {

void Describe(TypeBuilder<WarpEffect::Extent>& type) {
  using enum WarpEffect::Extent;
  type.Enumerator("Vertices", Vertices).Enumerator("Rectangle", Rectangle);
}

void WarpEffect::Describe(TypeBuilder<WarpEffect>& type) {
  type.Base<BaseMeshEffect>().Field("extentMode", &WarpEffect::extentMode);
}

void WarpEffect::ModifyStream(VertexStream& stream) {
  // Fixed before the loop, so that vertices already moved do not shift the fractions of those
  // still to come.
  const Rect extent = extentMode == Extent::Rectangle ? GetRectTransform().GetRect() : ExtentOf(stream);
  for (UIVertex& vertex : stream) {
    vertex.position += Vector3(Displacement(FractionFromBottomLeft(extent, vertex.position)));
  }
}

void CurveBendEffect::Describe(TypeBuilder<CurveBendEffect>& type) {
  type.Base<WarpEffect>()
      .Field("curve", &CurveBendEffect::curve)
      .Field("amplitude", &CurveBendEffect::amplitude);
}

void CornerWarpEffect::Describe(TypeBuilder<CornerWarpEffect>& type) {
  type.Base<WarpEffect>()
      .Field("topLeft", &CornerWarpEffect::topLeft)
      .Field("topRight", &CornerWarpEffect::topRight)
      .Field("bottomLeft", &CornerWarpEffect::bottomLeft)
      .Field("bottomRight", &CornerWarpEffect::bottomRight);
}

Vector2 CornerWarpEffect::Displacement(Vector2 place) const {
  const auto mix = [](Vector2 from, Vector2 to, float share) { return from * (1 - share) + to * share; };
  // Blends along the bottom and top edges first, then between the two results. With topLeft (0,
  // 10) and topRight (0, 20), the place (0.5, 1) moves by (0, 15).
  return mix(mix(bottomLeft, bottomRight, place.x), mix(topLeft, topRight, place.x), place.y);
}

}  // namespace game
