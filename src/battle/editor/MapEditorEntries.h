#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "battle/editor/MapPiece.h"
#include "core/Game.h"
#include "util/ui/FilterList.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

class MapEditorBoard;
class MapEditorPanel;

/// The two things that the editor's lists are searched by, in the order of their drop-down.
namespace MapEntrySearch {
inline constexpr char kIdOption[] = "Id";
inline constexpr char kNameOption[] = "Name";
/// Whether the option's text of an entry, in lower case, holds the search text as it was typed.
bool Matches(int option, std::string_view search, const std::string& idText, const std::string& nameText);
}  // namespace MapEntrySearch

/// One piece of the selected cell in the editor's cell list: its id, and a field object's time, can be
/// edited, and the piece removed.
class MapCellEntry : public FilterListItem {
 public:
  static void Describe(TypeBuilder<MapCellEntry>& type);

  static constexpr char kKindTextName[] = "KindText";
  static constexpr char kNameTextName[] = "NameText";
  static constexpr char kIdFieldName[] = "IdField";
  static constexpr char kTimeFieldName[] = "TimeField";
  static constexpr char kRemoveButtonName[] = "RemoveButton";
  static constexpr char kDetailButtonName[] = "DetailButton";

  void SetPiece(Shared<MapPiece> shown);
  void Refresh();
  /// Marks the map as changed and applies the fields.
  void OnValueEdited(const std::string& text);
  /// Takes the fields into the piece and shows it again on the board. A field that does not read keeps the
  /// old value.
  void ApplyEdits(const std::string& text);
  void OnRemoveClick();

  std::vector<std::string> GetFilterOptions() const override {
    return {MapEntrySearch::kIdOption, MapEntrySearch::kNameOption};
  }
  bool Matches(int option, std::string_view search) const override;

  const Shared<MapPiece>& GetPiece() const { return piece; }
  Ref<InputField> IdField() const { return idField; }
  Ref<InputField> TimeField() const { return timeField; }

 protected:
  void Awake() override;

 private:
  Ref<TextLabel> kindText;
  Ref<TextLabel> nameText;
  Ref<InputField> idField;
  Ref<InputField> timeField;
  Ref<Button> button;
  Shared<MapPiece> piece;
  Ref<MapEditorBoard> board;
  Ref<MapEditorPanel> panel;
};

/// One row of the palette, which adds it to the selected cell.
class MapPaletteEntry : public FilterListItem {
 public:
  static void Describe(TypeBuilder<MapPaletteEntry>& type);

  static constexpr char kKindTextName[] = "KindText";
  static constexpr char kNameTextName[] = "NameText";
  static constexpr char kIdTextName[] = "IdText";
  static constexpr char kAddButtonName[] = "AddButton";

  /// The row class of the kind's table.
  static const std::type_info* KindToRowType(MapPieceKind kind);
  /// What a row of that class places; a row of any other table counts as a unit.
  static MapPieceKind RowTypeToKind(const ConfigRow& row);

  void SetRow(Shared<ConfigRow> shown);
  void Refresh();
  void OnAddClick();

  std::vector<std::string> GetFilterOptions() const override {
    return {MapEntrySearch::kIdOption, MapEntrySearch::kNameOption};
  }
  bool Matches(int option, std::string_view search) const override;

  MapPieceKind GetKind() const { return kind; }

 protected:
  void Awake() override;

 private:
  Ref<TextLabel> kindText;
  Ref<TextLabel> nameText;
  Ref<TextLabel> idText;
  Ref<Button> addButton;
  Shared<ConfigRow> row;
  MapPieceKind kind = MapPieceKind::Unit;
  Ref<MapEditorBoard> board;
  Ref<MapEditorPanel> panel;
};

}  // namespace game
