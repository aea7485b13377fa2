/*
 * Drives the rows of the map editor's two lists: one shows and edits a placed piece, the other
 * shows a config row that can be added to the selected cell. Each finds its labels, fields and
 * buttons by child name in `Awake`, where it also fetches the board and the panel, and then shows
 * what `SetPiece` or `SetRow` hands it. Edits and additions go to the board through `Place`,
 * removals to the panel, and all of them mark the panel's changes as unsaved. A part that is not
 * found stays null, so its uses are guarded.
 */
#include "battle/editor/MapEditorEntries.h"

#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/editor/MapEditorBoard.h"
#include "battle/editor/MapEditorPanel.h"
#include "battle/editor/MapEditorTexts.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "util/scene/TransformUtil.h"

namespace game {
namespace {

// A missing child and a child without the component end alike: one warning and a null result,
// which callers must check.
template <class T>
Ref<T> FindPart(const Component& entry, std::string_view name) {
  const Ref<GameObject> child = TransformUtil::FindChild(entry, name);
  const Ref<T> part = child ? child->GetComponent<T>() : nullptr;
  if (!part) Log::Warning("{} has no {} named {}", entry.GetGameObject().Path(), TypeOf<T>().name, name);
  return part;
}

void SetLabel(const Ref<TextLabel>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

// Option 0 searches the id and 1 the name; any other option matches nothing.
bool MapEntrySearch::Matches(int option, std::string_view search, const std::string& idText,
                             const std::string& nameText) {
  const std::string* text = option == 0 ? &idText : option == 1 ? &nameText : nullptr;
  return text && ContainsText(ToLower(*text), search);
}

// The cell list

void MapCellEntry::Describe(TypeBuilder<MapCellEntry>& type) { type.Base<FilterListItem>(); }

void MapCellEntry::Awake() {
  kindText = FindPart<TextLabel>(*this, kKindTextName);
  nameText = FindPart<TextLabel>(*this, kNameTextName);
  idField = FindPart<InputField>(*this, kIdFieldName);
  timeField = FindPart<InputField>(*this, kTimeFieldName);
  if (idField) idField->onEndEdit += {this, &MapCellEntry::OnValueEdited};
  if (timeField) timeField->onEndEdit += {this, &MapCellEntry::OnValueEdited};
  button = FindPart<Button>(*this, kRemoveButtonName);
  if (button) button->onClick += {this, &MapCellEntry::OnRemoveClick};
  // The second button takes the field over; a click on it does nothing, and the remove button keeps its
  // handler.
  button = FindPart<Button>(*this, kDetailButtonName);
  if (button) button->onClick += {this, [] {}};
  board = MapEditorBoard::Instance();
  panel = MapEditorPanel::Instance();
}

// The piece is shared, not copied, so `ApplyEdits` changes the very object that other holders see.
void MapCellEntry::SetPiece(Shared<MapPiece> shown) {
  piece = std::move(shown);
  Refresh();
}

void MapCellEntry::Refresh() {
  if (!piece) return;
  GetGameObject().SetName(KindName(piece->kind) + std::to_string(piece->id));
  SetLabel(kindText, KindName(piece->kind));
  if (idField) idField->SetTextWithoutNotify(std::to_string(piece->id));
  SetLabel(nameText, piece->GetName());
  if (!timeField) return;
  const bool timed = piece->kind == MapPieceKind::FieldObject;
  // Set both ways, so an entry that showed a unit gets its time field back when it is given a
  // field object.
  timeField->GetGameObject().SetActive(timed);
  if (timed) timeField->SetTextWithoutNotify(MapEditorTexts::WriteFloat(piece->time));
}

void MapCellEntry::OnValueEdited(const std::string& text) {
  if (panel) panel->unsavedChanges = true;
  ApplyEdits(text);
}

// Both fields share this handler and the passed text does not tell which one was edited, so it is
// ignored and both are read again. If the piece has id 7 and the field holds "abc", the id stays 7
// and the closing `Refresh` writes 7 back into the field.
void MapCellEntry::ApplyEdits(const std::string&) {
  if (!piece) return;
  if (idField) {
    if (const std::optional<int> id = TryParseInt(Trim(idField->GetText()))) {
      piece->id = *id;
    } else {
      Log::Warning("The map editor keeps id {}: \"{}\" is no id", piece->id, idField->GetText());
    }
  }
  // Times are floats: the battle's clock counts half turns.
  if (piece->kind == MapPieceKind::FieldObject && timeField) {
    if (const std::optional<float> time = TryParseFloat(Trim(timeField->GetText()))) {
      piece->time = *time;
    } else {
      Log::Warning("The map editor keeps time {}: \"{}\" is no number",
                   MapEditorTexts::WriteFloat(piece->time), timeField->GetText());
    }
  }
  // Passing the piece itself makes the board show it again; null would place a new one.
  if (board) board->Place(piece->kind, piece->id, piece->position, piece->time, piece);
  // Checked after `Place`, on the rows as that call leaves them. One row of any kind is enough,
  // and id 0, an empty cell, gives no warning.
  if (piece->id > 0 && !piece->cellTypeRow && !piece->characterRow && !piece->objectRow) {
    Log::Warning("The map editor knows no {} of id {}", KindName(piece->kind), piece->id);
  }
  Refresh();
}

void MapCellEntry::OnRemoveClick() {
  if (!panel) return;
  panel->unsavedChanges = true;
  if (piece) panel->RemovePiece(piece);
}

// Searches the piece rather than the fields, so text still being typed does not count.
bool MapCellEntry::Matches(int option, std::string_view search) const {
  return piece && MapEntrySearch::Matches(option, search, std::to_string(piece->id), piece->GetName());
}

// The palette

void MapPaletteEntry::Describe(TypeBuilder<MapPaletteEntry>& type) { type.Base<FilterListItem>(); }

const std::type_info* MapPaletteEntry::KindToRowType(MapPieceKind kind) {
  switch (kind) {
    case MapPieceKind::CellType: return &typeid(CellTypeRow);
    case MapPieceKind::Unit: return &typeid(CharacterRow);
    case MapPieceKind::FieldObject: return &typeid(FieldObjectRow);
  }
  return nullptr;
}

// Compares the exact class of the row, so a class derived from one of these two would count as a
// unit.
MapPieceKind MapPaletteEntry::RowTypeToKind(const ConfigRow& row) {
  if (typeid(row) == typeid(FieldObjectRow)) return MapPieceKind::FieldObject;
  if (typeid(row) == typeid(CellTypeRow)) return MapPieceKind::CellType;
  return MapPieceKind::Unit;
}

void MapPaletteEntry::Awake() {
  kindText = FindPart<TextLabel>(*this, kKindTextName);
  nameText = FindPart<TextLabel>(*this, kNameTextName);
  idText = FindPart<TextLabel>(*this, kIdTextName);
  addButton = FindPart<Button>(*this, kAddButtonName);
  if (addButton) addButton->onClick += {this, &MapPaletteEntry::OnAddClick};
  board = MapEditorBoard::Instance();
  panel = MapEditorPanel::Instance();
}

// The kind is set first because `Refresh` writes it out. A null row keeps the former kind and
// texts.
void MapPaletteEntry::SetRow(Shared<ConfigRow> shown) {
  row = std::move(shown);
  if (row) kind = RowTypeToKind(*row);
  Refresh();
}

void MapPaletteEntry::Refresh() {
  SetLabel(kindText, KindName(kind));
  if (row) {
    SetLabel(idText, std::to_string(row->GetId()));
    const std::string name = row->GetNameText();
    SetLabel(nameText, name.empty() ? MapPiece::kEmptyName : name);
  }
  // Reads the id back from its label, which must therefore be filled before this.
  GetGameObject().SetName(KindName(kind) + (idText ? idText->GetText() : std::string()));
}

void MapPaletteEntry::OnAddClick() {
  if (!panel) return;
  panel->unsavedChanges = true;
  // The null piece asks for a new one at the panel's selected position, with time 0. The list is
  // refreshed only afterwards, so that it is built from the changed board.
  if (row && board) board->Place(kind, row->GetId(), panel->selectedPosition, 0, nullptr);
  panel->RefreshCellList();
}

// Searches the label texts, so a row without a name is found by the substitute name it shows.
bool MapPaletteEntry::Matches(int option, std::string_view search) const {
  return MapEntrySearch::Matches(option, search, idText ? idText->GetText() : std::string(),
                                 nameText ? nameText->GetText() : std::string());
}

}  // namespace game
