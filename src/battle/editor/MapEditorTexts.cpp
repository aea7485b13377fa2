// The layout texts of a wave: read into pieces, and written again from the board.

#include "battle/editor/MapEditorTexts.h"

#include <cmath>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/editor/MapEditorBoard.h"
#include "battle/editor/MapPieceViews.h"
#include "core/ListText.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"

namespace game {
namespace {

constexpr int kGridCells = kGridColumns * kGridRows;

// Accepts whole coordinates in range, or the spare position kAnyCell. Cells hold floats, so x =
// 0.5 lies within the columns and still fails, through the floor test.
bool IsOnBoard(Cell position) {
  const bool onGrid = position.x >= 0 && position.x < kGridColumns && position.y >= 0 &&
                      position.y < kGridRows && position.x == std::floor(position.x) &&
                      position.y == std::floor(position.y);
  return onGrid || position == kAnyCell;
}

// An id of 0 or less means none and gets no warning. The warning counts entries from 1.
template <class Row>
void WarnIfUnknown(int id, std::string_view textName, int waveId, int index) {
  if (id > 0 && !ConfigTables::FindRow<Row>(id)) {
    Log::Warning("Wave {}: entry {} of {} names {}, which has no row of its table", waveId, index + 1,
                 textName, id);
  }
}

/// The entry's parts as numbers: an id, then floats. False, with a warning, when they do not read.
bool ReadEntry(std::string_view entry, int partCount, std::string_view textName, int waveId, int index,
               int& id, std::vector<float>& numbers) {
  // partCount takes in the id: with 3, "7*2*5" gives id 7 and numbers {2, 5}.
  const std::vector<std::string> parts = Split(entry, ListText::PairSeparator);
  const std::optional<int> readId = parts.empty() ? std::nullopt : TryParseInt(Trim(parts[0]));
  numbers.clear();
  // Stops at the first part that does not parse, which leaves numbers short. The check below
  // catches that together with a wrong count of parts: "7*2*x" leaves {2}, one number instead of
  // two.
  for (int i = 1; readId && i < partCount && i < Count(parts); ++i) {
    const std::optional<float> number = TryParseFloat(Trim(parts[i]));
    if (!number) break;
    numbers.push_back(*number);
  }
  if (!readId || Count(parts) != partCount || Count(numbers) != partCount - 1) {
    Log::Warning("Wave {}: entry {} of {} does not read: \"{}\"", waveId, index + 1, textName, entry);
    return false;
  }
  // Written on success alone, so a failed entry leaves the caller's id as it was; numbers has been
  // overwritten either way.
  id = *readId;
  return true;
}

void WarnIfOffBoard(Cell position, std::string_view textName, int waveId, int index) {
  if (!IsOnBoard(position)) {
    Log::Warning("Wave {}: entry {} of {} stands at {}, off the board", waveId, index + 1, textName,
                 engine::ToString(position));
  }
}

/// The entries `id*x*y`, or with `timed` `id*time*x*y`, of a text that may be empty.
template <class Row>
std::vector<MapEditorTexts::Entry> ReadPlaced(std::string_view text, std::string_view textName, int waveId,
                                              bool timed) {
  std::vector<MapEditorTexts::Entry> entries;
  // A blank text means that nothing is placed and gives no warning.
  if (Trim(text).empty()) return entries;
  const std::vector<std::string> items = Split(text, ListText::ItemSeparator);
  // With a time in front, the coordinates move up one place: "5*1.5*2*0" reads as numbers {1.5, 2,
  // 0}, so first = 1 gives time 1.5 and position (2, 0).
  const int first = timed ? 1 : 0;
  std::vector<float> numbers;
  for (int i = 0; i < Count(items); ++i) {
    int id = 0;
    if (!ReadEntry(items[i], 3 + first, textName, waveId, i, id, numbers)) continue;
    const Cell position{numbers[first], numbers[first + 1]};
    // Both checks just warn; an entry with an unknown id or off the board is still returned.
    WarnIfUnknown<Row>(id, textName, waveId, i);
    WarnIfOffBoard(position, textName, waveId, i);
    entries.push_back({id, position, timed ? numbers[0] : 0.0f});
  }
  return entries;
}

// Orders NaN before every number and treats two NaNs as equal. Plain < would find a NaN neither
// less nor greater than anything, and the sort would have no consistent order. NaN against 2 gives
// -1, 2 against NaN gives 1.
int CompareFloats(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) == std::isnan(b) ? 0 : (std::isnan(a) ? -1 : 1);
  return a < b ? -1 : (a > b ? 1 : 0);
}

/// The pieces, without those that `leaveOut` names, in the order of the texts.
template <class Views, class LeaveOut>
std::vector<Shared<MapPiece>> SortedPieces(const Views& views, LeaveOut leaveOut) {
  std::vector<Shared<MapPiece>> pieces;
  for (const auto& view : views) {
    if (view && view->piece && !leaveOut(*view->piece)) pieces.push_back(view->piece);
  }
  // Stable, so pieces with the same row, column and time keep the order of the views.
  StableSort(pieces, [](const auto& a, const auto& b) { return MapEditorBoard::ComparePieces(*a, *b); });
  return pieces;
}

}  // namespace

