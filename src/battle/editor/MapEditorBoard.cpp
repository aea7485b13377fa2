// Showing a map on the board, and placing, moving and removing its pieces.

#include "battle/editor/MapEditorBoard.h"

#include "base/Describe.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/GameplayModel.h"
#include "battle/editor/MapEditorTexts.h"
#include "battle/editor/MapPieceViews.h"
#include "content/ServiceBootstrap.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/MediaRows.h"
#include "data/rows/StageRows.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/WorldState.h"

namespace game {
namespace {

using ConfigTables::GetRow;

// Keeps the running board in the world's state, where Instance finds it.
struct BoardSlot {
  Ref<MapEditorBoard> board;
};

/// The pieces of the list whose piece is the same object or an equal one; the first comes first.
template <class View>
auto FindPlaced(const std::vector<Ref<View>>& views, const MapPiece& piece) {
  return std::ranges::find_if(views, [&](const Ref<View>& view) {
    // Views that are gone or have no piece yet never match.
    return view && view->piece && (view->piece.Get() == &piece || view->piece->Equals(piece));
  });
}

}  // namespace

void MapEditorBoard::Describe(TypeBuilder<MapEditorBoard>& type) {
  type.Base<GameBehaviour>()
      .Field("cellsRoot", &MapEditorBoard::cellsRoot)
      .Field("groupRoot", &MapEditorBoard::groupRoot)
      .Field("pointer", &MapEditorBoard::pointer)
      .Field("markerTemplates", &MapEditorBoard::markerTemplates)
      .Method("VerifyExports", &MapEditorBoard::VerifyExports);
}

// Gives null until a board's Start has run.
Ref<MapEditorBoard> MapEditorBoard::Instance() { return WorldState<BoardSlot>().board; }

// The counter is a float that starts at 1 and is rounded down, so 2.5 still means map 2.
int MapEditorBoard::GetMapNumber() { return FloorToInt(GameRoot::Instance().GetUiState().roundCounter); }

// Starting

void MapEditorBoard::Start() {
  WorldState<BoardSlot>().board = *this;
  // The pointer is hooked up before the game has started. Clicks before `ready` only select and
  // highlight; OnCellClick does not pass them on.
  if (pointer) {
    pointer->clicked = {this, &MapEditorBoard::OnCellClick};
    pointer->dropped = {this, &MapEditorBoard::OnCellDrop};
    pointer->pressed = {this, &MapEditorBoard::HighlightCell};
  }
  StartCoroutine(StartGame());
}

// As the program's first scene the board starts the whole game, once content can be loaded; otherwise the
// game calls back at once.
Routine MapEditorBoard::StartGame() {
  // Called only for its effect, since the result is not used. The loop then looks at the flag once
  // a frame.
  ServiceBootstrap::Instance();
  while (!ServiceBootstrap::IsFlagSet()) co_await NextFrame();
  Root().Init({this, &MapEditorBoard::OnRootReady}, false);
}

void MapEditorBoard::OnRootReady() {
  UiState& state = GetUiState();
  group = GetRow<StageConfigRow>(state.selectedEntryId);
  if (!group) return Log::Warning("The map editor has no stage {} to show", state.selectedEntryId);
  Log::Info("Map editor: stage {}: {}", state.selectedEntryId, group->mapListText);
  // The items stay as text until LoadMap reads one, so a bad entry spoils only its own map.
  mapIds = Split(group->mapListText, ListText::ItemSeparator);
  if (!group->prefabPath.empty()) LoadAsset(group->prefabPath, groupRoot, {});
  // LoadMap takes its map number from this counter, so it must be set first.
  state.roundCounter = 1;
  LoadMap();
  // Set last, so that clicks are passed on only after the first map has been dealt with. With no
  // stage row it stays false.
  ready = true;
}

int MapEditorBoard::CountMaps() const { return group ? GameplayModel::CountListItems(*group) : 0; }

// Showing a map

void MapEditorBoard::ClearPlacedPieces() {
  cells.Clear();
  // This also cancels loads under way: when such an object arrives, LoadPieceView finds no entry
  // for it and destroys it.
  pendingPieces.Clear();
  for (const Ref<MapUnitFigure>& figure : std::exchange(unitFigures, {})) {
    if (figure) DestroyDetached(figure->GetGameObject());
  }
  for (const Ref<MapObjectView>& view : std::exchange(objectViews, {})) {
    if (view) DestroyDetached(view->GetGameObject());
  }
}

// Clears the board before checking anything, so a wrong number, a bad id or a missing row leaves
// it without pieces.
void MapEditorBoard::LoadMap() {
  ClearPlacedPieces();
  const int number = GetMapNumber();
  const float counter = GetUiState().roundCounter;
  if (number < 1 || number > Count(mapIds)) {
    return Log::Warning("The map editor has no map {} in stage {}", number, GetUiState().selectedEntryId);
  }
  // Map numbers start at 1, so map 3 is `mapIds[2]`. Blanks around the id are cut off.
  const std::optional<int> mapId = TryParseInt(Trim(mapIds[number - 1]));
  if (!mapId) {
    return Log::Warning("Map {} of stage {} is no wave id: \"{}\"", number, GetUiState().selectedEntryId,
                        mapIds[number - 1]);
  }
  Log::Info("{}", Format("Map editor: wave {0}, map {1} of stage {2}", *mapId, counter,
                         GetUiState().selectedEntryId));
  map = GetRow<WaveRow>(*mapId);
  if (!map) return;
  // Cells come first because units and objects are attached to them.
  BuildCells(MapEditorTexts::ReadCells(map->cellsText, map->id));
  PlaceRowPieces();
}

// Expects one id for each cell of the grid, row by row; the index is not checked.
void MapEditorBoard::BuildCells(const std::vector<int>& cellTypeIds) {
  int i = 0;
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x)
      SetUpCell({static_cast<float>(x), static_cast<float>(y)}, cellTypeIds[i++]);
  }
  // One more cell, of type 0, takes the pieces whose position is `kAnyCell`.
  SetUpCell(kAnyCell, 0);
}

