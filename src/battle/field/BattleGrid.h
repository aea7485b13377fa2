#pragma once

#include <optional>

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace game {

class BattlefieldInput;
class CellMarkers;
struct CellRecord;

/// The battlefield's cells, which are its object's children `Cell_x_y`. `GameRoot::GetWorldManager` finds it.
class BattleGrid : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<BattleGrid>& type);

  /// Once, when `FieldAssetPaths` have loaded.
  void Init();

  // Null outside the grid.
  Ref<FieldCell> GetCell(Cell cell) const { return cells.GetOr(cell); }
  Ref<FieldCellView> GetCellView(Cell cell) const;
  Ref<GameObject> GetCellObject(Cell cell) const;
  /// Not by the battle's rolls; see `GameplayModel::TryPickActorCell` for that.
  std::optional<Cell> TryGetRandomFreeCell() const;

  /// Outlines the cells to which the unit may go.
  void RefreshRangeOutline(UnitModel& unit);
  void RefreshCellOutline(UnitModel& unit, Cell cell);

  /// A name that is taken already gets a number.
  std::string BuildCellName(const CellRecord& record);
  void RegisterNamedObject(const std::string& name, GameObject& object) { namedObjects.Set(name, object); }
  /// Null unless it is cached. Throws `CastError` for another kind of asset.
  static Ref<Sprite> GetLoadedSprite(std::string_view path);

  Vector3 origin{-4.2f, -2.2f, 0};
  /// Column by column.
  OrderedMap<Cell, Ref<FieldCell>> cells;
  OrderedMap<std::string, Ref<GameObject>> namedObjects;
  Ref<BattlefieldInput> input;
  Ref<CellMarkers> markers;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AddCell(Cell cell);

  std::vector<std::string> usedNames;
};

}  // namespace game
