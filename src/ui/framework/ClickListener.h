#pragma once

#include "core/GameBehaviour.h"
#include "engine/ui/PointerEvents.h"

namespace game {

/// Receives the clicked object; like any callback it may leave the parameter out.
using ClickHandler = Callback<GameObject&>;

/// The game's pointer input on a control or a world object: a click with its sound, a long press, a drag, and
/// an unlock rule. Screens attach one with `BindClick` (Panel.h).
///
/// Presses and clicks are ignored while `UiState::inputBlocked` is set, and clicks during a drag on the
/// field.
class ClickListener : public GameBehaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IDragHandler {
 public:
  static void Describe(TypeBuilder<ClickListener>& type);

  /// The object's listener, added if need be, and interactable. Callbacks set earlier stay.
  static ClickListener& Attach(GameObject& target, bool scaleOnPress = true);
  /// The same under an unlock rule (see `GameRoot::IsFeatureOpen`), which may lock, grey out or hide the
  /// object, and is tested again after every answer. An id of 0 or less is no rule.
  static ClickListener& AttachWithUnlock(GameObject& target, int unlockRowId, bool scaleOnPress = true);

  /// Whether clicks and long presses are heard; true at first.
  static bool& ClickSoundOn();

  void RefreshUnlock();
  /// A click by code, which no lock stops.
  void Click();
  /// On the screen.
  Vector2 PressPosition() const { return pressPosition; }
  void SetPressPosition(Vector2 position) { pressPosition = position; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  /// Without `onDrag` it leaves the drag to the list that the control lies in.
  bool TakesDrag() const override { return static_cast<bool>(onDrag); }
  void Close() override;

  ClickHandler onClick;
  /// Comes after `GameRoot::longPressSeconds`, in place of the click.
  ClickHandler onLongPress;
  /// The pointer's offset from the press, during a drag and once more at the release.
  Callback<Vector2> onDrag;
  bool scaleOnPress = false;
  /// False while the unlock rule is not met.
  bool interactable = true;

 private:
  static ClickListener& GetOrAdd(GameObject& target, bool scaleOnPress);
  static bool IsInputGated();

  void ReadUnlockRule(const ConstantRow& rule);
  bool IsRequirementMet() const;
  void ShowLockedMessage() const;
  void ScaleUp();
  void ScaleBack();
  bool WasHeldLong() const;
  Routine LongPressRoutine();

  bool isScaledUp = false;
  Vector3 restScale;
  double pressTime = 0;
  Vector2 pressPosition;
  Coroutine longPressRoutine;

  int unlockRowId = 0;
  int unlockRequirement = 0;
  bool greyWhenLocked = false;
  int lockedTextId = 0;
};

/// On an object with this, a `ClickListener` sends `kClickMessage` to the object in place of calling
/// `onClick`.
class BattlefieldPointerRelay : public Behaviour {
 public:
  static constexpr char kClickMessage[] = "OnRelayedClick";
};

}  // namespace game
