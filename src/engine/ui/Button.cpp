/*
 * Turns pointer events into the tint of a widget's graphic, and a button's clicks into calls. The
 * handlers keep the hovered and pressed flags, and ShowState derives the tint from these, the
 * interactable flag and the event system's selection. Code that changes one of them has to call
 * ShowState afterwards, as nothing here polls for changes.
 */
#include "engine/ui/Button.h"

#include "base/Describe.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Describe(TypeBuilder<ColorBlock>& type) {
  type.Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("selectedColor", &ColorBlock::selectedColor);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Base<UIBehaviour>()
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("colors", &Selectable::colors);
}

void Selectable::SetInteractable(bool value) {
  // A change made while inactive shows later, because OnEnable calls ShowState.
  if (Assign(interactable, value) && IsActive()) ShowState();
}

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::EffectOn(GetTransform()).interactable;
}

void Selectable::Select() {
  const auto system = EventSystem::Current();
  if (!system) return;
  const Ref<GameObject> previous = system->CurrentSelectedGameObject();
  if (previous.Get() == &GetGameObject()) return;
  // The selection must change before either widget is redrawn, since ShowState asks the event
  // system who is selected. Otherwise the previous widget would keep its selected tint.
  system->SetSelectedGameObject(&GetGameObject());
  if (previous) {
    if (const auto other = previous->GetComponent<Selectable>(); other && other->IsActive())
      other->ShowState();
  }
  if (IsActive()) ShowState();
}

bool Selectable::IsSelected() const {
  const auto system = EventSystem::Current();
  return system && system->CurrentSelectedGameObject().Get() == &GetGameObject();
}

bool Selectable::Accepts(const PointerEventData& event) const {
  return event.IsLeftButton() && IsActive() && IsInteractable();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Whether the widget can be used is settled here, on entry.
  hovered = IsInteractable();
  ShowState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered = false;
  ShowState();
}

void Selectable::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  pressed = true;
  ShowState();
}

void Selectable::OnPointerUp(PointerEventData& event) {
  // This doesn't ask Accepts, so a widget that became unusable while held still loses its press.
  if (!event.IsLeftButton()) return;
  pressed = false;
  if (IsActive()) ShowState();
}

void Selectable::OnDisable() {
  // The flags are dropped so that an old hover or press doesn't show when the widget is enabled
  // again. White takes the tint off the graphic.
  hovered = pressed = false;
  const auto graphic = TargetGraphic();
  if (const auto renderer = graphic ? graphic->GetComponent<CanvasRenderer>() : nullptr) {
    renderer->SetColor(Color::White());
  }
}

void Selectable::ShowState() {
  const auto graphic = TargetGraphic();
  if (!graphic) return;
  // The first match wins: a widget that is pressed, hovered and selected shows the pressed colour.
  graphic->GetCanvasRenderer().SetColor(!interactable  ? colors.disabledColor
                                        : pressed      ? colors.pressedColor
                                        : hovered      ? colors.highlightedColor
                                        : IsSelected() ? colors.selectedColor
                                                       : colors.normalColor);
}

void Describe(TypeBuilder<PersistentCall>& type) {
  type.Field("target", &PersistentCall::target).Field("method", &PersistentCall::method);
}

void Button::Describe(TypeBuilder<Button>& type) {
  // The name "onClick" binds the prefab's list of calls, not the event member of that name, which
  // is left undescribed.
  type.Base<Selectable>().Field("onClick", &Button::clickCalls);
}

void Button::OnPointerClick(PointerEventData& event) {
  if (!Accepts(event)) return;
  // The prefab's calls run in list order, and one without a target is skipped.
  for (const PersistentCall& call : clickCalls) {
    if (call.target) call.target->SendMessage(call.method);
  }
  onClick();
}

}  // namespace engine
