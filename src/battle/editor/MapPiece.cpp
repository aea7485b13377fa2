/*
 * Implements one placed element of an editor map as a kind, an id, a cell and a time, with the
 * table row that kind and id select. The constructor looks the row up at once, and Clone goes
 * through the constructor, so a copy does its own lookup. KindName and TryParseMapPieceKind turn
 * kinds into names and back. Equals and GetHashCode work on the values and not on the rows, and
 * have to change together.
 */
#include "battle/editor/MapPiece.h"

#include <bit>
#include <cmath>
#include <limits>

#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"

namespace game {
namespace {

template <class Row>
Shared<Row> RowOf(int id) {
  return id > 0 ? ConfigTables::FindRow<Row>(id) : nullptr;
}

/// The float's bits, with one value for both zeros and one for every NaN.
std::int32_t HashOf(float value) {
  // Equals finds a time of 0 equal to -0, whose bits differ, so both need the same hash.
  if (value == 0) return 0;
  if (std::isnan(value)) value = std::numeric_limits<float>::infinity();
  return std::bit_cast<std::int32_t>(value);
}

}  // namespace

std::string KindName(MapPieceKind kind) {
  switch (kind) {
    case MapPieceKind::CellType: return "CellType";
    case MapPieceKind::Unit: return "Unit";
    case MapPieceKind::FieldObject: return "FieldObject";
  }
  return std::to_string(static_cast<int>(kind));
}

std::optional<MapPieceKind> TryParseMapPieceKind(std::string_view name) {
  for (const MapPieceKind kind : kMapPieceKinds) {
    if (KindName(kind) == name) return kind;
  }
  return std::nullopt;
}

MapPiece::MapPiece(MapPieceKind kind, int id, Cell position, float time)
    : kind(kind), position(position), id(id), time(time) {
  ResolveRow();
}

void MapPiece::ResolveRow() {
  switch (kind) {
    case MapPieceKind::CellType: cellTypeRow = RowOf<CellTypeRow>(id); break;
    case MapPieceKind::Unit: characterRow = RowOf<CharacterRow>(id); break;
    case MapPieceKind::FieldObject: objectRow = RowOf<FieldObjectRow>(id); break;
  }
}

std::string MapPiece::GetName() const {
  const ConfigRow* row = nullptr;
  switch (kind) {
    case MapPieceKind::CellType: row = cellTypeRow.Get(); break;
    case MapPieceKind::Unit: row = characterRow.Get(); break;
    case MapPieceKind::FieldObject: row = objectRow.Get(); break;
  }
  return row ? row->GetNameText() : kEmptyName;
}

Shared<MapPiece> MapPiece::Clone() const { return MakeShared<MapPiece>(kind, id, position, time); }

bool MapPiece::Equals(const MapPiece& other) const {
  if (this == &other) return true;
  return kind == other.kind && id == other.id && time == other.time && position == other.position;
}

// Shifting y keeps swapped coordinates apart: for a Unit with id 5 at time 0, the cell (1, 2)
// gives 0x3F800004 and (2, 1) gives 0xBE000004. The shift is done unsigned, so high bits simply
// fall off.
std::int32_t MapPiece::GetHashCode() const {
  return static_cast<std::int32_t>(kind) ^ id ^ HashOf(time) ^
         (HashOf(position.x) ^
          static_cast<std::int32_t>(static_cast<std::uint32_t>(HashOf(position.y)) << 2));
}

bool SamePiece(const Shared<MapPiece>& a, const Shared<MapPiece>& b) {
  if (!a || !b) return !a && !b;
  return a->Equals(*b);
}

}  // namespace game