void MapEditorBoard::SetUpCell(Cell position, int cellTypeId) {
  const std::string name = Format(kCellNameFormat, RoundToInt(position.x), RoundToInt(position.y));
  // The cell objects already exist in the scene and are found by name. Loading another map uses
  // the same component again and gives it a new piece.
  const Ref<GameObject> object =
      cellsRoot ? UiUtil::FindDescendant(cellsRoot->GetGameObject(), name, false) : nullptr;
  if (!object) return Log::Warning("The map editor's board has no cell {}", name);
  MapEditorCell& cell = UiUtil::GetOrAddComponent<MapEditorCell>(*object);
  cell.position = position;
  cells.Set(position, cell);
  cell.SetPiece(MakeShared<MapPiece>(MapPieceKind::CellType, cellTypeId, position, 0.0f));
}

void MapEditorBoard::PlaceRowUnits() {
  if (!map) return;
  for (const MapEditorTexts::Entry& entry : MapEditorTexts::ReadUnits(map->unitsText, map->id)) {
    // With null for the piece, PlaceUnit makes a new one from the entry.
    PlaceUnit(entry.id, entry.position, nullptr);
  }
}

void MapEditorBoard::PlaceRowObjects() {
  if (!map || map->objectsText.empty()) return;
  for (const MapEditorTexts::Entry& entry : MapEditorTexts::ReadObjects(map->objectsText, map->id)) {
    PlaceObject(entry.id, entry.position, entry.time, nullptr);
  }
}

void MapEditorBoard::PlaceRowPieces() {
  PlaceRowUnits();
  PlaceRowObjects();
}

