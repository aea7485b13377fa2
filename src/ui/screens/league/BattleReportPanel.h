#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/BattleResult.h"
#include "ui/framework/Panel.h"

namespace game {

/// One battle between players in detail: both sides, each with up to four cards. A card shows its unit's
/// portrait, name, level and stars, and four bars, its total and three amounts, against the best unit of its
/// side and as shares of the side's sums. The best unit of a winning side wears a marker.
class BattleReportPanel : public PanelOf<class BattleReportPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<BattleReportPanel>& type);

  static constexpr char kOwnUnitCard[] = "ReportOwnCard";
  static constexpr char kOpponentUnitCard[] = "ReportOpponentCard";
  /// At full, a bar is this wide.
  static constexpr float kBarWidth = 215;
  static constexpr float kBarHeight = 13;

  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override;
  void Initialise() override;
  void OnAssetsReady() override;

  void SetRecord(rules::LoggedMessage newRecord);
  void Refresh();

 private:
  struct SideSums {
    int a = 0;
    int b = 0;
    int c = 0;
    int best = 0;  ///< The highest total of a unit.
    int Total() const { return a + b + c; }
  };

  void FillUnitCard(GameObject& card, const rules::BattleRecordUnit& unit, const SideSums& sums, bool best);

  std::optional<rules::LoggedMessage> record;
  bool isReady = false;
};

}  // namespace game
