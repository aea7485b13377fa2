/*
 * Builds shadows, outlines and bevels by copying a graphic's vertices, shifting and recolouring
 * the copies, and putting them ahead of the graphic in one triangle stream, so that they are drawn
 * first and end up beneath it. Each effect fills a `ShadowLayers`, narrows its source to the
 * letters if asked, adds layers from the lowest up and finishes once. The `Shadow` subclasses
 * check `IsActive` and rewrite the mesh themselves; the `StreamEffect` subclasses leave both to
 * their base.
 */
#include "ui/widgets/effects/ShadowEffects.h"

#include <fmt/format.h>

#include "base/Describe.h"

namespace game {
namespace {

/// Collects the layers that go beneath a graphic, lowest first.
class ShadowLayers {
 public:
  /// `text` is null for other graphics.
  ShadowLayers(VertexStream graphicStream, Ref<Text> text, bool useGraphicAlpha)
      : graphic(std::move(graphicStream)),
        source(graphic),
        useGraphicAlpha(useGraphicAlpha),
        marked(text && UsesMarkerShader(text->GetMaterial())) {}
  ShadowLayers(const VertexHelper& mesh, Ref<Text> text, bool useGraphicAlpha)
      : ShadowLayers(StreamOf(mesh), text, useGraphicAlpha) {}
  // The `source` of a copy would still point into the `graphic` of the object it came from.
  ShadowLayers(const ShadowLayers&) = delete;
  ShadowLayers& operator=(const ShadowLayers&) = delete;

  /// The letters are the end of the stream, as every effect leaves them on top.
  void CopyLettersOnly(Text& text) {
    // At six vertices for each visible character, 10 characters are the last 60 vertices. Taking
    // more from a span than it holds is undefined, hence the check before `last`.
    const auto count =
        static_cast<size_t>(text.CachedTextGenerator().CharacterCountVisible() * kVerticesPerQuad);
    if (count > graphic.size()) {
      throw RangeError(
          fmt::format("The letters take {} vertices, and the mesh has {}", count, graphic.size()));
    }
    source = source.last(count);
  }
  std::span<const UIVertex> Source() const { return source; }

  /// `displace` gives the offset of the copy of a vertex at a position.
  void AddLayer(Color32 color, auto displace) {
    for (UIVertex vertex : source) {
      // Integer product of two values from 0 to 255: 128 over 128 gives 16384 / 255 = 64, so a
      // copy fades along with its vertex.
      const int alpha = useGraphicAlpha ? color.a * vertex.color.a / 255 : color.a;
      vertex.position += Vector3(displace(Vector2(vertex.position)));
      vertex.color = {color.r, color.g, color.b, static_cast<uint8_t>(alpha)};
      // A `uv1` of zero tells the marker shader that this is a layer and not a letter.
      if (marked) vertex.uv1 = Vector4::Zero();
      layers.push_back(vertex);
    }
  }
  void AddShadowCopies(Color32 color, std::initializer_list<Vector2> offsets) {
    for (const Vector2 offset : offsets) AddLayer(color, [offset](Vector2) { return offset; });
  }

  /// The layers, then the graphic itself.
  VertexStream Finish() {
    // The graphic goes in whole, even when only its letters were copied. `layers` is moved out
    // afterwards, so this works once.
    layers.insert(layers.end(), graphic.begin(), graphic.end());
    return std::move(layers);
  }
  void WriteTo(VertexHelper& mesh) {
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(Finish());
  }

 private:
  static VertexStream StreamOf(const VertexHelper& mesh) {
    VertexStream stream;
    mesh.GetUIVertexStream(stream);
    return stream;
  }

  // Must stay declared before `source`, which views it: members are initialised in the order of
  // their declaration.
  VertexStream graphic;
  std::span<const UIVertex> source;
  VertexStream layers;
  bool useGraphicAlpha;
  bool marked;
};

}  // namespace

void DropShadowEffect::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  ShadowLayers layers(mesh, GetComponent<Text>(), UseGraphicAlpha());
  layers.AddShadowCopies(EffectColor(), {EffectDistance()});
  layers.WriteTo(mesh);
}

void FourWayOutline::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  ShadowLayers layers(mesh, GetComponent<Text>(), UseGraphicAlpha());
  const auto [x, y] = EffectDistance();
  layers.AddShadowCopies(EffectColor(), {{x, y}, {x, -y}, {-x, y}, {-x, -y}});
  layers.WriteTo(mesh);
}