void MapEditorBoard::NextMap() {
  UiState& state = GetUiState();
  state.roundCounter += 1;
  // Past the last map the counter goes back and nothing is loaded, so the pieces on the board
  // stay. With 5 maps, 5 becomes 6 and then 5 again.
  if (state.roundCounter > CountMaps()) {
    state.roundCounter = static_cast<float>(CountMaps());
    return;
  }
  LoadMap();
}

void MapEditorBoard::PreviousMap() {
  UiState& state = GetUiState();
  state.roundCounter -= 1;
  // Stops at map 1 in the same way, without loading it again.
  if (state.roundCounter < 1) {
    state.roundCounter = 1;
    return;
  }
  LoadMap();
}

// Placing

Ref<MapEditorCell> MapEditorBoard::FindCell(Cell position) const {
  // Tries the direct lookup first, then compares the keys one by one for a position that is equal
  // but was not found.
  if (const Ref<MapEditorCell>* exact = cells.Find(position)) return *exact;
  for (const auto& [place, cell] : cells) {
    if (place == position) return cell;
  }
  return nullptr;
}

void MapEditorBoard::Place(MapPieceKind kind, int id, Cell position, float time, Shared<MapPiece> piece) {
  // With a piece given, its own fields count and the other arguments are ignored. Its row is
  // resolved again first, as its id may have changed.
  if (piece) {
    piece->ResolveRow();
    switch (piece->kind) {
      case MapPieceKind::CellType:
        // Only redraws the cell at the piece's position; the piece is not assigned to the cell
        // here.
        if (const Ref<MapEditorCell> cell = FindCell(piece->position)) cell->Refresh();
        return;
      case MapPieceKind::Unit: return PlaceUnit(piece->id, piece->position, piece);
      case MapPieceKind::FieldObject: return PlaceObject(piece->id, piece->position, piece->time, piece);
    }
    return;
  }
  switch (kind) {
    case MapPieceKind::CellType: {
      const Ref<MapEditorCell> cell = FindCell(position);
      if (!cell || !cell->piece)
        return Log::Warning("The map editor has no cell at {}", engine::ToString(position));
      // The cell's piece is changed in place, so whoever shares it sees the new values.
      // SetCellType gives the cell a new piece instead.
      MapPiece& own = *cell->piece;
      own.time = time;
      own.position = position;
      own.id = id;
      own.kind = MapPieceKind::CellType;
      own.ResolveRow();
      return cell->Refresh();
    }
    case MapPieceKind::Unit: return PlaceUnit(id, position, nullptr);
    case MapPieceKind::FieldObject: return PlaceObject(id, position, time, nullptr);
  }
}

void MapEditorBoard::SetCellType(int id, Cell position) {
  const Ref<MapEditorCell> cell = FindCell(position);
  if (!cell) return Log::Warning("The map editor has no cell at {}", engine::ToString(position));
  cell->SetPiece(MakeShared<MapPiece>(MapPieceKind::CellType, id, position, 0.0f));
}

// A matching figure on the board gets the piece and loads its model again, a matching load under
// way gets its piece swapped, and only otherwise is a new figure loaded. So the same unit is not
// placed twice.
void MapEditorBoard::PlaceUnit(int id, Cell position, Shared<MapPiece> piece) {
  if (!piece) piece = MakeShared<MapPiece>(MapPieceKind::Unit, id, position, 0.0f);
  piece->ResolveRow();
  if (const auto found = FindPlaced(unitFigures, *piece); found != unitFigures.end()) {
    (*found)->SetPiece(piece);
    (*found)->LoadModel();
    return;
  }
  // The figure on its way takes this piece.
  if (const int pending = FindPending(*piece)) {
    pendingPieces.Set(pending, piece);
    return;
  }
  Log::Info("Map editor: a unit at {}", engine::ToString(piece->position));
  const Ref<MapEditorCell> cell = FindCell(piece->position);
  if (!cell) {
    Log::Warning("Unit {} stands at {}, which is no cell of the board", piece->id,
                 engine::ToString(piece->position));
  }
  // A unit off the board is still shown, under the fallback parent, after the warning.
  LoadPieceView(kUnitFigurePrefab, cell ? cell->GetTransform() : FallbackParent(), piece,
                &MapEditorBoard::OnUnitFigureLoaded);
}

