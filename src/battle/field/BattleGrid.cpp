/*
 * Ties the battlefield's child objects to logical cells and draws a unit's range over them.
 * `Awake` registers the grid with the root, but lookups find nothing until `Init` has filled
 * `cells`. An outline refresh asks the unit which cells it can act on, lets `CellPieces` choose
 * the pieces, and takes their sprites from assets already in the cache.
 */
#include "battle/field/BattleGrid.h"

#include "base/Describe.h"
#include "base/Numbers.h"
#include "battle/BattleAssets.h"
#include "battle/field/BattlefieldInput.h"
#include "battle/field/CellMarkers.h"
#include "battle/field/CellPieces.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldCellView.h"
#include "battle/units/UnitModel.h"
#include "content/ContentTask.h"
#include "core/assets/AssetLoader.h"
#include "core/ui/UiUtil.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

constexpr float kOthersOutlineAlpha = 0.5f;

// Must match the names of the child objects, since `AddCell` finds them by it: {2, 3} gives
// "Cell_2_3".
std::string GridCellName(Cell cell) {
  return fmt::format("Cell_{}_{}", TruncateToInt(cell.x), TruncateToInt(cell.y));
}

// Id 7 at {2, 3} gives "Object7_23" for a placed object and "Loose7" for a loose one.
std::string PlainNameOf(const CellRecord& record) {
  switch (record.kind) {
    case CellRecord::GridCell: return GridCellName(record.position);
    case CellRecord::PlacedObject:
      return fmt::format("Object{}_{}{}", record.id, TruncateToInt(record.position.x),
                         TruncateToInt(record.position.y));
    case CellRecord::LooseObject: return fmt::format("Loose{}", record.id);
    default: Log::Error("A cell record of kind {} has no name", ToUnderlying(record.kind)); return "Unnamed";
  }
}

}  // namespace

void BattleGrid::Describe(TypeBuilder<BattleGrid>& type) { type.Base<GameBehaviour>(); }

void BattleGrid::Awake() { Root().SetWorldManager(this); }

void BattleGrid::OnDestroy() {
  Close();
  // Withdraws only its own registration, so a grid that has since taken its place stays
  // registered.
  if (Root().GetWorldManager() == this) Root().SetWorldManager(nullptr);
}

void BattleGrid::Init() {
  input = GetGameObject().GetOrAddComponent<BattlefieldInput>();
  for (float x = 0; x < kGridColumns; ++x) {
    for (float y = 0; y < kGridRows; ++y) AddCell({x, y});
  }
  const Ref<GameObject> markerSet = InstantiateUnder(AssetPath::CellMarkersPrefab, GetTransform());
  markerSet->GetTransform().SetLocalEulerAngles({});
  markers = markerSet->GetOrAddComponent<CellMarkers>();
}

void BattleGrid::AddCell(Cell cell) {
  CellRecord record{.kind = CellRecord::GridCell, .position = cell};
  record.name = BuildCellName(record);
  // Searches by the plain name, as the record's name may carry a suffix. The child has to exist
  // for each cell, because the result is used without a check.
  GameObject& object = *UiUtil::FindDescendant(GetGameObject(), GridCellName(cell));
  FieldCell& ground = object.GetOrAddComponent<FieldCell>();
  ground.SetRecord(std::move(record));
  ground.view = object.GetOrAddComponent<FieldCellView>();
  cells.Set(cell, ground);
}

std::string BattleGrid::BuildCellName(const CellRecord& record) {
  std::string name = PlainNameOf(record);
  // The suffix is the number of names handed out so far, not of duplicates: with 24 names taken, a
  // second "Loose7" becomes "Loose7_24".
  if (Contains(usedNames, name)) name += fmt::format("_{}", usedNames.size());
  usedNames.push_back(name);
  return name;
}

Ref<FieldCellView> BattleGrid::GetCellView(Cell cell) const {
  const Ref<FieldCell> ground = GetCell(cell);
  return ground ? ground->view : nullptr;
}

Ref<GameObject> BattleGrid::GetCellObject(Cell cell) const {
  const Ref<FieldCell> ground = GetCell(cell);
  return ground ? &ground->GetGameObject() : nullptr;
}

std::optional<Cell> BattleGrid::TryGetRandomFreeCell() const {
  CellList free;
  for (const auto& [cell, ground] : cells) {
    if (ground->IsFree()) free.push_back(cell);
  }
  // Without a free cell there is nothing to index, so the caller gets no value.
  if (free.empty()) return std::nullopt;
  return free[Random::Range(0, Count(free))];
}

void BattleGrid::RefreshRangeOutline(UnitModel& unit) {
  for (const auto& [cell, ground] : cells) RefreshCellOutline(unit, cell);
}

// The cell must lie in the grid, since its view is used without a null check.
void BattleGrid::RefreshCellOutline(UnitModel& unit, Cell cell) {
  FieldCellView& view = *GetCellView(cell);
  const CellPieces::ReachTest inReach = [&unit](Cell other) { return unit.CanActOnCell(other); };
  // Clears both pieces, so that nothing remains from an earlier range or another unit.
  if (!inReach(cell)) {
    view.SetRangeEdge(false);
    view.SetRangeCorner(false);
    return;
  }

  const float alpha = unit.GetSide() == Side::Player ? 1 : kOthersOutlineAlpha;
  const CellPieces::Piece edge = CellPieces::EdgeAt(cell, inReach);
  view.SetRangeEdge(true, GetLoadedSprite(edge.sprite), edge.angle, alpha);
  // The corner is switched off explicitly when there are no notches, because the view may still
  // show one from the last refresh.
  if (const auto notches = CellPieces::NotchesAt(cell, inReach)) {
    view.SetRangeCorner(true, GetLoadedSprite(notches->sprite), notches->angle, alpha);
  } else {
    view.SetRangeCorner(false);
  }
}

// Starts no load: without a loader or a cached entry the result is null.
Ref<Sprite> BattleGrid::GetLoadedSprite(std::string_view path) {
  const Ref<AssetLoader> loader = Root().GetAssetLoader();
  const Shared<ContentTask> task = loader ? loader->TryGetEntry(path) : nullptr;
  return task ? Value(task->Asset()).As<Ref<Sprite>>() : nullptr;
}

}  // namespace game
