#pragma once

#include "battle/Battle.h"
#include "engine/motion/Tween.h"
#include "ui/framework/Panel.h"

namespace game {

/// Between two waves: the party marches off as the screen darkens, and in again once the next wave stands.
class MarchTransitionPanel : public PanelOf<class MarchTransitionPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<MarchTransitionPanel>& type);

  void OnInitPanel() override;
  void OnShowEnd() override;

  Color CoverColor();
  void SetCoverColor(Color color);

  /// In world units a second.
  float moveSpeed = 6;
  float fadeDuration = 1;

 private:
  void MarchOut();
  void MarchIn();
  void OnUnitArrived(Ref<UnitModel> unit);
  void Finish();
  Tween FadeCover(float from, float to, float delay);

  /// The heroes that are still walking in.
  int pendingCount = 0;
};

}  // namespace game
