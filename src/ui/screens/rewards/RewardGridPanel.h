#pragma once

#include <vector>

#include "core/ConstantId.h"
#include "data/rows/RowsForward.h"
#include "protocol/Records.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PopupQueue.h"

namespace game {

/// Sums up what came out of a chest. For a box that can be opened again it offers that, in place of closing.
class RewardGridPanel : public PanelOf<class RewardGridPanelPrefabView>, public IRewardGroupPanel {
 public:
  void Setup(int groupId, const std::vector<NoticeRecord>& entries) override;

  UiLayer Layer() const override { return UiLayer::Popup; }
  int OpenSoundRowId() const override { return ConstantId::HubOpenSound; }
  void Initialise() override;
  void OnCloseClicked(Ref<GameObject> button = {}) override;

  int itemId = 0;
  Shared<ItemInfoRow> itemRow;
  /// The ticket that pays for another opening.
  int repeatItemId = 0;
  /// Every cell has slid in.
  bool ready = false;

 private:
  void Refresh();
  void ShowRepeatOffer();
  void FillGrid(GameObject& grid);
  Routine AppearRoutine(Ref<GameObject> grid);
  void SetPendingCells(int count);
  void CellArrived();
  /// A click that comes early only ends the slide. True when it did.
  bool HurryCells() const;
  void OnUseAgainClicked();
  void UseAgainConfirmed();
  void OnBuyAndUseClicked();
  void BuyAndUseConfirmed();

  std::vector<NoticeRecord> rewards;
  int pendingCells = 0;
};

}  // namespace game
