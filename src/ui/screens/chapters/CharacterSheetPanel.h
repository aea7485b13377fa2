#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// A designer's sheet of a character, as a stage would field it among its enemies: its numbers, and every
/// action with its id.
class CharacterSheetPanel : public PanelOf<class CharacterSheetPanelPrefabView> {
 public:
  /// The lines of an earlier call stay.
  void Setup(int characterId, int stageId);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;

  Shared<CharacterRow> character;
  Shared<CharacterAnimationRow> characterInfo;
  Shared<StageConfigRow> profile;

 private:
  void Refresh();
  void ShowBodyParts();
  void AddAttributeLine();
  void AddEquipmentLines(const EquipmentRow& equipment, int rank);
  void AddChargedActionLines();
  void AddActionLine(int textId, int actionId);
  void AddLine(int textId, const TextArgs& args);
};

}  // namespace game