// Unlike a unit, a matching object is replaced outright, because its prefab depends on its row and
// may differ now.
void MapEditorBoard::PlaceObject(int id, Cell position, float time, Shared<MapPiece> piece) {
  if (!piece) piece = MakeShared<MapPiece>(MapPieceKind::FieldObject, id, position, time);
  piece->ResolveRow();
  // Stays the default when the piece has no row or the row's visual is not found.
  std::string prefab = kDefaultObjectPrefab;
  if (piece->objectRow) {
    if (const Shared<EffectRow> visual = GetRow<EffectRow>(piece->objectRow->visualId))
      prefab = visual->prefabPath;
  }
  if (const auto found = FindPlaced(objectViews, *piece); found != objectViews.end()) {
    DestroyDetached((*found)->GetGameObject());
    objectViews.erase(found);
  } else if (const int pending = FindPending(*piece)) {
    // Dropping the entry makes the old load destroy its object on arrival, so only the new one
    // appears.
    pendingPieces.Remove(pending);
  }

  const Ref<MapEditorCell> cell = FindCell(piece->position);
  const Ref<GameObject> slot = cell ? cell->GetVisualSlot() : nullptr;
  if (!slot) {
    Log::Warning("Field object {} stands at {}, which is no cell of the board", piece->id,
                 engine::ToString(piece->position));
    return LoadPieceView(kPlaceholderPrefab, FallbackParent(), piece,
                         &MapEditorBoard::OnFallbackObjectLoaded);
  }
  LoadPieceView(prefab, slot->GetTransform(), piece, &MapEditorBoard::OnObjectLoaded);
}

// Each load gets a number under which its piece waits. On arrival `setUp` receives the piece that
// waits there at that moment, which PlaceUnit may have swapped meanwhile.
void MapEditorBoard::LoadPieceView(std::string_view prefab, Transform& parent, Shared<MapPiece> piece,
                                   void (MapEditorBoard::*setUp)(GameObject&, Shared<MapPiece>)) {
  // Counts before use, so the first load is 1 and 0 stays free as FindPending's answer for none.
  const int load = ++pieceLoads;
  // Entered before the load starts, so the callback finds it however early it comes.
  pendingPieces.Set(load, std::move(piece));
  LoadAsset(prefab, parent, {this, [this, load, setUp](GameObject& object) {
                               const Shared<MapPiece>* waiting = pendingPieces.Find(load);
                               if (!waiting) return DestroyDetached(object);
                               // Copied before the removal, because `waiting` points into the
                               // container.
                               const Shared<MapPiece> shown = *waiting;
                               pendingPieces.Remove(load);
                               (this->*setUp)(object, shown);
                             }});
}

// Returns the number of the load that carries the same or an equal piece, or 0, so callers can use
// the result as a condition.
int MapEditorBoard::FindPending(const MapPiece& piece) const {
  for (const auto& [load, waiting] : pendingPieces) {
    if (waiting.Get() == &piece || waiting->Equals(piece)) return load;
  }
  return 0;
}

