#pragma once

#include <string>
#include <vector>

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

class AreaPagePrefabView;
class PagedSelector;

/// Chooses the difficulty of a new run. It lies over the hub, which hears the run's answer and opens the
/// field; as a pop-up over the hub, Escape closes it.
class AreaSelectPanel : public PanelOf<class AreaSelectPanelPrefabView> {
 public:
  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override;
  void OnAssetsReady() override { BuildPages(); }

 private:
  void BuildPages();
  AreaPagePrefabView& FillPage(GameObject& pageObject, const AreaRow& area);
  void OnPageClicked(GameObject& pageObject);
  void OnPageSelected(Ref<GameObject> selected);
  Routine PageSwitchRoutine(Ref<AreaPagePrefabView> page);
  void OnRunStarted();

  Ref<PagedSelector> selector;
  std::vector<Ref<AreaPagePrefabView>> pages;
  /// The first page switch has finished.
  bool revealed = false;
  bool switching = false;
};

}  // namespace game
