#pragma once

#include "ui/framework/Panel.h"

namespace game {

struct ProfileCard;

/// A profile card from the gallery: a `ProfileRow`'s portrait, texts and class, and the way to its voices.
class CharacterProfilePanel : public PanelOf<class CharacterProfilePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<CharacterProfilePanel>& type);

  int HeaderMode() const override;
  void CloseSelf() override;

  void Setup(int profileId);
  void Refresh();
  void OpenVoice();

  Shared<ProfileRow> profileRow;
};

/// The profile card of the selected hero, from its art row and the outfit it wears. It goes back to whoever
/// opened it.
class UnitProfilePanel : public PanelOf<class UnitProfilePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<UnitProfilePanel>& type);

  int HeaderMode() const override;
  void OnAssetsReady() override { Refresh(); }
  void CloseSelf() override;

  void Refresh();
  void OpenVoice();
  int SelectedUnitId() const;
};

}  // namespace game