// A cell cannot go, so its type is reset to id 0 in place. Units and objects are taken off the
// board, or their load is cancelled if they have not arrived yet.
void MapEditorBoard::Remove(const MapPiece& piece) {
  switch (piece.kind) {
    case MapPieceKind::CellType: {
      const Ref<MapEditorCell> cell = FindCell(piece.position);
      if (!cell || !cell->piece) return;
      MapPiece& own = *cell->piece;
      const Cell position = piece.position;
      own.id = 0;
      own.time = 0;
      own.kind = MapPieceKind::CellType;
      own.position = position;
      own.ResolveRow();
      return cell->Refresh();
    }
    case MapPieceKind::FieldObject:
      if (const auto found = FindPlaced(objectViews, piece); found != objectViews.end()) {
        // The reference is copied out first, since erasing makes `found` invalid.
        const Ref<MapObjectView> view = *found;
        objectViews.erase(found);
        DestroyDetached(view->GetGameObject());
      } else if (const int pending = FindPending(piece)) {
        pendingPieces.Remove(pending);
      }
      return;
    case MapPieceKind::Unit:
      if (const auto found = FindPlaced(unitFigures, piece); found != unitFigures.end()) {
        const Ref<MapUnitFigure> figure = *found;
        unitFigures.erase(found);
        DestroyDetached(figure->GetGameObject());
      } else if (const int pending = FindPending(piece)) {
        pendingPieces.Remove(pending);
      }
      return;
  }
}

std::vector<Shared<MapPiece>> MapEditorBoard::GetPiecesAt(Cell position) const {
  std::vector<Shared<MapPiece>> pieces;
  // Type 0 is what Remove leaves behind and counts as no piece. The cell's type comes first in the
  // result, then units, then objects; pieces still loading are not included.
  if (const Ref<MapEditorCell> cell = FindCell(position); cell && cell->piece && cell->piece->id > 0) {
    pieces.push_back(cell->piece);
  }
  for (const Ref<MapUnitFigure>& figure : unitFigures) {
    if (figure && figure->piece && figure->piece->position == position) pieces.push_back(figure->piece);
  }
  for (const Ref<MapObjectView>& view : objectViews) {
    if (view && view->piece && view->piece->position == position) pieces.push_back(view->piece);
  }
  return pieces;
}

void MapEditorBoard::SetKindVisible(MapPieceKind kind, bool visible) {
  switch (kind) {
    case MapPieceKind::CellType:
      for (const auto& [position, cell] : cells) {
        // Only the visual is switched, not the cell itself, because unit figures are its children
        // and would vanish with it.
        if (cell && cell->visual) cell->visual->SetActive(visible);
      }
      return;
    case MapPieceKind::Unit:
      for (const Ref<MapUnitFigure>& figure : unitFigures) {
        if (figure) figure->GetGameObject().SetActive(visible);
      }
      return;
    case MapPieceKind::FieldObject:
      for (const Ref<MapObjectView>& view : objectViews) {
        if (view) view->GetGameObject().SetActive(visible);
      }
      return;
  }
}

// An id above 0 without a row is unknown. Id 0 passes, as it stands for an empty place.
bool MapEditorBoard::AllIdsKnown() const {
  for (const auto& [position, cell] : cells) {
    if (cell && cell->piece && cell->piece->id > 0 && !cell->piece->cellTypeRow) return false;
  }
  for (const Ref<MapUnitFigure>& figure : unitFigures) {
    if (figure && figure->piece && figure->piece->id > 0 && !figure->piece->characterRow) return false;
  }
  for (const Ref<MapObjectView>& view : objectViews) {
    if (view && view->piece && view->piece->id > 0 && !view->piece->objectRow) return false;
  }
  return true;
}

// The pointer

void MapEditorBoard::HighlightCell(MapEditorCell& cell) {
  for (const auto& [position, each] : cells) {
    // Compares by address, so exactly the given cell is lit and a former highlight goes out in the
    // same pass.
    if (each) UiUtil::SetActiveIfChanged(each->GetHighlight(), each == &cell);
  }
}

void MapEditorBoard::OnCellClick(MapEditorCell& cell) {
  // The handler gets the piece's position, and it runs before `selectedCell` changes, so it still
  // sees the earlier selection.
  if (ready && cellClicked && cell.piece) cellClicked(cell.piece->position);
  selectedCell = cell;
  HighlightCell(cell);
}

void MapEditorBoard::OnCellDrop(MapEditorCell& from, MapEditorCell& to, bool copy) {
  // The board changes nothing itself on a drop; moving or copying is up to the handler.
  if (cellDropped) cellDropped(from, to, copy);
}

}  // namespace game
