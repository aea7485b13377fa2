#pragma once

#include <array>
#include <string>
#include <vector>

#include "protocol/BattleResult.h"
#include "ui/framework/Panel.h"

namespace game {

class RecyclingScrollView;

/// The battles fought at the player's stronghold, newest first, under the site's header and two counters of
/// what the week allows. Each tells how long ago it was, how the player fared and against whom; a click
/// opens its report.
class StrongholdRecordsPanel : public PanelOf<class StrongholdRecordsPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<StrongholdRecordsPanel>& type);

  /// The label and the badge of each result, by its code.
  static constexpr std::array<int, 5> ResultTextIds{80002411, 80002412, 80002413, 80002414, 80002415};
  static constexpr std::array<const char*, 5> ResultBadges{
      "RecordBadgeDim", "RecordBadgeDim", "RecordBadgeWin", "RecordBadgeFall", "RecordBadgeHold"};
  static constexpr char kRecordCell[] = "StrongholdRecordCell";

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void OnInitPanel() override;
  void OnAssetsReady() override;
  void CloseSelf() override;

  /// The log of the battles at the site: that of its last answer, or an empty one.
  const rules::MessageLog& GetBook() const;
  void Refresh();
  void RefreshList();
  /// "59 min", "25 h", "2 days": whole days from two of them, else whole hours from one, else minutes, at
  /// least one.
  static std::string AgeText(DateTime now, DateTime then);

 private:
  void OnCellBound(const EventArgs& args);
  void FillRecordCell(GameObject& cell, const rules::LoggedMessage& record);
  void OpenReport(GameObject& cell);
  RecyclingScrollView& List();

  rules::MessageLog defaultBook;
};

}  // namespace game