std::vector<int> MapEditorTexts::ReadCells(std::string_view text, int waveId) {
  // Starts with 0 in each place, so an entry that is missing or does not read needs no further
  // step, and later ids keep their own index. Entries past the grid are not read, though the count
  // check below still warns of them.
  std::vector<int> ids(kGridCells, 0);
  const std::vector<std::string> parts = Split(text, ListText::ItemSeparator);
  for (int i = 0; i < kGridCells && i < Count(parts); ++i) {
    if (const std::optional<int> id = TryParseInt(Trim(parts[i]))) {
      ids[i] = *id;
      WarnIfUnknown<CellTypeRow>(*id, "cellsText", waveId, i);
    } else {
      Log::Warning("Wave {}: entry {} of cellsText does not read: \"{}\"", waveId, i + 1, parts[i]);
    }
  }
  if (Count(parts) != kGridCells) {
    Log::Warning("Wave {}: cellsText has {} entries, not {}; the others are empty", waveId, Count(parts),
                 kGridCells);
  }
  return ids;
}

std::vector<MapEditorTexts::Entry> MapEditorTexts::ReadUnits(std::string_view text, int waveId) {
  return ReadPlaced<CharacterRow>(text, "unitsText", waveId, false);
}

std::vector<MapEditorTexts::Entry> MapEditorTexts::ReadObjects(std::string_view text, int waveId) {
  return ReadPlaced<FieldObjectRow>(text, "objectsText", waveId, true);
}

std::string MapEditorTexts::WriteFloat(float value) { return Format("{0}", value); }

// Writing

int MapEditorBoard::ComparePieces(const MapPiece& a, const MapPiece& b) {
  // Row counts before column and column before time: (3, 0) comes before (0, 1) because y decides
  // first. A result of 0 falls through to the next key.
  if (const int byRow = CompareFloats(a.position.y, b.position.y)) return byRow;
  if (const int byColumn = CompareFloats(a.position.x, b.position.x)) return byColumn;
  return CompareFloats(a.time, b.time);
}

std::string MapEditorBoard::ExportCells() const {
  std::vector<Shared<MapPiece>> pieces;
  for (const auto& [position, cell] : cells) {
    if (cell && cell->piece && !(position == kAnyCell)) pieces.push_back(cell->piece);
  }
  StableSort(pieces, [](const auto& a, const auto& b) { return ComparePieces(*a, *b); });
  // The ids are written without coordinates, so the sorted order alone says which cell each
  // belongs to. A piece without a type row therefore writes 0 instead of being skipped.
  return Join(ListText::NoticeSeparator, Select(pieces, [](const Shared<MapPiece>& piece) {
                return std::to_string(piece->cellTypeRow ? piece->cellTypeRow->GetId() : 0);
              }));
}

std::string MapEditorBoard::ExportUnits() const {
  // Leaving out pieces without a character row is what lets the formatting below read characterRow
  // without a test. Units on the spare position are left out too.
  const auto pieces = SortedPieces(
      unitFigures, [](const MapPiece& piece) { return piece.position == kAnyCell || !piece.characterRow; });
  return Join(ListText::NoticeSeparator, Select(pieces, [](const Shared<MapPiece>& piece) {
                return fmt::format("{}*{}*{}", piece->characterRow->GetId(),
                                   MapEditorTexts::WriteFloat(piece->position.x),
                                   MapEditorTexts::WriteFloat(piece->position.y));
              }));
}

std::string MapEditorBoard::ExportObjects() const {
  // Unlike units, objects on the spare position are written. The time stands before x and y, as
  // ReadObjects expects.
  const auto pieces = SortedPieces(objectViews, [](const MapPiece& piece) { return !piece.objectRow; });
  return Join(ListText::NoticeSeparator, Select(pieces, [](const Shared<MapPiece>& piece) {
                return fmt::format("{}*{}*{}*{}", piece->objectRow->GetId(),
                                   MapEditorTexts::WriteFloat(piece->time),
                                   MapEditorTexts::WriteFloat(piece->position.x),
                                   MapEditorTexts::WriteFloat(piece->position.y));
              }));
}

// Compares whole texts, so another order of entries or another way of writing a number counts as a
// difference even when the layout is the same.
void MapEditorBoard::VerifyExports() const {
  if (!map) return Log::Warning("The map editor shows no map to compare");
  Log::Error("{}", map->cellsText == ExportCells() ? "true" : "false");
  Log::Error("{}", map->unitsText == ExportUnits() ? "true" : "false");
  Log::Error("{}", map->objectsText == ExportObjects() ? "true" : "false");
}

}  // namespace game
