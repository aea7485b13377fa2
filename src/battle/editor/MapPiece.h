#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/Battle.h"
#include "data/rows/RowsForward.h"

namespace game {

/// What a piece of a battle map is, and so which table its id names. The names are shown to the designer and
/// read back from the kind filter of the editor's palette.
enum class MapPieceKind { CellType = 0, Unit = 1, FieldObject = 2 };

inline constexpr MapPieceKind kMapPieceKinds[] = {MapPieceKind::CellType, MapPieceKind::Unit,
                                                  MapPieceKind::FieldObject};

std::string KindName(MapPieceKind kind);
/// The kind of that name, or none.
std::optional<MapPieceKind> TryParseMapPieceKind(std::string_view name);

/// One element of a battle map in the editor: the type of a cell, a unit standing on a cell, or a field
/// object that enters the battle at a time.
class MapPiece : public SharedObject {
 public:
  /// Shown for a piece whose row has no name.
  static constexpr char kEmptyName[] = "(none)";

  MapPiece() = default;
  /// Resolves the row of the id.
  MapPiece(MapPieceKind kind, int id, Cell position, float time);

  /// Looks the id up in the kind's table; an id of 0 or less has no row. The rows of the other kinds stay.
  void ResolveRow();
  /// The display name of the row, or `kEmptyName` when there is none.
  std::string GetName() const;
  Shared<MapPiece> Clone() const;

  /// The same kind, id and time, and the same cell; a time that is not a number is never equal.
  bool Equals(const MapPiece& other) const;
  std::int32_t GetHashCode() const;

  MapPieceKind kind = MapPieceKind::CellType;
  Shared<CellTypeRow> cellTypeRow;
  Shared<CharacterRow> characterRow;
  Shared<FieldObjectRow> objectRow;
  /// On the grid; `kAnyCell` is the spare position.
  Cell position = kAnyCell;
  /// A row id; 0 or less is none.
  int id = 0;
  /// For a field object, the battle time at which it comes on; 0 for the other kinds.
  float time = 0;
};

/// Equal when both are null, or both are pieces that `MapPiece::Equals` finds equal.
bool SamePiece(const Shared<MapPiece>& a, const Shared<MapPiece>& b);

}  // namespace game
