#pragma once

#include <string>
#include <vector>

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

/// Presents the character who came with a piece of equipment. Closing it moves the popup queue on.
class NewUnitPanel : public PanelOf<class NewUnitPanelPrefabView> {
 public:
  /// Takes the first character that the equipment lists out of the mirror's newly won ones. When there is
  /// none, it presents the equipment's owner.
  void Setup(int equipmentId);

  UiLayer Layer() const override { return UiLayer::Reward; }
  std::vector<std::string> PreloadAssetPaths() override;
  void OnLayerAssigned(UiLayer layer) override;
  void Initialise() override;
  void OnShowEnd() override;
  /// Does nothing while the timeline runs.
  void OnCloseClicked(Ref<GameObject> button = {}) override;

  void Replay();
  bool IsBusy() const { return busy; }

 private:
  std::string PoseModelPath() const;
  void Present();
  void PlacePoseModel();
  void PlaceSkinModel();
  void ResetView();
  void StartTimeline();
  void ShowPoseModel();
  void ShowGlow();
  void ShowSkinModel();
  void ShowPortrait();
  void ShowName();
  void ShowTitle();
  void ShowBanner();
  void EndTimeline();

  Shared<EquipmentRow> poseRow;
  Shared<CharacterRow> unitRow;
  Shared<CharacterAnimationRow> infoRow;
  Shared<SkinRow> outfit;
  /// Null for an outfit that has only a still picture.
  Shared<EffectRow> animatedPortrait;
  Ref<GameObject> poseModel;
  Ref<GameObject> skinModel;
  bool busy = false;
};

}  // namespace game
