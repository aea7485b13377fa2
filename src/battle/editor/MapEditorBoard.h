#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/editor/MapPiece.h"
#include "core/GameBehaviour.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class MapEditorPointer;
class MapObjectView;
class MapUnitFigure;

/// One of the board's cells: it shows the visual of its cell type, and the figures and objects placed on it
/// stand under it.
class MapEditorCell : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<MapEditorCell>& type);

  static constexpr char kVisualSlotName[] = "VisualSlot";
  static constexpr char kHighlightName[] = "Highlight";

  /// Stores the piece and refreshes.
  void SetPiece(Shared<MapPiece> cellPiece);
  /// Shows the visual of the piece's cell type again: nothing for no type, a placeholder where the type has
  /// no visual of its own.
  void Refresh();
  void ShowPlaceholder();
  Ref<GameObject> GetVisualSlot();
  Ref<GameObject> GetHighlight();
  /// Sets up a loaded cell visual as its row says, and keeps it.
  void OnVisualLoaded(const EffectRow& row, GameObject& object);

  Cell position = kAnyCell;
  /// Of kind `MapPieceKind::CellType`. Edits change it in place.
  Shared<MapPiece> piece;
  Ref<GameObject> visual;
};

/// The scene component of the battle map editor: the 33 cells of an 8 x 4 board and a spare cell, and the
/// units and field objects placed on them. It shows the maps (waves) of one stage, one at a time, and writes
/// their three layout texts again from what it holds. It stores nothing.
class MapEditorBoard : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<MapEditorBoard>& type);

  /// Filled with x and y.
  static constexpr char kCellNameFormat[] = "Cell_{0}_{1}";
  static constexpr char kUnitFigurePrefab[] = "MapFigure";
  static constexpr char kDefaultObjectPrefab[] = "MapObjectDefault";
  /// Stands for a cell visual or an object that cannot be shown as it is.
  static constexpr char kPlaceholderPrefab[] = "MapPlaceholder";

  /// The board of the running scene, while it lives.
  static Ref<MapEditorBoard> Instance();
  /// The shown map's number within the stage, from 1.
  static int GetMapNumber();

  void OnRootReady();
  /// Shows the map of the current map number.
  void LoadMap();
  /// Each keeps the number within the stage's maps, and shows no new map when it would leave them.
  void NextMap();
  void PreviousMap();

  /// With a piece, shows it again after an edit; without one, sets the cell type, or places a new unit or
  /// field object.
  void Place(MapPieceKind kind, int id, Cell position, float time, Shared<MapPiece> piece);
  /// Gives the cell a new piece of that type.
  void SetCellType(int id, Cell position);
  /// An equal unit already placed keeps its figure, which shows the piece's model again.
  void PlaceUnit(int id, Cell position, Shared<MapPiece> piece);
  /// An equal field object already placed is shown anew.
  void PlaceObject(int id, Cell position, float time, Shared<MapPiece> piece);
  /// A cell type leaves its cell empty (id 0); a unit or object leaves the board.
  void Remove(const MapPiece& piece);
  /// The cell's type when it has one, then the units, then the field objects there, each in placing order.
  std::vector<Shared<MapPiece>> GetPiecesAt(Cell position) const;
  void SetKindVisible(MapPieceKind kind, bool visible);
  /// False when a piece names an id that its table does not have.
  bool AllIdsKnown() const;
  void PlaceRowUnits();
  void PlaceRowObjects();
  /// Units first.
  void PlaceRowPieces();

  // The layout texts, written as the battle set-up reads them

  /// By row (y), then column (x), then time. A negative result puts `a` first.
  static int ComparePieces(const MapPiece& a, const MapPiece& b);
  /// The 32 cell types, row y = 0 first; 0 for a cell without a known type.
  std::string ExportCells() const;
  /// `character*x*y|...`, without units on the spare cell or of unknown characters.
  std::string ExportUnits() const;
  /// `object*time*x*y|...`, with objects on the spare cell, without those of unknown rows.
  std::string ExportObjects() const;
  /// Logs, as errors, whether each stored text equals the exported one: cells, units, objects.
  void VerifyExports() const;

  // The pointer relay's handlers

  void OnCellClick(MapEditorCell& cell);
  void OnCellDrop(MapEditorCell& from, MapEditorCell& to, bool copy);
  /// Lights the given cell and no other.
  void HighlightCell(MapEditorCell& cell);

  /// Null for a position that is no cell of the board.
  Ref<MapEditorCell> FindCell(Cell position) const;
  Ref<MapEditorCell> GetSelectedCell() const { return selectedCell; }
  const OrderedMap<Cell, Ref<MapEditorCell>>& GetCells() const { return cells; }
  const std::vector<Ref<MapUnitFigure>>& GetUnitFigures() const { return unitFigures; }
  const std::vector<Ref<MapObjectView>>& GetObjectViews() const { return objectViews; }
  const Shared<StageConfigRow>& GetGroup() const { return group; }
  const Shared<WaveRow>& GetMap() const { return map; }
  const std::vector<std::string>& GetMapIds() const { return mapIds; }
  bool IsReady() const { return ready; }

  // Loaded pieces, set up

  void OnUnitFigureLoaded(GameObject& object, Shared<MapPiece> piece);
  void OnObjectLoaded(GameObject& object, Shared<MapPiece> piece);
  void OnFallbackObjectLoaded(GameObject& object, Shared<MapPiece> piece);

  Ref<Transform> cellsRoot;
  Ref<Transform> groupRoot;
  Ref<MapEditorPointer> pointer;
  /// The markers that unit figures show beside their model, by a body part's number.
  std::vector<Ref<SpriteRenderer>> markerTemplates;
  /// Told the position of a clicked cell's piece, once the first map shows.
  Callback<Cell> cellClicked;
  Callback<MapEditorCell&, MapEditorCell&, bool> cellDropped;

 protected:
  void Start() override;

 private:
  Routine StartGame();
  void ClearPlacedPieces();
  void SetUpCell(Cell position, int cellTypeId);
  void BuildCells(const std::vector<int>& cellTypeIds);
  /// Loads the view of a unit or field object; when it arrives it is set up with the pending piece, unless
  /// that has been taken back in the meantime.
  void LoadPieceView(std::string_view prefab, Transform& parent, Shared<MapPiece> piece,
                     void (MapEditorBoard::*setUp)(GameObject&, Shared<MapPiece>));
  /// The load of a view on its way whose piece is the same as or equal to this one; 0 for none.
  int FindPending(const MapPiece& piece) const;
  /// Where a unit or object off the board stands instead: under the board itself.
  Transform& FallbackParent() { return GetTransform(); }
  int CountMaps() const;

  Shared<StageConfigRow> group;
  Shared<WaveRow> map;
  std::vector<std::string> mapIds;
  OrderedMap<Cell, Ref<MapEditorCell>> cells;
  std::vector<Ref<MapUnitFigure>> unitFigures;
  std::vector<Ref<MapObjectView>> objectViews;
  /// The pieces whose figure or view is loading, by load.
  OrderedMap<int, Shared<MapPiece>> pendingPieces;
  int pieceLoads = 0;
  bool ready = false;
  Ref<MapEditorCell> selectedCell;
};

/// Turns presses and releases on the board into presses, clicks and drops of cells. It lies on the object
/// above the cells, whose colliders the camera's ray finds.
class MapEditorPointer : public GameBehaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static void Describe(TypeBuilder<MapEditorPointer>& type);

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override { Release(event); }
  /// The cell whose collider comes first along the camera's ray through the point.
  Ref<MapEditorCell> TryGetCell(Vector2 screenPoint) const;
  void ResetPointer();

  Callback<MapEditorCell&> clicked;
  /// From, to, and whether to copy rather than move.
  Callback<MapEditorCell&, MapEditorCell&, bool> dropped;
  Callback<MapEditorCell&> pressed;
  Ref<Camera> pickCamera;

 protected:
  // A release is also looked for here, in case the event system gave it to another object.
  void Update() override;

 private:
  void Release(PointerEventData& event);

  Ref<PointerEventData> trackedEvent;
  Ref<MapEditorCell> pressCell;
  Ref<MapEditorCell> releaseCell;
};

}  // namespace game
