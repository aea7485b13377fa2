#include "ui/widgets/effects/MaterialEffects.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "engine/ui/Image.h"

namespace game {

using namespace EffectMaterialName;

namespace {

constexpr Vector4 kLetterMark{1, 1, 0, 0};
/// The settings at which the shader gets 1.
constexpr float kFullOffset = 500;
constexpr float kFullStrength = 250;

Shader& MaskShader() {
  const auto shader = Shader::Find(kMaskShader);
  return shader ? *shader : Shader::Create(kMaskShader);
}

}  // namespace

Material& MaterialEffect::GetModifiedMaterial(Material& baseMaterial) {
  if (!IsActive()) return baseMaterial;
  if (!UsesMarkerShader(baseMaterial)) {
    Log::Info("{} needs a material of the shader {} for its {}", Name(), kMarkerShaderName, GetType().name);
    return baseMaterial;
  }
  if (!modifiedMaterial) modifiedMaterial = Material::Copy(baseMaterial);
  modifiedMaterial->CopyPropertiesFromMaterial(baseMaterial);
  modifiedMaterial->SetName(fmt::format("{} with {}", baseMaterial.Name(), keyword));
  modifiedMaterial->hideFlags =
      HideFlags{ToUnderlying(HideFlags::HideInHierarchy) | ToUnderlying(HideFlags::HideInInspector)};
  modifiedMaterial->EnableKeyword(keyword);
  WriteProperties(*modifiedMaterial);
  return *modifiedMaterial;
}

void MaterialEffect::RefreshMaterial() const {
  if (const auto graphic = GetGraphic()) graphic->SetMaterialDirty();
}

void MaterialEffect::RefreshMaterialIfCreated() const {
  if (modifiedMaterial) RefreshMaterial();
}

void MaterialEffect::MarkAsLetter(UIVertex& vertex) {
  if (vertex.uv1 == Vector4::Zero()) vertex.uv1 = kLetterMark;
}

void MaterialEffect::OnEnable() {
  StreamEffect::OnEnable();
  RefreshMaterial();
}

void MaterialEffect::OnDisable() {
  StreamEffect::OnDisable();
  RefreshMaterialIfCreated();
}

void MaterialEffect::OnDestroy() {
  if (modifiedMaterial) Destroy(modifiedMaterial);
}

void DualColorMaterialEffect::Describe(TypeBuilder<DualColorMaterialEffect>& type) {
  type.Base<BaseMeshEffect>()
      .Field("firstMode", &DualColorMaterialEffect::firstMode)
      .Field("firstColor", &DualColorMaterialEffect::firstColor)
      .Field("secondMode", &DualColorMaterialEffect::secondMode)
      .Field("secondColor", &DualColorMaterialEffect::secondColor)
      .Field("shaderOffset", &DualColorMaterialEffect::shaderOffset);
}

void DualColorMaterialEffect::ModifyStream(VertexStream& stream) {
  if (stream.size() % kVerticesPerQuad != 0) throw RangeError("A two-colour effect needs a mesh of quads");
  for (size_t first = 0; first < stream.size(); first += kVerticesPerQuad) {
    const auto quad = std::span(stream).subspan(first, kVerticesPerQuad);
    const Vector3 right = (quad[1].uv0 - quad[0].uv0).Xyz().Normalized();
    const Vector3 up = (quad[1].uv0 - quad[2].uv0).Xyz().Normalized();
    for (UIVertex& vertex : quad) {
      vertex.tangent = {right.x, right.y, up.x, up.y};
      MarkAsLetter(vertex);
    }
  }
}

void DualColorMaterialEffect::WriteProperties(Material& material) const {
  material.SetColor(kFirstColor, firstColor);
  material.SetColor(kSecondColor, secondColor);
  material.SetVector(kColorOffset, {shaderOffset.x / kFullOffset, shaderOffset.y / kFullOffset, 0, 0});
  material.SetInt(kFirstMode, firstMode);
  material.SetInt(kSecondMode, secondMode);
}

void TintMaterialEffect::Describe(TypeBuilder<TintMaterialEffect>& type) {
  type.Base<BaseMeshEffect>()
      .Field("mode", &TintMaterialEffect::mode)
      .Field("color", &TintMaterialEffect::color)
      .Field("strength", &TintMaterialEffect::strength);
}

void TintMaterialEffect::ModifyStream(VertexStream& stream) {
  for (UIVertex& vertex : stream) MarkAsLetter(vertex);
}

void TintMaterialEffect::WriteProperties(Material& material) const {
  material.SetColor(kTintColor, color);
  material.SetFloat(kTintStrength, strength / kFullStrength);
  material.SetInt(kTintMode, mode);
}

void TextureMaterialEffect::Describe(TypeBuilder<TextureMaterialEffect>& type) {
  type.Base<BaseMeshEffect>()
      .Field("extentMode", &TextureMaterialEffect::extentMode)
      .Field("mode", &TextureMaterialEffect::mode)
      .Field("texture", &TextureMaterialEffect::texture);
}

void TextureMaterialEffect::ModifyStream(VertexStream& stream) {
  const std::vector<Vector2> places = PlacesIn(extentMode, stream);
  for (size_t i = 0; i < stream.size(); ++i) stream[i].uv1 = {1 + places[i].x, 2 - places[i].y, 0, 0};
}

void TextureMaterialEffect::WriteProperties(Material& material) const {
  material.SetTexture(kOverlayTexture, texture);
  material.SetInt(kOverlayMode, mode);
}

void RectTextureMaskEffect::Describe(TypeBuilder<RectTextureMaskEffect>& type) {
  type.Base<Behaviour>()
      .Field("target", &RectTextureMaskEffect::target)
      .Field("maskTexture", &RectTextureMaskEffect::maskTexture)
      .Field("maskValue", &RectTextureMaskEffect::maskValue)
      .Field("switchA", &RectTextureMaskEffect::switchA)
      .Field("switchB", &RectTextureMaskEffect::switchB)
      .Field("switchC", &RectTextureMaskEffect::switchC);
}

void RectTextureMaskEffect::Start() {
  const Ref<Graphic> text = GetComponent<Text>();
  const Ref<Graphic> graphic = text ? text : Ref<Graphic>(GetComponent<Image>());
  if (!graphic) return;
  material = Material::Create(MaskShader());
  graphic->SetMaterial(material);
  // The texture takes the place of the parent's own mask.
  const Ref<Transform> parent = GetTransform().Parent();
  if (text && target && parent) parent->GetGameObject().GetOrAddComponent<Mask>().SetEnabled(false);
}

void RectTextureMaskEffect::OnDestroy() {
  if (material) Destroy(material);
}

void RectTextureMaskEffect::Update() {
  if (target && material) ApplyMapping();
}

Rect RectTextureMaskEffect::MapRect() const {
  if (!target) return {};
  const auto corners = GetRectTransform().GetWorldCorners();
  const Transform& space = target->GetTransform();
  return Rect::MinMax(space.InverseTransformPoint(corners[0]), space.InverseTransformPoint(corners[2]));
}

void RectTextureMaskEffect::ApplyMapping() {
  const Rect area = MapRect();
  if (area.width != 0 && area.height != 0) {
    const Vector2 scale(1 / area.width, 1 / area.height);
    material->SetTextureScale(kMaskTexture, scale);
    material->SetTextureOffset(kMaskTexture, Vector2::Scale(-area.Position(), scale));
  }
  material->SetTexture(kMaskTexture, maskTexture);
  material->SetFloat(kMaskSwitchA, switchA ? 1 : 0);
  material->SetInt(kMaskSwitchB, switchB);
  material->SetInt(kMaskSwitchC, switchC);
  material->SetFloat(kMaskValue, maskValue);
}

}  // namespace game
