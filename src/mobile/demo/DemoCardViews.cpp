/*
 * Fills the demo's cards from records and textures, and passes a typed code on to the native side.
 * Both card views remember the image's initial sprite in Awake, which must run before they are
 * filled, and use it as the fallback picture. Each also remembers which key or id its sprite
 * belongs to, so that showing the same one again does not build another sprite. The image and text
 * references are used without null checks and must be set in the scene.
 */
#include "mobile/demo/DemoCardViews.h"

#include "base/Text.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/receivers/SdkShareBridge.h"

namespace mobile {

void DemoCardView::Describe(base::TypeBuilder<DemoCardView>& type) {
  type.Base<engine::Behaviour>()
      .Field("firstText", &DemoCardView::firstText)
      .Field("secondText", &DemoCardView::secondText)
      .Field("thirdText", &DemoCardView::thirdText)
      .Field("fourthText", &DemoCardView::fourthText)
      .Field("image", &DemoCardView::image)
      .Method("Clear", &DemoCardView::Clear)
      .Method("Refresh", &DemoCardView::Refresh);
}

void DemoCardView::Awake() { defaultSprite = image->GetSprite(); }

void DemoCardView::SetContent(const std::string& first, const std::string& second, const std::string& newKey,
                              const std::string& fourth, const base::Ref<engine::Texture2D>& texture) {
  firstValue = first;
  secondValue = second;
  fourthValue = fourth;
  // Must be compared before key is overwritten below. The same key keeps its sprite even when
  // another texture is passed, and a missing texture leaves the previous sprite in place.
  if (newKey != key && texture) {
    const engine::Rect whole(0, 0, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height()));
    // The rectangle covers the whole texture, for example 0, 0, 256, 128 for one of 256 by 128,
    // and the pivot of 0.5, 0.5 is its centre.
    createdSprite = engine::Sprite::Create(*texture, whole, {0.5f, 0.5f});
  }
  key = newKey;
  Refresh();
}

void DemoCardView::Clear() {
  // Resetting the key as well makes the next SetContent with a real key count as new, so its
  // sprite is built again.
  key = fourthValue = firstValue = secondValue = std::string(kPlaceholder);
  createdSprite = defaultSprite;
  Refresh();
}

void DemoCardView::Refresh() {
  firstText->SetText(firstValue);
  secondText->SetText(secondValue);
  thirdText->SetText(key);
  fourthText->SetText(fourthValue);
  image->SetSprite(createdSprite ? createdSprite : defaultSprite);
}

void DemoProfileCardView::Describe(base::TypeBuilder<DemoProfileCardView>& type) {
  type.Base<engine::Behaviour>()
      .Field("image", &DemoProfileCardView::image)
      .Field("firstText", &DemoProfileCardView::firstText)
      .Field("secondText", &DemoProfileCardView::secondText)
      .Field("thirdText", &DemoProfileCardView::thirdText)
      .Field("fourthText", &DemoProfileCardView::fourthText);
}

void DemoProfileCardView::Awake() { defaultSprite = image->GetSprite(); }

void DemoProfileCardView::Show(const SdkTitledRecord& record) {
  // The id and name texts stay blank if the profile is not found; the title and state are written
  // at the end in either case.
  firstText->SetText("");
  secondText->SetText(SdkEnumKName(SdkEnumK::Unset));
  thirdText->SetText("");
  fourthText->SetText("");
  const base::Shared<SdkProfile> person = SdkEventHubE::Instance()->FindProfile(record.Id);
  if (person) {
    thirdText->SetText(std::string(kIdLabel) + record.Id);
    fourthText->SetText(std::string(kNameLabel) + person->Name);
    const base::Ref<engine::Texture2D> picture = person->PictureA;
    if (picture && shownId != record.Id) {
      const engine::Rect whole(0, 0, static_cast<float>(picture->Width()),
                               static_cast<float>(picture->Height()));
      createdSprite = engine::Sprite::Create(*picture, whole, {0.5f, 0.5f});
      image->SetSprite(createdSprite);
      // Set only once a sprite was made, so a picture that arrives after the profile is still
      // picked up by a later call for the same id.
      shownId = record.Id;
    }
  } else {
    image->SetSprite(defaultSprite);
    createdSprite = nullptr;
    // Forgetting the id lets the picture be built again if the same person is found later.
    shownId.clear();
  }
  firstText->SetText(std::string(kTitleLabel) + record.Title);
  secondText->SetText(std::string(kStateLabel) + SdkEnumKName(record.State));
}

void DemoCodeForm::Describe(base::TypeBuilder<DemoCodeForm>& type) {
  type.Base<engine::Behaviour>()
      .Field("nameText", &DemoCodeForm::nameText)
      .Field("codeText", &DemoCodeForm::codeText)
      .Method("Submit", &DemoCodeForm::Submit);
}

void DemoCodeForm::Submit() {
  const std::string& name = nameText->GetText();
  const std::string& code = codeText->GetText();
  // A code of 9 or 11 characters ends here silently, as does an empty name.
  if (base::CharacterCount(name) < 1 || base::CharacterCount(code) != kCodeLength) return;
  SdkShareBridge::SendOne(name, code);
}

}  // namespace mobile
