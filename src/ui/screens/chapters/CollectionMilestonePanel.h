#pragma once

#include "ui/framework/Panel.h"

namespace game {

struct Milestone;

/// The rewards for a chapter's stars, where they are claimed.
class CollectionMilestonePanel : public PanelOf<class CollectionMilestonePanelPrefabView> {
 public:
  /// The player must have a record of the chapter.
  void Setup(Shared<StageGroupRow> newChapter);

  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override;
  void Initialise() override;
  /// Also has the screen beneath redraw its progress.
  void CloseSelf() override;

 private:
  void RebuildList();
  void BindCell(GameObject& cell, const Milestone& milestone, int index);
  static void ShowRewards(GameObject& container, const Milestone& milestone);
  void OnClaimed(const ResponseEnvelope& answer);

  Shared<StageGroupRow> chapter;
};

}  // namespace game
