/*
 * Keeps the mesh and material of a UI element up to date and draws them. Setters only raise a
 * dirty flag and queue the graphic; the registry later calls `Rebuild`, which fills the canvas
 * renderer, and `DrawInCanvas` draws what the renderer holds. Other components on the same object
 * can step in: material modifiers, mesh modifiers such as `Shadow`, and raycast filters. One spare
 * mesh buffer is shared by the rebuilds of a world.
 */
#include "engine/ui/Graphic.h"

#include "base/Describe.h"
#include "base/ScopeGuard.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

struct SharedGraphicState {
  Ref<Material> defaultMaterial;
  /// Lent to one rebuild after another, which so stop allocating.
  VertexHelper spareMesh;
};

}  // namespace

void CanvasRenderer::Describe(TypeBuilder<CanvasRenderer>& type) { type.Base<Component>(); }

void CanvasRenderer::SetMesh(const VertexHelper& mesh) {
  vertices.clear();
  // Copies the mesh, since the helper goes back to be reused by the next graphic. Only x and y of
  // the first texture coordinate are kept.
  for (const UIVertex& vertex : mesh.Vertices()) {
    vertices.push_back({vertex.position, {vertex.uv0.x, vertex.uv0.y}, vertex.color});
  }
  indices.assign(mesh.Indices().begin(), mesh.Indices().end());
}

void CanvasRenderer::Clear() {
  vertices.clear();
  indices.clear();
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<UIBehaviour>()
      .Field("color", &Graphic::color)
      .Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Field("material", &Graphic::material)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

Material& Graphic::DefaultMaterial() {
  Ref<Material>& shared = WorldState<SharedGraphicState>().defaultMaterial;
  // Made on first use, and again if the shared one is gone.
  if (!shared) {
    shared = Material::Create(Shader::Find(ShaderName::kDefault));
    shared->SetName(std::string(kDefaultMaterialName));
  }
  return *shared;
}

void Graphic::SetColor(Color value) {
  if (Assign(color, value)) SetVerticesDirty();
}

void Graphic::SetMaterial(Ref<Material> value) {
  if (Assign(material, value)) SetMaterialDirty();
}

Material& Graphic::MaterialForRendering() {
  Material* result = &GetMaterial();
  // The modifiers form a chain: each gets the material that the one before returned.
  ForEachEnabled<IMaterialModifier>(
      GetGameObject(), [&](IMaterialModifier& modifier) { result = &modifier.GetModifiedMaterial(*result); });
  return *result;
}

Texture& Graphic::MainTexture() const { return Texture2D::White(); }

CanvasRenderer& Graphic::GetCanvasRenderer() {
  if (!canvasRenderer) canvasRenderer = GetGameObject().GetOrAddComponent<CanvasRenderer>();
  return *canvasRenderer;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
  // Nothing is lost while inactive, as `OnEnable` marks everything dirty.
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::SetVerticesDirty() { MarkDirty(verticesDirty); }

void Graphic::SetMaterialDirty() { MarkDirty(materialDirty); }

void Graphic::MarkDirty(bool& flag) {
  if (!IsActive()) return;
  // A raised flag means that the graphic is already queued, so this test must come before the flag
  // is set. Changing colour and then material queues it once.
  if (!verticesDirty && !materialDirty) CanvasUpdateRegistry::RegisterForGraphicRebuild(*this);
  flag = true;
}

void Graphic::SetFixedSize(Vector2 size) {
  RectTransform& rect = GetRectTransform();
  // With both anchors at one point the size delta is the size itself, whatever the parent's size.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(size);
}

bool Graphic::Raycast(Vector2 screenPoint, Ref<Camera> eventCamera) {
  bool hit = CanvasGroup::EffectOn(GetTransform()).blocksRaycasts;
  // Filters on the graphic and on its ancestors must all agree. A canvas with its own sorting ends
  // the climb, but only after the filters on its object have been asked.
  for (Ref<Transform> step = GetTransform(); step && hit; step = step->Parent()) {
    ForEachEnabled<ICanvasRaycastFilter>(step->GetGameObject(), [&](ICanvasRaycastFilter& filter) {
      hit = hit && filter.IsRaycastLocationValid(screenPoint, eventCamera);
    });
    const auto canvas = step->GetComponent<Canvas>();
    if (canvas && canvas->OverrideSorting()) break;
  }
  return hit;
}

void Graphic::Rebuild(CanvasUpdate stage) {
  if (stage != CanvasUpdate::PreRender) return;
  // The flags drop before the work starts, so a change made during the rebuild queues the graphic
  // again instead of being swallowed.
  const bool geometry = std::exchange(verticesDirty, false);
  if (std::exchange(materialDirty, false)) UpdateMaterial();
  if (geometry) UpdateGeometry();
}

void Graphic::UpdateGeometry() {
  VertexHelper& spare = WorldState<SharedGraphicState>().spareMesh;
  // Moved out of the shared state, so that a rebuild started from inside this one cannot write
  // into the same buffer. The guard returns it even if a modifier throws.
  VertexHelper mesh = std::move(spare);
  const ScopeGuard giveBack([&] { spare = std::move(mesh); });

  // The buffer still holds the vertices of the graphic that used it last.
  mesh.Clear();
  const Rect area = GetRectTransform().GetRect();
  // A rect of negative size yields an empty mesh, which still reaches the renderer and replaces
  // the old one.
  if (area.width >= 0 && area.height >= 0) OnPopulateMesh(mesh);
  ForEachEnabled<IMeshModifier>(GetGameObject(), [&](IMeshModifier& effect) { effect.ModifyMesh(mesh); });
  GetCanvasRenderer().SetMesh(mesh);
}

void Graphic::UpdateMaterial() {
  GetCanvasRenderer().SetMaterial(MaterialForRendering());
  GetCanvasRenderer().SetTexture(MainTexture());
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  mesh.AddRect(GetRectTransform().GetRect(), color, {0, 0, 1, 1});
}

void Graphic::DrawInCanvas(DrawContext& context, float alpha, const std::optional<Rect>& clip) {
  const CanvasRenderer& renderer = GetCanvasRenderer();
  Paint paint{
      .texture = renderer.GetTexture(), .material = renderer.GetMaterial(), .tint = renderer.GetColor()};
  // Opacities multiply: a renderer at 0.5 under an `alpha` of 0.4 is drawn at 0.2. At 0 the draw
  // is skipped.
  paint.tint.a *= alpha;
  if (IsMaskable()) paint.clip = clip;
  if (paint.tint.a > 0) Draw(context, GetTransform().LocalToWorldMatrix(), paint);
}

void Graphic::Draw(DrawContext& context, const Matrix4x4& localToWorld, Paint paint) {
  const CanvasRenderer& renderer = GetCanvasRenderer();
  if (!renderer.Indices().empty()) context.Draw(renderer.Vertices(), renderer.Indices(), localToWorld, paint);
}

void Graphic::Awake() {
  UIBehaviour::Awake();
  GetCanvasRenderer();
}

void Graphic::OnEnable() {
  // The registry passes over disabled graphics without calling `Rebuild`, so flags may be left
  // from before. Without this reset `MarkDirty` would take the graphic for queued and never
  // register it.
  verticesDirty = materialDirty = false;
  SetAllDirty();
}

// Goes round `SetLayoutDirty`, whose active check could drop the request just when the layout has
// to close the gap.
void Graphic::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }

void Graphic::OnRectTransformDimensionsChange() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic>& type) {
  type.Base<Graphic>().Field("maskable", &MaskableGraphic::maskable);
}

