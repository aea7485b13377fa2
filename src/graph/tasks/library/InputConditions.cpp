// Conditions on this frame's keys, buttons and clicks.

#include "engine/input/Input.h"
#include "engine/scene/LayerMask.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/ReflectedInvoke.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

enum class PressType { Down, Up, Pressed };
void Describe(TypeBuilder<PressType>& type) {
  type.Enumerator("Down", PressType::Down)
      .Enumerator("Up", PressType::Up)
      .Enumerator("Pressed", PressType::Pressed);
}

// The order matters: ButtonWentDown casts a value to int and passes it as the button's number, so
// Left must stay 0, Right 1 and Middle 2. A new button has to go where its number demands.
enum class MouseButton { Left, Right, Middle };
void Describe(TypeBuilder<MouseButton>& type) {
  type.Enumerator("Left", MouseButton::Left)
      .Enumerator("Right", MouseButton::Right)
      .Enumerator("Middle", MouseButton::Middle);
}

class CheckKeyInput final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckKeyInput>& type) {
    type.Base<ConditionTask>()
        .Field("pressType", &CheckKeyInput::pressType)
        .Field("key", &CheckKeyInput::key);
  }
  std::string InfoText() const override {
    return fmt::format("{} key {}", TaskSupport::EnumText(pressType), TaskSupport::EnumText(key));
  }

 private:
  bool CheckHook() override {
    switch (pressType) {
      case PressType::Down: return Input::GetKeyDown(key);
      case PressType::Up: return Input::GetKeyUp(key);
      case PressType::Pressed: return Input::GetKey(key);
    }
    // Reached only when pressType holds a number outside the enumeration; the condition is then
    // false rather than undefined.
    return false;
  }

  PressType pressType = PressType::Down;
  KeyCode key = KeyCode::Space;
};

/// An unknown button name fails the check with an error.
class CheckButtonInput final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckButtonInput>& type) {
    type.Base<ConditionTask>()
        .Field("pressType", &CheckButtonInput::pressType)
        .Field("buttonName", &CheckButtonInput::buttonName);
  }
  std::string InfoText() const override {
    return fmt::format("{} button {}", TaskSupport::EnumText(pressType), buttonName.DisplayText());
  }

 private:
  bool CheckHook() override {
    // The queries look a button up by its text, which can raise an error, so they run inside
    // GuardedCheck. CheckKeyInput takes an enumerated key and does without the guard.
    return ReflectedInvoke::GuardedCheck(*this, [&] {
      // Read at each check rather than kept from an earlier one, so a changed name counts from the
      // next check on.
      const std::string name = buttonName.GetValue();
      switch (pressType) {
        case PressType::Down: return Input::GetButtonDown(name);
        case PressType::Up: return Input::GetButtonUp(name);
        case PressType::Pressed: return Input::GetButton(name);
      }
      return false;
    });
  }

  PressType pressType = PressType::Down;
  BoundParameterOf<std::string> buttonName = std::string("Fire1");
};

/// What the two picks share: the button, and where the hit is stored.
class MousePickCondition : public ConditionTask {
 public:
  static void Describe(TypeBuilder<MousePickCondition>& type) {
    type.Base<ConditionTask>()
        .Field("buttonKey", &MousePickCondition::buttonKey)
        .Field("saveGoAs", &MousePickCondition::saveGoAs)
        .Field("saveDistanceAs", &MousePickCondition::saveDistanceAs)
        .Field("savePosAs", &MousePickCondition::savePosAs);
  }

 protected:
  /// `strict`: a parameter without a name at all still adds its part.
  std::string PickText(bool strict) const {
    // The two tests differ for a parameter that has no name and yet is not none: PickText(true)
    // shows its part, PickText(false) leaves it out.
    const auto shows = [strict](const BoundParameter& parameter) {
      return strict ? !parameter.IsNone() : parameter.HasName();
    };
    // With the left button, a position parameter displayed as P and an object parameter displayed
    // as G, the text is "Left click at P on G". The distance is not part of it, even when it is
    // stored.
    std::string text = TaskSupport::EnumText(buttonKey) + " click";
    if (shows(savePosAs)) text += fmt::format(" at {}", savePosAs.DisplayText());
    if (shows(saveGoAs)) text += fmt::format(" on {}", saveGoAs.DisplayText());
    return text;
  }

  // Turns a pick into the condition's answer. A miss writes nothing, so the three parameters keep
  // what the last hit left in them; a hit writes all three before it answers true.
  bool Store(const std::optional<TaskSupport::PointerHit>& hit) {
    if (!hit) return false;
    saveGoAs.SetValue(hit->object);
    saveDistanceAs.SetValue(hit->distance);
    savePosAs.SetValue(hit->point);
    return true;
  }

  bool ButtonWentDown() const { return Input::GetMouseButtonDown(static_cast<int>(buttonKey)); }

 private:
  MouseButton buttonKey = MouseButton::Left;
  BoundParameterOf<Ref<GameObject>> saveGoAs;
  BoundParameterOf<float> saveDistanceAs;
  BoundParameterOf<Vector3> savePosAs;
};

class CheckMousePick final : public MousePickCondition {
 public:
  static void Describe(TypeBuilder<CheckMousePick>& type) {
    type.Base<MousePickCondition>().Field("layer", &CheckMousePick::layer);
  }
  std::string InfoText() const override { return PickText(false); }

 private:
  bool CheckHook() override {
    // The && keeps the ray from being cast, and the parameters from being written, unless the
    // button went down. Here the field is a single layer that LayerMask::Of turns into a mask,
    // whereas CheckMousePick2D holds a ready mask.
    return ButtonWentDown() && Store(TaskSupport::PickUnderPointer(LayerMask::Of(layer)));
  }

  int layer = 0;
};

class CheckMousePick2D final : public MousePickCondition {
 public:
  static void Describe(TypeBuilder<CheckMousePick2D>& type) {
    type.Base<MousePickCondition>().Field("mask", &CheckMousePick2D::mask);
  }
  std::string InfoText() const override { return PickText(true); }

 private:
  bool CheckHook() override { return ButtonWentDown() && Store(TaskSupport::PickUnderPointer2D(mask)); }

  // Every layer counts until a mask is chosen, unlike CheckMousePick, which starts with layer 0
  // alone.
  int mask = LayerMask::kEverything;
};

}  // namespace

// The types above sit in an unnamed namespace, so other files cannot name them and this function
// is their way out. A new condition must be added to the list, and so must an enumeration that its
// fields use.
void detail::RegisterInputConditions() {
  RegisterTypes<PressType, MouseButton, CheckButtonInput, CheckKeyInput, MousePickCondition, CheckMousePick,
                CheckMousePick2D>();
}

}  // namespace graph
