#include "mobile/demo/DemoTexts.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"

namespace mobile {

namespace {

int SetMeshTexts(engine::GameObject& object, std::string_view text) {
  const std::vector<base::Ref<engine::TextMesh>> meshes =
      object.GetComponentsInChildren<engine::TextMesh>(true);
  for (const base::Ref<engine::TextMesh>& mesh : meshes) {
    if (mesh) mesh->SetText(text);
  }
  return static_cast<int>(meshes.size());
}

}  // namespace

std::string DemoText::GetText(const base::Ref<engine::Component>& component) {
  if (!component) return {};
  const base::Ref<engine::TextMesh> mesh = component->GetGameObject().GetComponent<engine::TextMesh>();
  return mesh ? mesh->GetText() : std::string();
}

int DemoText::SetText(const base::Ref<engine::Component>& component, std::string_view text) {
  if (!component) return 0;
  return SetMeshTexts(component->GetGameObject(), text);
}

int DemoText::SetText(const base::Ref<engine::GameObject>& object, std::string_view text) {
  if (!object) return 0;
  return SetMeshTexts(*object, text);
}

int DemoText::SetAllTexts(engine::Component& component, std::string_view text) {
  return SetMeshTexts(component.GetGameObject(), text);
}

void DemoText::SetPicture(engine::GameObject& object, base::Ref<engine::Texture> texture) {
  object.GetComponent<engine::Renderer>()->GetMaterial().SetMainTexture(texture);
  // A sprite renderer draws its sprite's texture, not its material's, so the picture becomes its sprite, one
  // unit across, made again only for another texture.
  const base::Ref<engine::SpriteRenderer> sprites = object.GetComponent<engine::SpriteRenderer>();
  const base::Ref<engine::Texture2D> picture = texture.As<engine::Texture2D>();
  if (!sprites || !picture) return;
  if (sprites->GetSprite() && sprites->GetSprite()->GetTexture() == picture) return;
  const float side = static_cast<float>(std::max(picture->Width(), picture->Height()));
  if (side <= 0) return;
  sprites->SetSprite(engine::Sprite::Create(
      *picture, {0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())},
      {0.5f, 0.5f}, side));
}

void DemoMaterialUtil::MakeUnique(engine::Component& component) {
  component.GetComponent<engine::Renderer>()->GetMaterial();
}

base::Ref<engine::Texture> DemoMaterialUtil::GetMainTexture(engine::Component& component) {
  return component.GetComponent<engine::Renderer>()->SharedMaterial().MainTexture();
}

void DemoMaterialUtil::SetMainTexture(engine::Component& component, base::Ref<engine::Texture> texture) {
  component.GetComponent<engine::Renderer>()->GetMaterial().SetMainTexture(texture);
}

void DemoDebugText::Describe(base::TypeBuilder<DemoDebugText>& type) {
  type.Base<engine::Behaviour>()
      .Field("textA", &DemoDebugText::textA)
      .Field("textB", &DemoDebugText::textB)
      .Method("SetBoth", &DemoDebugText::SetBoth);
}

void DemoDebugText::SetBoth(std::string_view text) {
  if (textA) textA->SetText(text);
  if (textB) textB->SetText(text);
}

std::string DemoDebugText::GetFirstText() {
  const base::Ref<DemoDebugText> first = engine::FindObjectOfType<DemoDebugText>();
  if (!first || !first->textA) return {};
  return first->textA->GetText();
}

void SetDebugTexts(std::string_view text) {
  if (const base::Ref<DemoDebugText> first = engine::FindObjectOfType<DemoDebugText>()) first->SetBoth(text);
}

void DemoObject::Describe(base::TypeBuilder<DemoObject>& type) {
  type.Base<engine::Behaviour>()
      .Field("flag", &DemoObject::flag)
      .Field("enabledTexture", &DemoObject::enabledTexture)
      .Field("disabledTexture", &DemoObject::disabledTexture)
      .Method("SetTextureA", &DemoObject::SetTextureA)
      .Method("SetTextureB", &DemoObject::SetTextureB);
}

void DemoObject::SetTextureA() {
  if (enabledTexture) DemoMaterialUtil::SetMainTexture(*this, enabledTexture);
  flag = true;
}

void DemoObject::SetTextureB() {
  if (disabledTexture) DemoMaterialUtil::SetMainTexture(*this, disabledTexture);
  flag = false;
}

}  // namespace mobile
