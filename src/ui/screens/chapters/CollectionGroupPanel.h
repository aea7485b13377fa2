#pragma once

#include <vector>

#include "ui/framework/Panel.h"

namespace util {
class WebFileLoader;
}

namespace game {

class StageCellPrefabView;

/// One chapter: its story, its stars with the first milestones, and the road of its stages.
class CollectionGroupPanel : public PanelOf<class CollectionGroupPanelPrefabView> {
 public:
  /// Without it the panel shows `UiState::currentEntryId`. The player must have a record of the chapter.
  void Setup(Shared<StageGroupRow> newChapter);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void Initialise() override;
  void OnShowBegin() override;
  void OnHeaderAction() override;
  void OnClosed() override;

 private:
  void ShowHeader();
  std::string GetDescription() const;
  void OnPictureDownloaded(WebFileLoader& loader);
  void ShowMilestones();

  void RebuildStageList();
  void BindStageCell(GameObject& cell, const Shared<StageConfigRow>& stage);
  static void ShowRequirement(StageCellPrefabView& cell, const EquipmentRow& equipment);
  /// A cell is as large as its stretch of road.
  void FitCellToRoad(GameObject& road);
  /// Brings the last open stage into view.
  void PositionList();

  Shared<StageGroupRow> chapter;
  std::vector<Shared<StageConfigRow>> stages;
  Ref<Sprite> downloadedPicture;
};

}  // namespace game
