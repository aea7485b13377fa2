#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class ToggleGroup;

/// A check box, a radio button or a tab. Its `graphic` shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return isOn; }
  /// Raises the event when the value changes; the others of its group go off first.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Ref<ToggleGroup> Group() const { return group; }
  void SetGroup(Ref<ToggleGroup> value);

  void OnPointerClick(PointerEventData& event) override;

  Event<bool> onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  void Set(bool value, bool notify);
  void Store(bool value, bool notify);
  void ShowValue();
  void JoinGroup();
  void LeaveGroup();
  /// Its group, while both are active.
  ToggleGroup* ActiveGroup() const;

  bool isOn = false;
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
};

/// Of the active toggles that name it, at most one is on.
class ToggleGroup : public UIBehaviour {
 public:
  static void Describe(TypeBuilder<ToggleGroup>& type);

  /// The one that is on, or null.
  Ref<Toggle> ActiveToggle() const;
  bool AnyTogglesOn() const { return static_cast<bool>(ActiveToggle()); }
  void SetAllTogglesOff(bool notify = true) { SwitchOffExcept(nullptr, notify); }

  /// Otherwise the toggle that is on stays on until another is chosen, and the first starts on if none is.
  bool allowSwitchOff = false;

 protected:
  void Start() override;

 private:
  friend class Toggle;

  void SwitchOffExcept(const Toggle* kept, bool notify);

  std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
