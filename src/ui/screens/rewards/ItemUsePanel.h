#pragma once

#include <optional>
#include <string>

#include "model/PlayerRecords.h"
#include "ui/framework/Panel.h"

namespace util {
class PooledSpawner;
}

namespace game {

class PagedSelector;

/// A carousel of the player's boxes, which are opened one or five at a time.
class ItemUsePanel : public PanelOf<class ItemUsePanelPrefabView> {
 public:
  int HeaderMode() const override { return kTitleText; }
  std::string BackdropSpriteName() const override { return "BackdropValley"; }

  void InitPanel() override;
  void OnShowBegin() override;
  void ExtraHookB() override { Refresh(); }
  void OnHeaderAction() override { ReturnToArgumentPanel(); }

  void Refresh();

 private:
  static constexpr int kTitleText = 80260002;

  void BindButtons();
  void RefreshList();
  void RefreshDetail();
  void RefreshUseButtons();
  void OnEntryClicked(GameObject& entry);
  /// Does nothing when the player has fewer of the selected item.
  void UseSelected(int count);
  void OnUseAnswered(const ResponseEnvelope& answer);
  void OnKind80Answered();
  void OnSequenceFinished();

  Ref<PagedSelector> selector;
  Ref<PooledSpawner> spawner;
  std::optional<ItemRecord> selectedRecord;
};

}  // namespace game
