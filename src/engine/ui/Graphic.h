#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

/// Holds the finished mesh of the graphic beside it, and a tint that costs no rebuild.
class CanvasRenderer : public Component {
 public:
  static void Describe(TypeBuilder<CanvasRenderer>& type);

  void SetMesh(const VertexHelper& mesh);
  void Clear();
  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const int> Indices() const { return indices; }

  Ref<Material> GetMaterial() const { return material; }
  void SetMaterial(Ref<Material> value) { material = value; }
  Ref<Texture> GetTexture() const { return texture; }
  void SetTexture(Ref<Texture> value) { texture = value; }

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float GetAlpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }

 private:
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  Ref<Material> material;
  Ref<Texture> texture;
  Color color = Color::White();
};

/// A component that changes the mesh of the graphic beside it. They run in the order of the components.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

/// A component that replaces the material with which the graphic beside it is drawn.
class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  virtual Material& GetModifiedMaterial(Material& baseMaterial) = 0;
};

/// Anything that a canvas draws and the pointer can hit; an object has at most one. Changes only mark it
/// dirty, and its mesh is built before the next picture. A rebuild that throws leaves the old mesh.
class Graphic : public UIBehaviour, public ICanvasElement {
 public:
  static constexpr std::string_view kDefaultMaterialName = "Default UI Material";

  static void Describe(TypeBuilder<Graphic>& type);
  static Material& DefaultMaterial();

  Color GetColor() const { return color; }
  void SetColor(Color value);
  /// The default material when it has none of its own.
  Material& GetMaterial() const { return material ? *material : DefaultMaterial(); }
  void SetMaterial(Ref<Material> value);
  /// The material after all modifiers.
  Material& MaterialForRendering();
  virtual Texture& MainTexture() const;
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  /// Null outside any canvas.
  Ref<Canvas> GetCanvas() const { return Canvas::Of(GetTransform()); }
  CanvasRenderer& GetCanvasRenderer();

  void SetAllDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  /// Gives the rectangle the size of what it shows, if that has one.
  virtual void SetNativeSize() {}

  /// Whether the groups, masks and filters at and above it leave it hit at a point of its rectangle.
  bool Raycast(Vector2 screenPoint, Ref<Camera> eventCamera);

  void Rebuild(CanvasUpdate stage) override;
  /// `alpha` and `clip` are those of the groups and masks above it.
  void DrawInCanvas(DrawContext& context, float alpha, const std::optional<Rect>& clip);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override { SetAllDirty(); }

  /// Fills the cleared mesh; here, with one quad over the rectangle.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  /// The two halves of a rebuild. A graphic whose renderer is filled by someone else overrides them.
  virtual void UpdateGeometry();
  virtual void UpdateMaterial();
  /// Draws the renderer's mesh. A graphic of several textures overrides it, and changes only `paint.texture`.
  virtual void Draw(DrawContext& context, const Matrix4x4& localToWorld, Paint paint);
  virtual bool IsMaskable() const { return false; }

  /// Stops the rectangle from stretching and gives it a size.
  void SetFixedSize(Vector2 size);

 private:
  void MarkDirty(bool& flag);

  Color color = Color::White();
  Ref<Material> material;
  bool raycastTarget = true;
  Ref<CanvasRenderer> canvasRenderer;
  bool verticesDirty = false;
  bool materialDirty = false;
};

/// A graphic that masks clip.
class MaskableGraphic : public Graphic {
 public:
  static void Describe(TypeBuilder<MaskableGraphic>& type);

  bool maskable = true;

 protected:
  bool IsMaskable() const override { return maskable; }
};

/// Base of the mesh modifiers. Switching one on or off rebuilds its graphic.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
 public:
  static void Describe(TypeBuilder<BaseMeshEffect>& type);

 protected:
  /// Null when the object has none.
  Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }
  /// Marks the graphic's vertices dirty, if there is one.
  void SetGraphicDirty() const;

  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
};

/// Draws a displaced copy of the graphic in one colour beneath it.
class Shadow : public BaseMeshEffect {
 public:
  static constexpr float kMaxEffectDistance = 600;

  static void Describe(TypeBuilder<Shadow>& type);

  Color EffectColor() const { return effectColor; }
  void SetEffectColor(Color value);
  Vector2 EffectDistance() const { return effectDistance; }
  void SetEffectDistance(Vector2 value);
  /// Whether the copy fades with the graphic.
  bool UseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(VertexHelper& mesh) override;

 protected:
  /// Appends the vertices from `start` to before `end` unchanged, and makes the originals the displaced copy.
  void ApplyShadowZeroAlloc(std::vector<UIVertex>& stream, Color32 color, int start, int end, float x,
                            float y) const;

 private:
  Color effectColor = {0, 0, 0, 0.5f};
  Vector2 effectDistance = {1, -1};
  bool useGraphicAlpha = true;
};

}  // namespace engine
