#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/editor/MapPiece.h"
#include "core/GameBehaviour.h"

namespace engine {
class Button;
class Dropdown;
class Toggle;
}  // namespace engine

namespace util {
class FilterList;
}

namespace game {

class MapEditorBoard;
class MapEditorCell;

/// The controls of the map editor scene: the stage's title and the shown map's number, stepping through the
/// maps, leaving, a toggle for each kind of piece, the list of the selected cell's pieces, and a palette of
/// every row that can be placed. Drags between cells move their pieces. Changes block stepping and leaving
/// until they are confirmed; nothing is ever written.
class MapEditorPanel : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<MapEditorPanel>& type);

  static constexpr char kTitleName[] = "TitleText";
  static constexpr char kLeaveButtonName[] = "LeaveButton";
  static constexpr char kConfirmButtonName[] = "ConfirmButton";
  static constexpr char kNextButtonName[] = "NextButton";
  static constexpr char kPreviousButtonName[] = "PreviousButton";
  static constexpr char kMapNumberName[] = "MapNumber";
  static constexpr char kCellListName[] = "CellList";
  static constexpr char kPaletteListName[] = "PaletteList";
  /// The button of each list: the cell list's opens the palette, the palette's closes it.
  static constexpr char kListButtonName[] = "ListButton";
  static constexpr char kKindFilterName[] = "KindFilter";
  static constexpr char kAllKinds[] = "All";
  static constexpr char kMapNumberPrefix[] = "Map ";
  static constexpr float kStepDelay = 0.2f;

  /// The panel of the running scene, while it lives.
  static Ref<MapEditorPanel> Instance();
  static bool HasPanelManager();
  /// The name of the toggle of a kind.
  static std::string ToggleName(MapPieceKind kind);

  void OnCellClicked(Cell position);
  /// Every piece shown on `from` goes to `to`, or a copy of it does.
  void MoveCellContents(MapEditorCell& from, MapEditorCell& to, bool copy);
  void RefreshAll();
  void RefreshMapLabel();
  void ApplyKindToggles();
  void RefreshCellList();
  bool IsKindShown(MapPieceKind kind) const;
  bool IsPieceShown(const MapPiece& piece) const;
  void FillPalette();
  void RefreshPalette();
  void OpenPalette();
  void ClosePalette();
  void RemovePiece(const Shared<MapPiece>& piece);
  bool HasUnsavedChanges() const { return unsavedChanges; }

  void OnLeaveClick();
  void OnConfirmClick() { unsavedChanges = false; }
  void OnPreviousClick();
  void OnNextClick();
  void OnKindFilterChanged() { RefreshPalette(); }
  void OnToggleChanged() { RefreshAll(); }

  const std::vector<Shared<MapPiece>>& GetCellPieces() const { return cellPieces; }
  const OrderedMap<int, Shared<ConfigRow>>& GetPalette() const { return palette; }
  const OrderedMap<int, Shared<ConfigRow>>& GetFilteredPalette() const { return filteredPalette; }
  Ref<FilterList> GetCellList() const { return cellList; }
  Ref<FilterList> GetPaletteList() const { return paletteList; }
  int GetMapNumber() const { return mapNumber; }

  Ref<MapEditorBoard> board;
  Cell selectedPosition = kAnyCell;
  /// Set by every edit; cleared by confirming, leaving and stepping to another map.
  bool unsavedChanges = false;

 protected:
  void Start() override;

 private:
  void FindControls();
  void ShowTitle();
  Routine FinishStartWhenGameIsUp();
  void SetUpKindFilter();
  void SetUpToggles();
  void StepMap(bool forward);

  Ref<TextLabel> titleText;
  Ref<Button> leaveButton;
  Ref<Button> confirmButton;
  Ref<Button> nextButton;
  Ref<Button> previousButton;
  Ref<TextLabel> mapNumberLabel;
  int mapNumber = 1;
  OrderedMap<MapPieceKind, Ref<Toggle>> kindToggles;
  Ref<FilterList> cellList;
  std::vector<Shared<MapPiece>> cellPieces;
  Ref<FilterList> paletteList;
  Ref<Dropdown> kindFilter;
  OrderedMap<int, Shared<ConfigRow>> palette;
  OrderedMap<int, Shared<ConfigRow>> filteredPalette;
};

}  // namespace game
