#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

class ChapterCellPrefabView;

/// The chapters that the player has a record of, on up to four tabs.
class CollectionListPanel : public PanelOf<class CollectionListPanelPrefabView> {
 public:
  int HeaderMode() const override;
  std::string BackdropSpriteName() const override { return GameRoot::GetKindLabel(selectedTab); }
  std::vector<std::string> PreloadAssetPaths() override;

  /// The tab to begin on, from 1.
  void ApplyArgument(std::string_view argument) override;
  void OnInitPanel() override;
  void Initialise() override;
  void OnShowBegin() override;
  void ExtraHookB() override;
  void OnHeaderAction() override;
  void CloseSelf() override;

  /// Shows what unlocks the chapter of a cell.
  void Choose(GameObject& cell);

 private:
  void BuildTabs();
  void BindTabs();
  /// The tab of the chapter that the player comes from, or else the first.
  static int TakeOpeningTab();
  void SelectTab(int tab);
  void RefreshTabs();

  void RebuildList();
  void BindCell(GameObject& cell, const Shared<StageGroupRow>& chapter);
  void ShowProgress(ChapterCellPrefabView& cell, const Shared<StageGroupRow>& chapter);
  void OpenChapter(int chapterId);

  /// 0 until one is chosen.
  int selectedTab = 0;
  OrderedMap<int, std::vector<Shared<StageGroupRow>>> chaptersByTab;
};

}  // namespace game
