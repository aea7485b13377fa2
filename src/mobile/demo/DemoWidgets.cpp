#include "mobile/demo/DemoWidgets.h"

#include "engine/application/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/DemoTexts.h"

namespace mobile {

namespace {

void SetTexts(std::string_view text, std::initializer_list<const base::Ref<engine::TextMesh>*> meshes) {
  for (const base::Ref<engine::TextMesh>* mesh : meshes) (*mesh)->SetText(text);
}

void GiveOwnMaterial(const base::Ref<engine::GameObject>& pictureObject) {
  pictureObject->GetComponent<engine::Renderer>()->GetMaterial();
}

}  // namespace

// Visibility

void ToggleVisibility::Describe(base::TypeBuilder<ToggleVisibility>& type) {
  type.Base<engine::Behaviour>()
      .Field("target", &ToggleVisibility::target)
      .Method("OnToggleChanged", &ToggleVisibility::OnToggleChanged)
      .Method("ShowSelf", &ToggleVisibility::ShowSelf)
      .Method("HideSelf", &ToggleVisibility::HideSelf);
}

void ToggleVisibility::Start() {
  toggle = GetComponent<engine::Toggle>();
  toggle->onValueChanged += {this, &ToggleVisibility::OnToggleChanged};
}

void ToggleVisibility::OnToggleChanged(bool on) { target->GetGameObject().SetActive(on); }
void ToggleVisibility::ShowSelf() { GetGameObject().SetActive(true); }
void ToggleVisibility::HideSelf() { GetGameObject().SetActive(false); }

void ToggleActivator::Describe(base::TypeBuilder<ToggleActivator>& type) {
  type.Base<engine::Behaviour>()
      .Field("target", &ToggleActivator::target)
      .Method("OnToggleChanged", &ToggleActivator::OnToggleChanged)
      .Method("Show", &ToggleActivator::Show)
      .Method("Hide", &ToggleActivator::Hide);
}

void ToggleActivator::Start() {
  toggle = GetComponent<engine::Toggle>();
  toggle->onValueChanged += {this, &ToggleActivator::OnToggleChanged};
}

void ToggleActivator::OnToggleChanged(bool on) { target->GetGameObject().SetActive(on); }
void ToggleActivator::Show() { GetGameObject().SetActive(true); }
void ToggleActivator::Hide() { GetGameObject().SetActive(false); }

// Tints

void ToggleColorSwitch::Describe(base::TypeBuilder<ToggleColorSwitch>& type) {
  type.Base<engine::Behaviour>()
      .Field("OffColor", &ToggleColorSwitch::OffColor)
      .Field("OnColor", &ToggleColorSwitch::OnColor)
      .Method("OnToggleChanged", &ToggleColorSwitch::OnToggleChanged);
}

void ToggleColorSwitch::Start() {
  Target = GetComponentInChildren<engine::Graphic>();
  Toggle = GetComponent<engine::Toggle>();
  if (!Target || !Toggle) {
    engine::Debug::LogWarning("A colour switch needs a toggle and a graphic on its object: it does nothing",
                              GetGameObject());
    return;
  }
  Toggle->onValueChanged += {this, &ToggleColorSwitch::OnToggleChanged};
  OnToggleChanged(Toggle->IsOn());
}

void ToggleColorSwitch::OnToggleChanged(bool on) { Target->SetColor(on ? OnColor : OffColor); }

void ToggleTint::Describe(base::TypeBuilder<ToggleTint>& type) {
  type.Base<engine::Behaviour>()
      .Field("offColor", &ToggleTint::offColor)
      .Field("onColor", &ToggleTint::onColor)
      .Method("OnToggleChanged", &ToggleTint::OnToggleChanged);
}

void ToggleTint::Start() {
  for (const base::Ref<engine::Graphic>& candidate : GetComponentsInChildren<engine::Graphic>()) {
    if (&candidate->GetGameObject() != &GetGameObject()) {
      graphic = candidate;
      break;
    }
  }
  toggle = GetComponent<engine::Toggle>();
  toggle->onValueChanged += {this, &ToggleTint::OnToggleChanged};
  OnToggleChanged(toggle->IsOn());
}

void ToggleTint::OnToggleChanged(bool on) { graphic->SetColor(on ? onColor : offColor); }

// Text panels

void TextPanelA::Describe(base::TypeBuilder<TextPanelA>& type) {
  type.Base<engine::Behaviour>()
      .Field("text1", &TextPanelA::text1)
      .Field("text2", &TextPanelA::text2)
      .Field("text3", &TextPanelA::text3)
      .Field("text4", &TextPanelA::text4)
      .Field("pictureObject", &TextPanelA::pictureObject)
      .Method("Clear", &TextPanelA::Clear);
}

void TextPanelA::Start() { GiveOwnMaterial(pictureObject); }

void TextPanelA::Clear() {
  SetTexts(kClearedText, {&text1, &text2, &text3, &text4});
  pictureObject->GetComponent<engine::Renderer>()->SetEnabled(false);
}

void TextPanelB::Describe(base::TypeBuilder<TextPanelB>& type) {
  type.Base<engine::Behaviour>()
      .Field("text3", &TextPanelB::text3)
      .Field("text4", &TextPanelB::text4)
      .Field("pictureObject", &TextPanelB::pictureObject)
      .Field("text1", &TextPanelB::text1)
      .Field("text2", &TextPanelB::text2)
      .Method("Clear", &TextPanelB::Clear);
}

void TextPanelB::Start() { GiveOwnMaterial(pictureObject); }

void TextPanelB::Clear() {
  SetTexts(TextPanelA::kClearedText, {&text1, &text2, &text3, &text4});
  pictureObject->GetComponent<engine::Renderer>()->SetEnabled(false);
}

// List rows

void ListItemView::Describe(base::TypeBuilder<ListItemView>& type) {
  type.Base<engine::Behaviour>()
      .Field("titleLabel", &ListItemView::titleLabel)
      .Field("detailLabel", &ListItemView::detailLabel)
      .Field("firstToggle", &ListItemView::firstToggle)
      .Field("secondToggle", &ListItemView::secondToggle)
      .Field("image", &ListItemView::image)
      .Field("title", &ListItemView::title)
      .Field("detail", &ListItemView::detail)
      .Field("firstFlag", &ListItemView::firstFlag)
      .Field("secondFlag", &ListItemView::secondFlag)
      .Method("Refresh", &ListItemView::Refresh);
}

void ListItemView::Set(const std::string& newTitle, const std::string& newDetail, bool newFirstFlag,
                       bool newSecondFlag, const base::Ref<engine::Texture2D>& picture) {
  title = newTitle;
  detail = newDetail;
  firstFlag = newFirstFlag;
  secondFlag = newSecondFlag;
  if (!sprite) {
    const engine::Rect whole(0, 0, static_cast<float>(picture->Width()),
                             static_cast<float>(picture->Height()));
    sprite = engine::Sprite::Create(*picture, whole, {0.5f, 0.5f});
  }
  Refresh();
}

void ListItemView::Refresh() {
  titleLabel->SetText(title);
  detailLabel->SetText(detail);
  firstToggle->SetIsOn(firstFlag);
  secondToggle->SetIsOn(secondFlag);
  if (sprite) image->SetSprite(sprite);
}

}  // namespace mobile
