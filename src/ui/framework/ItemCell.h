#pragma once

#include <string>
#include <string_view>

#include "data/UnitTemplate.h"
#include "model/LevelScaledValue.h"
#include "ui/framework/Panel.h"

namespace game {

/// Shows a row of any table (an item, a character, a piece of equipment, a skill) with an optional count.
/// Screens get theirs from `GameBehaviour::GetItemCell`, and set the same cell up again for another row.
class ItemCell : public WidgetOf<class ItemCellPrefabView> {
 public:
  /// Clears what an earlier use has shown, except the "new" badge and the flip cover, and shows the check
  /// mark when `checked` and the state marker when `stateMarker`: a mark that stays is not switched off and
  /// on again. `record` is the player's `UnitTemplate` or `LevelScaledValue` of the row, or null. A click
  /// explains the row; without `selectMode` one on a character opens the details instead.
  void Setup(int id, int count, bool clickable = true, bool selectMode = false, Value record = {},
             bool checked = false, bool stateMarker = false);
  ItemCellPrefabView& GetView();

  /// Each is hidden when it is 0 or less.
  void SetLevelAndRank(int level, int rank);
  /// In place of the plain count.
  void SetCountText(std::string text);
  void ShowNote(int textId);
  /// The check mark.
  void SetChildActive(bool active);
  void SetStateMarker(bool active);
  void SetSecondaryMarker(bool active);
  void ShowHighlight();
  /// The ribbon across the top.
  void SetMarked(bool marked);
  /// The badge shows while the preferences hold the key as one of the player's own. An id of 0 changes
  /// nothing.
  void RefreshNewBadge(int newId);
  void RefreshNewBadge(std::string_view key);
  /// For equipment: how much the player has of what it is made from, and how much it takes.
  void ShowMaterialProgress();
  /// Turns the cell over like a card, in 0.4 seconds.
  void PlayFlip(int grade);

  void OnClick();
  void OnSelectClick();

  int id = 0;
  int count = 0;
  Value record;
  /// The screen's own; it goes along with the click's event, and `Setup` clears it.
  Value tag;

 private:
  void ShowPicture(const ConfigRow& row);
  void ShowNumbers(const ConfigRow& row);
  void ShowBadges(const ConfigRow& row);
  void SetClickable(bool clickable, bool selectMode);
  void RequestTip(bool selected);
  void OpenUnitDetail();
  void OnHalfTurn(int grade);

  bool viewFetched = false;
};

}  // namespace game
