/*
 * Wires a scene of widgets in `Start`: changes of its controls are bound to labels, pages and
 * highlights, and the first language is shown at the end. Widgets are mostly reached through
 * `Part`, so the code depends on the names in the scene, and renaming an object there breaks its
 * lookup. `Kindle` and `Douse`, registered in `Describe`, share `TweenLightTo`.
 */
#include "ui/gallery/WidgetGallery.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/motion/Tweens.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

constexpr float kTweenSeconds = 0.6f;

Transform& Descendant(Transform& root, std::string_view name) {
  // Inactive objects are searched too, or widgets on a hidden page would not be found. Of equal
  // names the first match wins.
  for (const auto& candidate : root.GetComponentsInChildren<Transform>(true)) {
    if (candidate->Name() == name) return *candidate;
  }
  throw RangeError(fmt::format("{} has no {}", root.Name(), name));
}

std::string Percent(float share) { return fmt::format("{}%", RoundToInt(share * 100)); }

}  // namespace

void WidgetGallery::Describe(TypeBuilder<WidgetGallery>& type) {
  type.Base<Behaviour>()
      .Field("texts", &WidgetGallery::texts)
      .Method("Kindle", &WidgetGallery::Kindle)
      .Method("Douse", &WidgetGallery::Douse);
}

template <class T>
T& WidgetGallery::Part(std::string_view path) const {
  Transform* found = &GetTransform();
  // Each step narrows the search: "Light/Value" looks for Value within Light, so a Value elsewhere
  // is not taken.
  for (const auto& name : Split(path, '/')) found = &Descendant(*found, name);
  return *found->GetComponent<T>();
}

void WidgetGallery::Start() {
  Part<Dropdown>("Language").onValueChanged += {this, &WidgetGallery::ShowLanguage};
  Part<Slider>("Music").onValueChanged +=
      {this, [this](float share) { Part<TextLabel>("MusicValue").SetText(Percent(share)); }};
  Part<InputField>("NameField").onEndEdit +=
      {this, [this](const std::string& name) { Part<TextLabel>("BearerName").SetText(name); }};
  for (const auto& [toggle, shown] :
       {std::pair("BeaconsTab", "Beacons"), {"SatchelTab", "Satchel"}, {"GlowToggle", "Glow"}}) {
    Part<Toggle>(toggle).onValueChanged += {Part<Transform>(shown).GetGameObject(), &GameObject::SetActive};
  }
  for (const Ref<Transform>& cell : Part<Transform>("Beacons/Content").Children()) {
    cell->GetGameObject().AddComponent<Button>().onClick += {this, [this, cell] { ChooseCell(cell); }};
  }
  // Called directly, because the listener above runs on a change and the opening choice is not
  // one.
  ShowLanguage(0);
}

void WidgetGallery::ShowLanguage(int index) {
  for (const auto& [path, translations] : texts) Part<TextGraphic>(path).SetText(At(translations, index));
}

void WidgetGallery::ChooseCell(Ref<Transform> chosen) {
  for (const auto& cell : chosen->Parent()->Children())
    cell->Find("Highlight")->GetGameObject().SetActive(cell == chosen);
}

void WidgetGallery::Kindle() {
  auto& bearer = Part<SkeletonGraphic>("Bearer");
  bearer.State()->SetAnimation(0, "victory", false);
  // Queued on the same track, so the looping idle begins once the victory has played.
  bearer.State()->AddAnimation(0, "idle", true, 0);
  TweenLightTo(0.8f);
}

void WidgetGallery::Douse() { TweenLightTo(0.25f); }

void WidgetGallery::TweenLightTo(float share) {
  Tweens::FillAmount(Part<Image>("Dial"), share, kTweenSeconds);
  // The label waits for the end of this tween: after `Kindle` the old number stays for 0.6
  // seconds, then "80%" appears.
  Tweens::FillAmount(Part<Image>("Light/Fill"), share, kTweenSeconds)
      .OnComplete({this, [this, share] { Part<TextLabel>("Light/Value").SetText(Percent(share)); }});
}

}  // namespace game
