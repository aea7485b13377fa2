#pragma once

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "ui/framework/Panel.h"

namespace game {

/// Announces that a weapon has gone up a level: the levels and the attack before and after, its figure, two
/// effects and, when asked, the badge of a rank that has come within reach.
class LevelUpResultPanel : public PanelOf<class LevelUpResultPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<LevelUpResultPanel>& type);

  /// `onClosed` runs once, when the player closes the panel.
  void Setup(int recordId, Callback<> onClosed);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnShowEnd() override;
  /// Marks the gain as seen.
  void OnCloseClicked(Ref<GameObject> button = {}) override;

  /// By rank, from 1: the level at which it can be left.
  OrderedMap<int, int> TierThresholds;
  /// Whether the rank badge and the second effect are shown.
  bool ShowTier = false;

 private:
  void OnModelLoaded(GameObject& model);

  Shared<LevelScaledValue> record;
  Callback<> onClosed;
  Ref<GameObject> firstEffect;
  Ref<GameObject> secondEffect;
};

}  // namespace game
