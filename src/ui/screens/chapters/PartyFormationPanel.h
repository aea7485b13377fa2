#pragma once

#include <array>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

class FormationSlotPrefabView;
class UnitCardPrefabView;

/// Puts heroes into the four slots of the party in use, `UiState::selectedUnits`, and saves it on leaving. It
/// goes back to the panel whose key is the named text `PanelKey::PartyFormation`, or else to the hub.
class PartyFormationPanel : public PanelOf<class PartyFormationPanelPrefabView> {
 public:
  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void OnInitPanel() override;
  void OnAssetsReady() override;
  /// It stays open when the save is refused.
  void CloseSelf() override;

 private:
  static constexpr int kSlotCount = 4;

  Shared<UnitTemplate> GetSlotUnit(int slot) const { return GetPlayerRecord(draft[slot]); }
  void BuildSlot(int slot);
  void RefreshSlot(int slot, bool animate);
  void ShowModel(const ViewNode& holder, const Shared<UnitTemplate>& unit, bool animate);
  void OnModelLoaded(GameObject& model, int unitId, bool animate);

  void BuildCard(const UnitTemplate& unit);
  void RefreshCards();

  void OnCardClicked(int unitId);
  void SetSlot(int slot, int unitId);
  void OnShowUnitDetail(int slot);

  /// An unchanged or an empty party is not sent.
  void SaveThenLeave();
  void OnPartySaved();
  void Leave();
  void OpenUnitScreen();

  int partyId = 0;
  /// The heroes by slot; 0 is an empty one.
  std::array<int, kSlotCount> draft{};
  std::array<Ref<FormationSlotPrefabView>, kSlotCount> slotViews;
  OrderedMap<int, Ref<UnitCardPrefabView>> unitCards;
  /// Whose details open on leaving; 0 for nobody's.
  int detailUnitId = 0;
};

}  // namespace game
