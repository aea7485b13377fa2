/*
 * Keeps a toggle's state, its graphic and its group in agreement. A click or a setter goes through
 * `Set`, which has the group switch the others off before `Store` shows the new state and raises
 * the event. Toggles are in their group's list while enabled, joining in `OnEnable` and leaving in
 * `OnDisable`.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "base/Describe.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Selectable>()
      .Field("isOn", &Toggle::isOn)
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group);
}

ToggleGroup* Toggle::ActiveGroup() const {
  return group && group->IsActive() && IsActive() ? group.Get() : nullptr;
}

void Toggle::Set(bool value, bool notify) {
  if (isOn == value) return;
  ToggleGroup* activeGroup = ActiveGroup();
  if (activeGroup && !value && !activeGroup->allowSwitchOff) return;

  // Must be set before the others go off, because `SwitchOffExcept` stops as soon as the kept
  // toggle is no longer on.
  isOn = value;
  if (activeGroup && value) activeGroup->SwitchOffExcept(this, notify);
  // A listener of the others may have chosen again, and then this one has said so already.
  if (isOn == value) Store(value, notify);
}

void Toggle::Store(bool value, bool notify) {
  isOn = value;
  ShowValue();
  if (notify) onValueChanged(value);
}

void Toggle::ShowValue() {
  if (graphic) graphic->GetCanvasRenderer().SetAlpha(isOn ? 1 : 0);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
  LeaveGroup();
  group = value;
  if (IsActive()) JoinGroup();
}

void Toggle::JoinGroup() {
  if (!group) return;
  group->toggles.emplace_back(this);
  // A toggle that joins while on wins over the one that was on before.
  if (isOn && ActiveGroup()) group->SwitchOffExcept(this, true);
}

void Toggle::LeaveGroup() {
  if (group) std::erase(group->toggles, this);
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
  JoinGroup();
}

void Toggle::OnDisable() {
  LeaveGroup();
  Selectable::OnDisable();
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Base<UIBehaviour>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(toggles, [](const auto& toggle) { return toggle->IsOn(); });
  return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::SwitchOffExcept(const Toggle* kept, bool notify) {
  // Walks a copy, since listeners may make toggles join or leave the group meanwhile.
  for (const auto& toggle : std::vector(toggles)) {
    if (kept && !kept->IsOn()) return;
    if (toggle && toggle != kept && toggle->IsOn()) toggle->Store(false, notify);
  }
}

void ToggleGroup::Start() {
  if (!allowSwitchOff && !toggles.empty() && !AnyTogglesOn()) toggles.front()->SetIsOn(true);
}

}  // namespace engine
