/*
 * Connects the map editor's on-screen controls to the board. Start finds the controls by child
 * name and hooks up their events; a control that is missing stays null, and the methods that use
 * it test for that. A clicked cell sets selectedPosition, from which RefreshCellList takes the
 * board's pieces, drops the kinds whose toggle is off, and fills cellPieces and the list. Edits go
 * through the board and raise unsavedChanges, which OnLeaveClick and StepMap test before they act.
 * Apart from this, the config tables fill the palette, and the kind filter narrows it to
 * filteredPalette for the second list.
 */
#include "battle/editor/MapEditorPanel.h"

#include "base/Describe.h"
#include "base/Format.h"
#include "battle/editor/MapEditorBoard.h"
#include "battle/editor/MapEditorEntries.h"
#include "core/PanelKey.h"
#include "core/root/GameRoot.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/WorldState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/screens/battle/UnitDetailPanel.h"
#include "util/scene/TransformUtil.h"
#include "util/ui/FilterList.h"

namespace game {
namespace {

struct PanelSlot {
  Ref<MapEditorPanel> panel;
};

/// Nothing while the tables are not loaded yet.
template <class Row>
void AddRows(OrderedMap<int, Shared<ConfigRow>>& palette) {
  const RowTable<Row> table = ConfigTables::Store().TryGetTable<Row>();
  if (!table) return;
  for (const Shared<Row>& row : table) palette.TryAdd(row->GetId(), row);
}

Ref<Button> FindListButton(const Ref<FilterList>& list) {
  const Ref<GameObject> child =
      list ? TransformUtil::FindChild(*list, MapEditorPanel::kListButtonName) : nullptr;
  return child ? child->GetComponent<Button>() : nullptr;
}

}  // namespace

void MapEditorPanel::Describe(TypeBuilder<MapEditorPanel>& type) { type.Base<GameBehaviour>(); }

Ref<MapEditorPanel> MapEditorPanel::Instance() { return WorldState<PanelSlot>().panel; }

bool MapEditorPanel::HasPanelManager() { return UIPanelManager::HasInstance(); }

// Unit gives "UnitToggle", for instance. SetUpToggles looks the toggles up by this name, so the
// scene's objects have to be renamed together with KindName.
std::string MapEditorPanel::ToggleName(MapPieceKind kind) { return KindName(kind) + "Toggle"; }

// Starting

void MapEditorPanel::Start() {
  WorldState<PanelSlot>().panel = *this;
  if (HasPanelManager()) UIPanelManager::SetBackdropImageActive(false);
  board = FindObjectOfType<MapEditorBoard>();
  if (board) {
    board->cellClicked = {this, &MapEditorPanel::OnCellClicked};
    board->cellDropped = {this, &MapEditorPanel::MoveCellContents};
  }
  FindControls();
  SetUpKindFilter();
  SetUpToggles();
  // May add nothing if the tables are not loaded; RefreshPalette tries again while the palette is
  // empty.
  FillPalette();
  ShowTitle();
  // As the program's first scene, the game and its backdrop come up after this.
  if (!HasPanelManager()) StartCoroutine(FinishStartWhenGameIsUp());
}

void MapEditorPanel::ShowTitle() {
  if (board && board->GetGroup()) UiUtil::SetText(titleText, board->GetGroup()->stageLabel);
}

Routine MapEditorPanel::FinishStartWhenGameIsUp() {
  co_await WaitUntil([] { return HasPanelManager(); });
  UIPanelManager::SetBackdropImageActive(false);
  co_await WaitUntil([this] { return board && board->IsReady(); });
  ShowTitle();
}

void MapEditorPanel::FindControls() {
  const Ref<GameObject> title = TransformUtil::FindChild(*this, kTitleName);
  titleText = title ? title->GetComponent<TextLabel>() : nullptr;
  leaveButton = UiUtil::FindChildComponentOf<Button>(*this, kLeaveButtonName);
  confirmButton = UiUtil::FindChildComponentOf<Button>(*this, kConfirmButtonName);
  nextButton = UiUtil::FindChildComponentOf<Button>(*this, kNextButtonName);
  previousButton = UiUtil::FindChildComponentOf<Button>(*this, kPreviousButtonName);
  if (leaveButton) leaveButton->onClick += {this, &MapEditorPanel::OnLeaveClick};
  if (confirmButton) confirmButton->onClick += {this, &MapEditorPanel::OnConfirmClick};
  if (nextButton) nextButton->onClick += {this, &MapEditorPanel::OnNextClick};
  if (previousButton) previousButton->onClick += {this, &MapEditorPanel::OnPreviousClick};
  mapNumberLabel = UiUtil::FindChildComponentOf<TextLabel>(*this, kMapNumberName);

  cellList = UiUtil::FindChildComponentOf<FilterList>(*this, kCellListName);
  if (const Ref<Button> button = FindListButton(cellList))
    button->onClick += {this, &MapEditorPanel::OpenPalette};
  // Both lists start hidden: OnCellClicked shows this one, OpenPalette the other.
  if (cellList) cellList->GetGameObject().SetActive(false);

  paletteList = UiUtil::FindChildComponentOf<FilterList>(*this, kPaletteListName);
  if (const Ref<Button> button = FindListButton(paletteList)) {
    button->onClick += {this, &MapEditorPanel::ClosePalette};
  }
  if (paletteList) {
    paletteList->GetGameObject().SetActive(false);
    paletteList->Clear();
  }
}

void MapEditorPanel::SetUpKindFilter() {
  kindFilter = UiUtil::FindChildComponentOf<Dropdown>(*this, kKindFilterName);
  if (!kindFilter) return Log::Warning("The map editor has no kind filter named {}", kKindFilterName);
  // Drops the options set in the scene, so the entries are "All" followed by the names from
  // KindName, which RefreshPalette has to parse back.
  kindFilter->ClearOptions();
  std::vector<std::string> options{kAllKinds};
  for (const MapPieceKind kind : kMapPieceKinds) options.push_back(KindName(kind));
  kindFilter->AddOptions(options);
  kindFilter->onValueChanged += {this, &MapEditorPanel::OnKindFilterChanged};
}

// Keeps the toggles by kind. A kind without a toggle gets no entry, which IsKindShown reads as
// shown. The toggles' states reach the board later, through ApplyKindToggles.
void MapEditorPanel::SetUpToggles() {
  for (const MapPieceKind kind : {MapPieceKind::FieldObject, MapPieceKind::CellType, MapPieceKind::Unit}) {
    const Ref<Toggle> toggle = UiUtil::FindChildComponentOf<Toggle>(*this, ToggleName(kind));
    if (!toggle) continue;
    kindToggles.Set(kind, toggle);
    toggle->onValueChanged += {this, &MapEditorPanel::OnToggleChanged};
  }
}

// Showing

void MapEditorPanel::RefreshAll() {
  RefreshMapLabel();
  ApplyKindToggles();
  RefreshCellList();
}

void MapEditorPanel::RefreshMapLabel() {
  mapNumber = MapEditorBoard::GetMapNumber();
  UiUtil::SetText(mapNumberLabel, kMapNumberPrefix + std::to_string(mapNumber));
}

void MapEditorPanel::ApplyKindToggles() {
  if (!board) return;
  for (const auto& [kind, toggle] : kindToggles) {
    if (toggle) board->SetKindVisible(kind, toggle->IsOn());
  }
}

bool MapEditorPanel::IsKindShown(MapPieceKind kind) const {
  const Ref<Toggle>* toggle = kindToggles.Find(kind);
  // Three cases count as shown: no entry for the kind, an entry whose toggle is gone, and a toggle
  // that is on.
  return !toggle || !*toggle || (*toggle)->IsOn();
}

bool MapEditorPanel::IsPieceShown(const MapPiece& piece) const { return IsKindShown(piece.kind); }

// Rebuilds cellPieces before it looks at the list on screen, so GetCellPieces and OnCellClicked
// get the current pieces even when the scene has no cell list.
void MapEditorPanel::RefreshCellList() {
  cellPieces.clear();
  if (board) {
    for (const Shared<MapPiece>& piece : board->GetPiecesAt(selectedPosition)) {
      if (IsPieceShown(*piece)) cellPieces.push_back(piece);
    }
  }
  if (!cellList) return;
  cellList->Clear();
  for (const Shared<MapPiece>& piece : cellPieces) cellList->AddItem<MapCellEntry>().SetPiece(piece);
  cellList->Refresh();
}

void MapEditorPanel::OnCellClicked(Cell position) {
  // Has to be set before RefreshCellList, which reads it.
  selectedPosition = position;
  if (cellList) cellList->GetGameObject().SetActive(true);
  RefreshCellList();
  // Looks at the first shown piece alone: the unit's details open when it has a character row, and
  // otherwise the click ends with the list filled.
  const Shared<MapPiece> first = cellPieces.empty() ? nullptr : cellPieces.front();
  if (!first || !first->characterRow) return;
  const int characterId = first->characterRow->GetId();
  // Takes the id by value, so the callback needs neither the piece nor its row when the panel
  // opens.
  UIPanelManager::OpenPanel(PanelKey::UnitDetail, ValuesOnly([characterId](UIPanel& panel) {
                              if (auto* detail = dynamic_cast<UnitDetailPanel*>(&panel))
                                detail->Setup(nullptr, nullptr, characterId);
                            }));
}

// Editing

void MapEditorPanel::RemovePiece(const Shared<MapPiece>& piece) {
  unsavedChanges = true;
  base::Remove(cellPieces, piece);
  if (board) board->Remove(*piece);
  RefreshCellList();
}

void MapEditorPanel::MoveCellContents(MapEditorCell& from, MapEditorCell& to, bool copy) {
  Log::Info("Map editor: {} to {}, copy {}", from.GetGameObject().Name(), to.GetGameObject().Name(),
            copy ? "true" : "false");
  // Both cells need a piece because their positions are read from it.
  if (!board || !from.piece || !to.piece) return;
  std::vector<Shared<MapPiece>> pieces;
  // Kinds whose toggle is off stay behind: with Unit off, a cell holding a type and a unit gives
  // up its type alone.
  for (const Shared<MapPiece>& piece : board->GetPiecesAt(from.piece->position)) {
    if (IsPieceShown(*piece)) pieces.push_back(piece);
  }
  // A drag from a cell with nothing shown changes nothing, so it must not block stepping and
  // leaving.
  if (!pieces.empty()) unsavedChanges = true;
  // Cloned before anything is removed, so kind, id and time no longer depend on what the board
  // does to the originals.
  const std::vector<Shared<MapPiece>> copies =
      Select(pieces, [](const Shared<MapPiece>& piece) { return piece->Clone(); });
  if (!copy) {
    for (const Shared<MapPiece>& piece : pieces) board->Remove(*piece);
  }
  const Cell target = to.piece->position;
  for (const Shared<MapPiece>& piece : copies)
    board->Place(piece->kind, piece->id, target, piece->time, nullptr);
  RefreshAll();
}

// The palette

void MapEditorPanel::FillPalette() {
  // The three tables share one map keyed by row id alone; RefreshPalette tells their rows apart by
  // class.
  AddRows<FieldObjectRow>(palette);
  AddRows<CharacterRow>(palette);
  AddRows<CellTypeRow>(palette);
}

// filteredPalette is rebuilt even while the list is hidden; the entries on screen are made just
// when the list is active and enabled.
void MapEditorPanel::RefreshPalette() {
  if (palette.Count() == 0) FillPalette();
  const std::string caption =
      kindFilter && kindFilter->CaptionText() ? kindFilter->CaptionText()->GetText() : kAllKinds;
  // Null lets every row through. A caption that names no kind sets the type to void, which no row
  // has, so the palette comes out empty instead of unfiltered.
  const std::type_info* rowType = nullptr;
  if (caption != kAllKinds) {
    const std::optional<MapPieceKind> kind = TryParseMapPieceKind(caption);
    if (!kind) Log::Warning("The map editor has no kind named \"{}\"", caption);
    rowType = kind ? MapPaletteEntry::KindToRowType(*kind) : &typeid(void);
  }
  filteredPalette.Clear();
  for (const auto& [id, row] : palette) {
    // The reference makes typeid give the row's real class. The comparison is exact.
    const ConfigRow& shown = *row;
    if (!rowType || typeid(shown) == *rowType) filteredPalette.Set(id, row);
  }
  if (!paletteList || !paletteList->GetGameObject().ActiveInHierarchy() || !paletteList->Enabled()) return;
  paletteList->Clear();
  for (const auto& [id, row] : filteredPalette) paletteList->AddItem<MapPaletteEntry>().SetRow(row);
  paletteList->Refresh();
}

void MapEditorPanel::OpenPalette() {
  if (!paletteList) return;
  // Activated first, because RefreshPalette fills no list that is inactive.
  paletteList->GetGameObject().SetActive(true);
  RefreshPalette();
}

void MapEditorPanel::ClosePalette() {
  if (!paletteList) return;
  paletteList->Clear();
  paletteList->GetGameObject().SetActive(false);
}

// Buttons

void MapEditorPanel::OnLeaveClick() {
  if (unsavedChanges) return;
  StartDelayed({this,
                [this] {
                  unsavedChanges = false;
                  // The way back to the title that a restart takes, through the first scene: when the editor
                  // was the program's first scene, the save was never opened, and the content may still be
                  // loading.
                  GameRoot::RestartToTitleB();
                }},
               kStepDelay);
}

void MapEditorPanel::OnPreviousClick() { StepMap(false); }

void MapEditorPanel::OnNextClick() { StepMap(true); }

// Two delays run in turn: for a click at time 0, the board changes map after kStepDelay, at 0.2,
// and RefreshAll follows at 0.4, so the label and the cell list are read from the board after the
// step.
void MapEditorPanel::StepMap(bool forward) {
  if (unsavedChanges) return;
  StartDelayed({this,
                [this, forward] {
                  if (board) forward ? board->NextMap() : board->PreviousMap();
                  StartDelayed({this, &MapEditorPanel::RefreshAll}, kStepDelay);
                }},
               kStepDelay);
  unsavedChanges = false;
}

}  // namespace game
