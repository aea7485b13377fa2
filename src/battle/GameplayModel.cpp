/*
 * Keeps the state of the battle that its rules and screens share, such as the clock, the outcome
 * and the skill areas, and offers short ways to the grid, the HUD and the popup pool. Grid,
 * controller and HUD are looked up through GameRoot at each call and not stored, so they follow
 * the battle scene as it comes and goes. Lookups on the grid and the HUD answer null when there is
 * none.
 */
#include "battle/GameplayModel.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/BattleSceneView.h"
#include "battle/actors/HitNumberPopup.h"
#include "battle/controller/BattleController.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/FieldCell.h"
#include "battle/skills/SkillAreaShape.h"
#include "battle/units/UnitModel.h"
#include "core/AssetPath.h"
#include "core/ListText.h"
#include "core/PrefKey.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "ui/screens/battle/BattleHud.h"
#include "ui/screens/battle/BattleTransitionPanel.h"
#include "util/pools/GameObjectPool.h"

namespace game {
namespace {

constexpr int kPrewarmedPopups = 5;

Ref<BattleGrid> Grid() { return GameRoot::Instance().GetWorldManager(); }

}  // namespace

// Needs a registered controller, which BattleSceneView sets in Awake and clears in OnDestroy.
BattleController& Battle() { return *GameRoot::Instance().GetGameplayController(); }

// The clock, the action flag and the player counter are not touched here.
void GameplayModel::Reset() {
  started = startMark = phaseBusy = auxFlag1 = dragging = false;
  startValue = 0;
  skillAreas.clear();
}

void GameplayModel::MarkStarted(int winner) {
  started = startMark = true;
  startValue = winner;
}

void GameplayModel::SetActionFlag(int value) {
  actionFlag = value;
  // Sent even if the value is the same as before.
  GameRoot::DispatchEvent(EventName::ActionFlagChanged);
}

int GameplayModel::GetTurn() const { return FloorToInt(clock); }

// A whole clock is the player's phase and any fraction the enemy's: 3.0 and 3.5 are the two phases
// of turn 3. The comparison is exact, so the clock must move in steps that a float holds exactly,
// such as 0.5.
int GameplayModel::GetPhase() const { return clock == std::floor(clock) ? Side::Player : Side::Enemy; }

bool GameplayModel::IsUnitsPhase(Ref<UnitModel> unit) const { return unit && unit->GetSide() == GetPhase(); }

int GameplayModel::GetPlayerCounter() {
  // 0 means not read yet, so a stored 0 is read again on each call.
  if (playerCounter == 0) playerCounter = PlayerPrefs::GetInt(GameRoot::GetPlayerKey(PrefKey::PlayerCounter));
  return playerCounter;
}

void GameplayModel::SetPlayerCounter(int value) {
  playerCounter = value;
  PlayerPrefs::SetInt(GameRoot::GetPlayerKey(PrefKey::PlayerCounter), value);
}

// The first request for a skill builds its shape, and later ones share it until Reset. The
// reference into the map lets the new shape be stored without a second lookup.
Shared<SkillAreaShape> GameplayModel::GetSkillArea(int skillId) {
  Shared<SkillAreaShape>& shape = skillAreas[skillId];
  if (!shape) shape = MakeShared<SkillAreaShape>(skillId);
  return shape;
}

Ref<FieldCell> GameplayModel::GetActorAtCell(Cell cell) { return Grid() ? Grid()->GetCell(cell) : nullptr; }

Ref<FieldCellView> GameplayModel::GetActorBodyAtCell(Cell cell) {
  return Grid() ? Grid()->GetCellView(cell) : nullptr;
}

Ref<GameObject> GameplayModel::GetObjectAtCell(Cell cell) {
  return Grid() ? Grid()->GetCellObject(cell) : nullptr;
}

// Only free cells are offered to the pick. There is no answer without a grid or a controller, or
// when nothing is picked.
std::optional<Cell> GameplayModel::TryPickActorCell() {
  if (!Grid() || !GameRoot::Instance().HasGameplayController()) return std::nullopt;
  const Ref<FieldCell> picked = ResolveThroughService(
      Where(Grid()->cells.Values(), [](const auto& ground) { return ground->IsFree(); }));
  return picked ? std::optional(picked->GetCell()) : std::nullopt;
}

int GameplayModel::RollIndex(int count) { return Battle().RollInt(0, count); }

int GameplayModel::CountListItems(const StageConfigRow& stage) {
  // Empty text is handled apart, so it counts as 0 whatever Split makes of it.
  return stage.mapListText.empty() ? 0 : Count(Split(stage.mapListText, ListText::ItemSeparator));
}

bool GameplayModel::ControllerTextContains(int value) {
  const Ref<BattleController> battle = GameRoot::Instance().GetGameplayController();
  return battle && battle->wave && ContainsText(battle->wave->winCondition, std::to_string(value));
}

// Goes by the kind of the selected stage's group: true for a League, false for another kind, for a
// stage without a group or for no stage.
bool GameplayModel::IsProgressComplete() {
  const auto stage = ConfigTables::GetRow<StageConfigRow>(GameRoot::Instance().GetUiState().selectedEntryId);
  const auto group =
      stage && stage->groupId > 0 ? ConfigTables::GetRow<StageGroupRow>(stage->groupId) : nullptr;
  return group && group->groupKind == StageGroupKind::League;
}

// Null until the scene has found its panel after the preload, and again once the scene is
// destroyed.
Ref<BattleHud> GameplayModel::Hud() {
  const Ref<BattleSceneView> scene = GameRoot::Instance().GetUiRootHolder();
  return scene && scene->hudPanel ? scene->hudPanel->hud : nullptr;
}

Ref<HitNumberPopup> GameplayModel::SpawnOverheadBar() {
  const Ref<GameObject> object =
      GameObjectPool::Instance().Spawn(AssetPath::OverheadBarPrefab, true, kPrewarmedPopups);
  // A reused object may already carry the component, so one is added only if it is lacking.
  return object ? &object->GetOrAddComponent<HitNumberPopup>() : nullptr;
}

void GameplayModel::DespawnOverheadBar(Ref<HitNumberPopup> popup) {
  if (popup) GameObjectPool::Instance().Despawn(popup->GetGameObject());
}

void GameplayModel::DestroyOverheadBarPool() {
  GameObjectPool::Instance().DestroyPool(AssetPath::OverheadBarPrefab);
}

}  // namespace game
