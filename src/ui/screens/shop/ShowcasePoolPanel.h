#pragma once

#include <string_view>
#include <vector>

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

/// What a showcase's draw holds: a line for each pool row that its list names, with the rate and the items.
/// Its opener hands the list, `key|key|...`, to `SetPoolIds`, or a link names it as the panel's argument.
class ShowcasePoolPanel : public PanelOf<class ShowcasePoolPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<ShowcasePoolPanel>& type);

  static constexpr char kLinePrefab[] = "ShowcasePoolLine";
  /// A rate of 0.125 reads "12.5".
  static constexpr char kPoolRateFormat[] = "0.##";

  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override { return {kLinePrefab}; }
  void OnInitPanel() override;
  void OnAssetsReady() override;
  void ApplyArgument(std::string_view argument) override { SetPoolIds(argument); }

  /// A key that is not a number reads as 0, which names no pool. A second list adds a second set of lines.
  void SetPoolIds(std::string_view text);
  bool IsListed(const CharacterDataCRow& row) const;

 private:
  void Rebuild();

  bool isOpen = false;
  std::vector<int> poolIds;
};

/// One pool row of `ShowcasePoolPanel`.
class ShowcasePoolLine : public WidgetOf<class ShowcasePoolLinePrefabView> {
 public:
  static void Describe(TypeBuilder<ShowcasePoolLine>& type) { type.Base<GameBehaviour>(); }
  using WithView::View;
};

}  // namespace game
