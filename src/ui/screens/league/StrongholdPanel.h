#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/Panel.h"

namespace game {

class ObjectValueTags;

/// One stronghold of the league: its owner, its two parts and the four units of its garrison, each shown
/// moving. On the player's own site it also challenges, lists the battles fought there, asks for the league's
/// standings, opens the shop, resets the garrison and changes the party that holds it.
class StrongholdPanel : public PanelOf<class StrongholdPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<StrongholdPanel>& type);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::string BackdropObjectName() const override;
  int OpenSoundRowId() const override;

  void Initialise() override;
  void OnAssetsReady() override;
  void OnShowEnd() override;
  void CloseSelf() override;

  /// Whether the site shown is the player's.
  static bool IsOwnSite();
  /// How many of something a kind of part has: 1 has 6, 2 has 5, 3 has 4 and any other 3.
  static int KindToCount(int kind);

  /// The party that garrisons the player's own site.
  int SelectedTeam() const { return selectedTeam; }
  /// The character in each slot; 0 is an empty one. None when the site's units are unknown.
  const std::optional<std::array<int, 4>>& SlotUnits() const { return slotUnits; }

  void FillHeader();
  void RefreshSlotIcons();
  /// What a press on a garrisoned unit answers: the tag that names the unit. It opens nothing: the figure
  /// swells under the pointer and the click is heard.
  static ObjectValueTags& PressedUnit(GameObject& pressed);

 private:
  void FillSlot(int slot, int characterId);
  void OnModelLoaded(GameObject& model, int characterId);
  void Challenge();
  void AskForLeague();
  void OnLeagueAnswer(const ResponseEnvelope& answer);
  void OpenShop();
  void AskToReset();
  void OnResetAnswer(const ResponseEnvelope& answer);
  void OpenRecords();
  void EditFormation();

  int selectedTeam = 0;
  std::optional<std::array<int, 4>> slotUnits;
};

}  // namespace game
