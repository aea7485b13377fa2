/*
 * Gives vertex effects their common frame: take the triangle stream out of the mesh, let the
 * subclass edit it, and put it back. The helpers turn positions into fractions of a box, for
 * effects that spread something over a quad, the vertices or the rectangle.
 */
#include "ui/widgets/effects/StreamEffect.h"

#include <fmt/format.h>

#include <array>

#include "base/Describe.h"

namespace game {
namespace {

// The corners in the order of a quad's six vertices, with y counted downwards.
constexpr std::array<Vector2, kVerticesPerQuad> kQuadPlaces{{{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}};

float Share(float part, float whole) { return whole != 0 ? part / whole : 0; }

}  // namespace

bool UsesMarkerShader(const Material& material) {
  const Ref<Shader> shader = material.GetShader();
  return shader && shader->Name() == kMarkerShaderName;
}

Text& RequireText(const Component& effect) {
  const auto text = effect.GetComponent<Text>();
  if (!text) throw StateError(fmt::format("{} needs a Text beside it", effect.GetType().name));
  return *text;
}

Rect ExtentOf(std::span<const UIVertex> vertices) {
  // Starting from a vertex and not from zero keeps the origin out of a box that lies away from it.
  Vector2 min = vertices.front().position;
  Vector2 max = min;
  for (const UIVertex& vertex : vertices) {
    min = Vector2::Min(min, vertex.position);
    max = Vector2::Max(max, vertex.position);
  }
  return Rect::MinMax(min, max);
}

Vector2 FractionFromTopLeft(const Rect& area, Vector2 point) {
  // Positions grow upwards but the fraction grows downwards: in an area from y = 0 to 20, a point
  // at 15 gives 5 / 20 = 0.25.
  return {Share(point.x - area.XMin(), area.width), Share(area.YMax() - point.y, area.height)};
}

Vector2 FractionFromBottomLeft(const Rect& area, Vector2 point) {
  return {Share(point.x - area.XMin(), area.width), Share(point.y - area.YMin(), area.height)};
}

void Describe(TypeBuilder<EffectExtent>& type) {
  using enum EffectExtent;
  type.Enumerator("EachQuad", EachQuad).Enumerator("Vertices", Vertices).Enumerator("Rectangle", Rectangle);
}

void StreamEffect::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  VertexStream stream;
  mesh.GetUIVertexStream(stream);
  if (stream.empty()) return;
  ModifyStream(stream);
  // Cleared only after the edit has succeeded, so an exception from `ModifyStream` leaves the mesh
  // intact.
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
}

std::vector<Vector2> StreamEffect::PlacesIn(EffectExtent extent, const VertexStream& stream) const {
  const bool wholeGraphic = extent == EffectExtent::Vertices || extent == EffectExtent::Rectangle;
  const Rect area = extent == EffectExtent::Vertices ? ExtentOf(stream) : GetRectTransform().GetRect();
  std::vector<Vector2> places;
  places.reserve(stream.size());
  for (const UIVertex& vertex : stream) {
    // The number of places so far is the index of this vertex: vertex 8 is 8 % 6 = 2, a bottom
    // right corner.
    places.push_back(wholeGraphic ? FractionFromTopLeft(area, vertex.position)
                                  : kQuadPlaces[places.size() % kVerticesPerQuad]);
  }
  return places;
}

}  // namespace game
