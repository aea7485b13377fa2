#pragma once

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

/// Reveals one reward that is no equipment, and ends with `RevealFinishedEvent`.
class RewardRevealCard : public WidgetOf<class RewardRevealCardPrefabView> {
 public:
  /// An unknown id is logged, and leaves the card as it was.
  void Setup(int rowId);
  void Hide();
  /// While a reveal with an effect runs, which must not be cut short.
  bool IsBusy() const { return busy; }

 private:
  void Reveal();
  void OnEffectLoaded(GameObject& effect);
  void ShowEffect(GameObject& effect);
  Routine EffectWaitRoutine();
  void PlayGrade();
  Routine GradeRevealRoutine();
  /// A grade of -1 hides them all.
  void ShowGradeMarks(int grade, bool withGlow);

  Shared<ConfigRow> row;
  bool busy = false;
  /// By a row's `param3`; each is loaded once.
  OrderedMap<int, Ref<GameObject>> tierEffects;
};

}  // namespace game
