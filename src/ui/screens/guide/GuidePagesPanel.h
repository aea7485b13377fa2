#pragma once

#include <string>
#include <vector>

#include "ui/framework/Panel.h"

namespace game {

/// Shows the pages of a `PanelHelpRow`, and records it as seen; see `UiUtil::OpenPanelUnlessOwned`.
class GuidePagesPanel : public PanelOf<class GuidePagesPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<GuidePagesPanel>& type);

  /// In a row's lists: no picture on that page, or no caption under it.
  static constexpr char kNoEntry[] = "-";

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;
  /// The id of the row, to be read to its end.
  void ApplyArgument(std::string_view argument) override;
  void CloseSelf() override;

  /// With `onlyOnce` the close button waits for the last page.
  void Setup(int newGuideId, bool onlyOnce);
  void NextPage();
  void PreviousPage();
  int PageCount() const { return static_cast<int>(pageTexts.size()); }

  /// Runs once, when the player closes the pages.
  Callback<> onClosed;

 private:
  bool IsOnLastPage() const { return page + 1 >= PageCount(); }
  void BuildDots();
  void ShowPage();

  int guideId = 0;
  int page = 0;
  std::vector<std::string> pictures;
  std::vector<std::string> pageTexts;
};

}  // namespace game
