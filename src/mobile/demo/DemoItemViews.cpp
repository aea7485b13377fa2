#include "mobile/demo/DemoItemViews.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/hubs/SdkItemCatalog.h"

namespace mobile {

namespace {

/// Writes the item's texts and icon when the catalogue holds it; says whether it did.
bool ShowItem(const std::string& id, const base::Ref<engine::GameObject>& icon,
              const base::Ref<engine::GameObject>& nameText,
              const base::Ref<engine::GameObject>& detailText) {
  const base::Shared<SdkCatalogItem> item = SdkItemCatalog::Instance()->Find(id);
  if (!item) return false;
  DemoText::SetText(nameText, std::string(DemoItemView::kIdPrefix) + id);
  DemoText::SetText(detailText, std::string(DemoItemView::kNamePrefix) + item->Name);
  if (item->Icon) DemoText::SetPicture(*icon, item->Icon);
  return true;
}

/// The icon's main texture; a sprite renderer's is its sprite's.
base::Ref<engine::Texture> IconTexture(engine::GameObject& icon) {
  const base::Ref<engine::Texture> texture = DemoMaterialUtil::GetMainTexture(icon.GetTransform());
  if (texture) return texture;
  const base::Ref<engine::SpriteRenderer> sprites = icon.GetComponent<engine::SpriteRenderer>();
  return sprites && sprites->GetSprite() ? base::Ref<engine::Texture>(sprites->GetSprite()->GetTexture())
                                         : nullptr;
}

}  // namespace

void DemoItemView::Describe(base::TypeBuilder<DemoItemView>& type) {
  type.Base<engine::Behaviour>()
      .Field("id", &DemoItemView::id)
      .Field("icon", &DemoItemView::icon)
      .Field("nameText", &DemoItemView::nameText)
      .Field("detailText", &DemoItemView::detailText)
      .Field("placeholderTexture", &DemoItemView::placeholderTexture)
      .Method("Show", &DemoItemView::Show)
      .Method("Request", &DemoItemView::Request);
}

void DemoItemView::Awake() { placeholderTexture = IconTexture(*icon); }

void DemoItemView::Start() {
  if (!id.empty()) Show(id);
}

void DemoItemView::Show(const std::string& itemId) {
  id = itemId;
  DemoText::SetText(nameText, "");
  DemoText::SetText(detailText, "");
  DemoText::SetPicture(*icon, placeholderTexture);
  ShowItem(id, icon, nameText, detailText);
}

void DemoItemView::Request() { SdkEventHubF::Instance()->CallNative3(1, 1, {id}); }

void DemoItemDetails::Describe(base::TypeBuilder<DemoItemDetails>& type) {
  type.Base<engine::Behaviour>()
      .Field("icon", &DemoItemDetails::icon)
      .Field("titleText", &DemoItemDetails::titleText)
      .Field("stateText", &DemoItemDetails::stateText)
      .Field("nameText", &DemoItemDetails::nameText)
      .Field("detailText", &DemoItemDetails::detailText)
      .Field("placeholderTexture", &DemoItemDetails::placeholderTexture);
}

void DemoItemDetails::Awake() { placeholderTexture = IconTexture(*icon); }

void DemoItemDetails::Show(const SdkTitledRecord& record) {
  DemoText::SetText(titleText, "");
  DemoText::SetText(nameText, "");
  DemoText::SetText(detailText, "");
  DemoText::SetText(stateText, SdkEnumKName(SdkEnumK::Unset));
  DemoText::SetPicture(*icon, placeholderTexture);
  ShowItem(record.Id, icon, nameText, detailText);
  DemoText::SetText(titleText, std::string(kTitlePrefix) + record.Title);
  DemoText::SetText(stateText, std::string(kStatePrefix) + SdkEnumKName(record.State));
}

}  // namespace mobile
