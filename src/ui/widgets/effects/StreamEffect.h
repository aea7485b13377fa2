#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace game {

/// A graphic's triangles, three vertices each. A text has a quad for every character: top left, top right,
/// bottom right, bottom right, bottom left, top left.
using VertexStream = std::vector<UIVertex>;
inline constexpr int kVerticesPerQuad = 6;

/// The text shader that tells the letters from the layers beneath them, by a `uv1` of zero.
inline constexpr std::string_view kMarkerShaderName = "EffectText";
bool UsesMarkerShader(const Material& material);

/// The `Text` beside an effect that works on letters. Throws when there is none.
Text& RequireText(const Component& effect);

/// The box around the vertices; there must be some.
Rect ExtentOf(std::span<const UIVertex> vertices);
/// Where a point lies across and down an area, from (0, 0) at the top left to (1, 1). 0 on an axis of no
/// size.
Vector2 FractionFromTopLeft(const Rect& area, Vector2 point);
/// Likewise from the bottom left.
Vector2 FractionFromBottomLeft(const Rect& area, Vector2 point);

/// What an effect is spread over.
enum class EffectExtent { EachQuad, Vertices, Rectangle };
void Describe(TypeBuilder<EffectExtent>& type);

/// Base of the effects that edit a graphic's vertices one by one.
class StreamEffect : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& mesh) final;

 protected:
  /// The stream is never empty. Throwing leaves the mesh as it was.
  virtual void ModifyStream(VertexStream& stream) = 0;

  /// For each vertex, where it lies from the top left (0, 0) to the bottom right (1, 1) of the extent.
  std::vector<Vector2> PlacesIn(EffectExtent extent, const VertexStream& stream) const;

  /// Stores a setting and has the graphic rebuilt.
  template <class T>
  void Change(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
    SetGraphicDirty();
  }
  /// Likewise, unless it has that value already.
  template <class T>
  void ChangeIfNew(T& field, std::type_identity_t<T> value) {
    if (Assign(field, std::move(value))) SetGraphicDirty();
  }
};

}  // namespace game
