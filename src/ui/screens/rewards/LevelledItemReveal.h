#pragma once

#include <string>

#include "data/rows/RowsForward.h"
#include "engine/math/AnimationCurve.h"
#include "ui/framework/Panel.h"

namespace game {

/// Lets a prefab give a curve to the code.
class CurveHolder : public Behaviour {
 public:
  static void Describe(TypeBuilder<CurveHolder>& type);

  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
};

/// Reveals a piece of equipment with a wipe from top to bottom, and ends with `RevealFinishedEvent`.
class LevelledItemReveal : public WidgetOf<class LevelledItemRevealPrefabView> {
 public:
  /// An unknown id is logged, and changes nothing.
  void Show(int equipmentId);
  void Hide();
  /// Until the wipe is over and the model is in place.
  bool IsBusy() const { return busy; }

 private:
  void PlayReveal();
  void OnFillUpdate();
  void OnFillDone();
  void ShowModel(GameObject& model);
  Routine RevealDoneRoutine();
  void HideModels();

  Shared<EquipmentRow> row;
  bool busy = false;
  AnimationCurve fillCurve;
  /// By content name.
  OrderedMap<std::string, Ref<GameObject>> models;
};

}  // namespace game