void EightWayOutline::ModifyMesh(VertexHelper& mesh) {
  constexpr float kDiagonal = 0.707f;
  if (!IsActive()) return;
  ShadowLayers layers(mesh, RequireText(*this), UseGraphicAlpha());
  const auto [x, y] = EffectDistance();
  // 0.707 is about 1 / sqrt(2), so with equal x and y the diagonal copies lie as far out as the
  // straight ones: (2, 2) becomes (1.414, 1.414), whose length is 2.
  const auto [dx, dy] = EffectDistance() * kDiagonal;
  layers.AddShadowCopies(EffectColor(), {{-dx, -dy}, {-dx, dy}, {dx, -dy}, {dx, dy}});
  layers.AddShadowCopies(EffectColor(), {{-x, 0}, {x, 0}, {0, -y}, {0, y}});
  layers.WriteTo(mesh);
}

void SoftShadow::Describe(TypeBuilder<SoftShadow>& type) {
  type.Base<Shadow>().Field("spread", &SoftShadow::spread).Field("textOnly", &SoftShadow::textOnly);
}

void SoftShadow::SetSpread(float value) {
  spread = value;
  SetGraphicDirty();
}

void SoftShadow::SetTextOnly(bool value) {
  textOnly = value;
  SetGraphicDirty();
}

void SoftShadow::ModifyMesh(VertexHelper& mesh) {
  constexpr float kLayerOpacity = 0.25f;
  if (!IsActive()) return;
  Text& text = RequireText(*this);
  ShadowLayers layers(mesh, text, UseGraphicAlpha());
  if (textOnly) layers.CopyLettersOnly(text);

  const Color color = EffectColor().WithAlpha(EffectColor().a * kLayerOpacity);
  layers.AddShadowCopies(color, {EffectDistance()});
  for (const float x : {-1.f, 0.f, 1.f}) {
    for (const float y : {-1.f, 0.f, 1.f}) {
      // The centre copy was added above, so the grid skips it and adds the eight around it.
      if (x != 0 || y != 0) layers.AddShadowCopies(color, {EffectDistance() + Vector2(x, y) * spread});
    }
  }
  layers.WriteTo(mesh);
}

void BevelEffect::Describe(TypeBuilder<BevelEffect>& type) {
  type.Base<BaseMeshEffect>()
      .Field("highlightColor", &BevelEffect::highlightColor)
      .Field("shadowColor", &BevelEffect::shadowColor)
      .Field("effectDistance", &BevelEffect::effectDistance)
      .Field("useGraphicAlpha", &BevelEffect::useGraphicAlpha);
}

void BevelEffect::ModifyStream(VertexStream& stream) {
  ShadowLayers layers(std::move(stream), RequireText(*this), useGraphicAlpha);
  const auto [x, y] = effectDistance;
  // The highlights are added after the shadows and so cover them where they meet.
  layers.AddShadowCopies(shadowColor, {{0.75f * x, -0.75f * y}, {x, 0.5f * y}, {-0.5f * x, -y}});
  layers.AddShadowCopies(highlightColor, {{-x, 0.5f * y}, {-0.5f * x, y}});
  stream = layers.Finish();
}

void ExtrudedShadow::Describe(TypeBuilder<ExtrudedShadow>& type) {
  type.Base<BaseMeshEffect>()
      .Field("effectColor", &ExtrudedShadow::effectColor)
      .Field("effectDistance", &ExtrudedShadow::effectDistance)
      .Field("spread", &ExtrudedShadow::spread)
      .Field("textOnly", &ExtrudedShadow::textOnly)
      .Field("useGraphicAlpha", &ExtrudedShadow::useGraphicAlpha);
}

void ExtrudedShadow::ModifyStream(VertexStream& stream) {
  Text& text = RequireText(*this);
  ShadowLayers layers(std::move(stream), text, useGraphicAlpha);
  if (textOnly) layers.CopyLettersOnly(text);

  // A text without visible letters leaves no source, and `ExtentOf` needs at least one vertex. The
  // empty box then goes unused, as there is nothing to displace.
  const Rect extent = layers.Source().empty() ? Rect() : ExtentOf(layers.Source());
  for (const float depth : {0.25f, 0.5f, 0.75f, 1.f}) {
    layers.AddLayer(effectColor, [&](Vector2 position) {
      const Vector2 offset = effectDistance * depth;
      const Vector2 place = FractionFromTopLeft(extent, position + offset);
      // Pulls the sides towards the middle, more so with depth. For a box from x = 0 to 100, a
      // distance of -1 and a spread of 10, the last copy's left edge moves by -1 + 5.1 to 4.1 and
      // its right edge by -1 - 4.9 to 94.1, which makes it 90 wide.
      return offset + Vector2((0.5f - place.x) * spread.x, (place.y - 0.5f) * spread.y) * depth;
    });
  }
  stream = layers.Finish();
}

}  // namespace game
