#pragma once

#include "battle/Battle.h"
#include "engine/motion/Tween.h"
#include "ui/framework/Panel.h"

namespace game {

/// The number or word that floats over a unit. One serves one unit for one use of a skill, and sums its hits:
/// take it from `GameplayModel::SpawnOverheadBar`, `Bind` it, `Refresh` it for each hit, then `Show` it.
class HitNumberPopup : public WidgetOf<class HitNumberPopupPrefabView> {
 public:
  static void Describe(TypeBuilder<HitNumberPopup>& type);

  /// `popupKind` is a `PopupKind` or a text id. `effectType` picks the colour. With a bone it floats over
  /// that.
  void Bind(int popupKind, UnitModel& unit, int effectType, std::string bone = {});
  /// Adds a hit: what it changed, and what a shield took of it.
  void Refresh(int primaryDelta, int secondaryDelta, const StatusRow* status = nullptr);
  void Refresh(const StatusRow& status) { Refresh(0, 0, &status); }
  /// No more hits will come: it rises, and goes back to the pool.
  void Show();
  void FadeNumbers();

 private:
  /// One of the two numbers.
  struct Number {
    std::string style;
    Ref<GameObject> group;
    std::vector<Ref<Image>> digits;
    Ref<Image> mark;
    Ref<Image> criticalMark;
    int total = 0;
    int shown = 0;
    Tween countUp;
  };

  void FindNodes();
  void HideTexts();
  void ShowText(const StatusRow* status);
  void AnimateNumbers();
  void CountUp(Number& number, void (HitNumberPopup::*show)(int));
  void ShowPrimaryNumber(int value);
  void ShowSecondaryNumber(int value);
  static void ShowDigits(Number& number, int value);
  void Pop(const Number& number);
  void PlaceSecondaryGroup();
  Routine FollowTarget(Ref<UnitModel> unit, std::string bone);
  /// The other numbers, or the other words of statuses, that still float over the unit.
  int CountOthersOver(const UnitModel& unit) const;
  Routine CloseAndRelease();

  int kind = 0;
  Number primary;
  Number secondary;
  Ref<GameObject> anchorObject;
  /// The unit that it floats over, once placed; null in the pool.
  Ref<UnitModel> placedOver;
  Coroutine followRoutine;
  /// Until it closes by itself.
  float remainingSeconds = 0;
  bool isAnchoring = false;
  bool isClosing = false;
};

}  // namespace game