void BaseMeshEffect::Describe(TypeBuilder<BaseMeshEffect>& type) { type.Base<UIBehaviour>(); }

void BaseMeshEffect::SetGraphicDirty() const {
  if (const auto graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
  type.Base<BaseMeshEffect>()
      .Field("effectColor", &Shadow::effectColor)
      .Field("effectDistance", &Shadow::effectDistance)
      .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::SetEffectColor(Color value) {
  effectColor = value;
  SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 value) {
  const Vector2 limit = Vector2::One() * kMaxEffectDistance;
  // Each axis is clamped by itself. Moving further beyond the limit changes nothing and causes no
  // rebuild.
  if (Assign(effectDistance, Vector2::Max(-limit, Vector2::Min(limit, value)))) SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
  useGraphicAlpha = value;
  SetGraphicDirty();
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  // Works on a plain list of triangle corners, which grows to twice its length: a quad's 6 become
  // 12.
  mesh.GetUIVertexStream(stream);
  ApplyShadowZeroAlloc(stream, effectColor, 0, static_cast<int>(stream.size()), effectDistance.x,
                       effectDistance.y);
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
}

void Shadow::ApplyShadowZeroAlloc(std::vector<UIVertex>& stream, Color32 color, int start, int end, float x,
                                  float y) const {
  // The originals move to the end and their old places become the shadow, so the shadow is drawn
  // first and lies behind. For 6 vertices, 0 to 5 are shadow and 6 to 11 the originals. `end` is
  // fixed beforehand, so the loop does not reach what it appends.
  for (int i = start; i < end; ++i) {
    // Taken by value, and the reference below only after `push_back`, because growing the vector
    // may move its elements.
    const UIVertex original = stream.at(i);
    stream.push_back(original);
    UIVertex& copy = stream[i];
    copy.position += Vector3(x, y, 0);
    copy.color = color;
    // Scales one alpha by the other within 0 to 255: 128 and 128 give 16384 / 255, cut to 64.
    if (useGraphicAlpha) copy.color.a = static_cast<std::uint8_t>(color.a * original.color.a / 255);
  }
}

}  // namespace engine
