// The scene's life: what is loaded before a battle, and how the battle is started.

#include "battle/BattleSceneView.h"

#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleAssets.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/TimelinePlayer.h"
#include "battle/skills/BattleHelpers.h"
#include "core/AssetPath.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "core/assets/AssetPreloadBatch.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/MediaRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/StageRows.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "services/IndexedPairTable.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/screens/battle/BattleTransitionPanel.h"
#include "util/ui/RectTransformUtil.h"

namespace game {
namespace {

using ConfigTables::GetRow;

// In degrees. OnPreloadDone copies it to baseFieldOfView, which stays 0 until then.
constexpr float kDesignFieldOfView = 30;

/// The characters that the player brings to the stage.
std::vector<int> SquadOf(const StageConfigRow& stage) {
  GameRoot& root = GameRoot::Instance();
  // A stage without a group ignores the player's slots. Its squad is a fixed list of ids, read
  // from the constant whose key is the second of the default squads.
  if (stage.groupId == 0)
    return BattleHelpers::ParseIntList(ConfigTables::GetConstant(root.GetDefaultSquads().GetSecond()));
  std::vector<int> squad;
  // Empty slots are skipped, so the squad can be shorter than the slots, and an index in it is no
  // slot number.
  for (const Shared<UnitTemplate>& entry : root.GetUiState().unitSlotsA) {
    if (entry) squad.push_back(entry->unitId);
  }
  return squad;
}

/// Empty when the player has no picture of the character.
std::string CutInOf(int characterId) {
  const Shared<UnitTemplate> entry = GameBehaviour::GetPlayerRecord(characterId);
  if (!entry || entry->skinId <= 0) return {};
  const Shared<SkinRow> outfit = GetRow<SkinRow>(entry->skinId);
  // Only one of the two pictures is loaded: the effect's prefab when the outfit has an effect,
  // otherwise the still portrait.
  return outfit->effectId > 0 ? GetRow<EffectRow>(outfit->effectId)->prefabPath : outfit->portraitSprite;
}

// The single voice comes first, then the list. Entries that are not integers are dropped without a
// message, so a voice of 12 with the entries "7" and "x" gives 12 and 7.
std::vector<int> VoicesOf(const CharacterAnimationRow& look) {
  std::vector<int> sounds;
  if (look.voiceSoundId > 0) sounds.push_back(look.voiceSoundId);
  for (const std::string& entry : Split(look.voiceSounds, ListText::ItemSeparator)) {
    if (const std::optional<int> soundId = TryParseInt(entry)) sounds.push_back(*soundId);
  }
  return sounds;
}

}  // namespace

// The anchors, the HUD objects and timelinePlayer are not described here, because Awake,
// FindAnchors and FindHud fill them while the scene runs.
void BattleSceneView::Describe(TypeBuilder<BattleSceneView>& type) {
  type.Base<GameBehaviour>()
      .Field("sceneCamera", &BattleSceneView::sceneCamera)
      .Field("cellMarker", &BattleSceneView::cellMarker)
      .Field("fadeOverlay", &BattleSceneView::fadeOverlay)
      .Field("flashOverlay", &BattleSceneView::flashOverlay)
      .Field("followObject", &BattleSceneView::followObject)
      .Field("cameraHome", &BattleSceneView::cameraHome);
}

// Starts a chain of callbacks: Init leads to OnRootReady, which fills and starts the preload
// batch, and the batch leads to OnPreloadDone, which begins the battle. The batch has to exist
// before Init is called, since OnRootReady adds to it.
void BattleSceneView::Awake() {
  Root().SetUiRootHolder(this);
  // Battle() dereferences this controller, so it must be set before anything that asks for the
  // battle runs.
  Root().SetGameplayController(GetComponent<BattleController>());
  Root().battleStats = MakeShared<BattleStats>();
  timelinePlayer = GetGameObject().GetOrAddComponent<TimelinePlayer>();
  preloadBatch = MakeShared<AssetPreloadBatch>(this);
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  Root().Init({this, &BattleSceneView::OnRootReady}, false);
}

// Undoes what Awake set up. The root forgets the controller, this scene and the stats before
// Close, so Battle() must not be called from then on.
void BattleSceneView::OnDestroy() {
  Screen::SetSleepTimeout(Screen::kSystemSleepSetting);
  GameplayModel::DestroyOverheadBarPool();
  preloadBatch->Release();
  hudPanel = nullptr;
  Root().SetGameplayController(nullptr);
  Root().SetUiRootHolder(nullptr);
  Root().battleStats = nullptr;
  Close();
}

// Everything has to be added before Start, because the battle begins from the callback of that one
// run. The stage is the entry that the UI state has selected.
void BattleSceneView::OnRootReady() {
  for (const std::string& path : FieldAssetPaths()) preloadBatch->Add(path);
  PreloadStage(*GetRow<StageConfigRow>(GetUiState().selectedEntryId));
  preloadBatch->Start({this, &BattleSceneView::OnPreloadDone});
}

void BattleSceneView::PreloadStage(const StageConfigRow& stage) {
  preloadBatch->Add(stage.prefabPath);
  // One container serves the story before the battle and the one after it, so it is added once if
  // either exists.
  if (!stage.preStoryAsset.empty() || !stage.postStoryAsset.empty())
    preloadBatch->Add(AssetPath::StoryContainerPrefab);
  for (const int characterId : SquadOf(stage)) {
    // A 0 names no character. PreloadUnit reads the character's row unchecked, so a 0 must not
    // reach it.
    if (characterId != 0) PreloadUnit(characterId);
  }
}

// The id must have a character row. The picture and the voices are added first, so they are loaded
// even when the fixed action is empty or rejected below.
void BattleSceneView::PreloadUnit(int characterId) {
  const Shared<CharacterRow> character = GetRow<CharacterRow>(characterId);
  preloadBatch->Add(CutInOf(characterId));
  if (const auto look = GetRow<CharacterAnimationRow>(character->animationRowId)) {
    for (const int soundId : VoicesOf(*look)) preloadBatch->Add(GetRow<SoundRow>(soundId)->clipName);
  }

  if (character->fixedAction.empty()) return;
  // ParseInt below expects a single id, so a text that lists several is reported and none of its
  // effects are loaded.
  if (ContainsText(character->fixedAction, ListText::NoticeSeparator)) {
    return Log::Error("Character {} may have one energy action only, not {}", characterId,
                      character->fixedAction);
  }
  // The text is the id of a skill level row, not of a skill. With "501", row 501 is read, and the
  // assets of the skills in its skillIds are added.
  const Shared<SkillLevelRow> action = GetRow<SkillLevelRow>(ParseInt(character->fixedAction));
  std::vector<std::string> paths;
  GameplayModel::CollectSkillListAssets(BattleHelpers::ParseIntList(action->skillIds), paths);
  for (const std::string& path : paths) preloadBatch->Add(path);
}

// The order matters: the HUD must be known and the grid initialised before BeginBattle, and the
// open panel is checked before FindHud, which throws without it.
void BattleSceneView::OnPreloadDone() {
  baseFieldOfView = kDesignFieldOfView;
  FindAnchors();
  if (!UIPanelManager::Find<BattleTransitionPanel>()) return LeaveUnbegun();
  FindHud();
  // Input on the field starts unblocked.
  hudFlag = false;
  UIPanelManager::OpenPanel(PanelKey::FieldObjectInfo);
  Root().GetWorldManager()->Init();
  Battle().BeginBattle();
}

// Another screen took the battle screen's place while the field loaded: the battle has nowhere to be shown,
// so it is not begun, and the game goes back to where the battle was started from, under the screen that
// opened.
void BattleSceneView::LeaveUnbegun() {
  Log::Warning("The battle screen was closed while the battle loaded, so the battle is not begun");
  SceneManager::LoadScene(GetUiState().returnSceneName);
  DispatchEvent(EventName::TopBarBackAreaShownEvent, {true});
  // The battle would have taken down the loading screen that its start put up.
  DispatchEvent(EventName::LoadingScreenHideEvent);
}

// Row 2, for example, looks up "Entry2" and "Exit2". Each object must exist in the loaded scene,
// as the result is dereferenced at once, and kGridRows must not exceed the 4 places of the arrays.
void BattleSceneView::FindAnchors() {
  for (int row = 0; row < kGridRows; ++row) {
    anchorsA[row] = GameObject::Find(fmt::format("Entry{}", row))->GetTransform();
    anchorsB[row] = GameObject::Find(fmt::format("Exit{}", row))->GetTransform();
  }
}

void BattleSceneView::FindHud() {
  hudPanel = UIPanelManager::Find<BattleTransitionPanel>();
  // OnPreloadDone has already turned back if the panel is missing, so this stops only a call made
  // without that check.
  if (!hudPanel) throw StateError("The battle screen must be open before the battle scene is loaded");
  hudPanelObject = hudPanel->GetGameObject();
  hudCanvasObject = hudPanel->FindChildByName("HudCanvas");
  hudChildB = hudPanel->FindChildByName("HudChildB");
  hudChildC = hudPanel->FindChildByName("HudChildC");
}

Vector3 BattleSceneView::WorldToUiPoint(Vector3 worldPosition) const {
  // FindHud sets the canvas object after the preload, so earlier calls get zero too.
  if (!hudCanvasObject) return Vector3::Zero();
  return UiPositionUtil::WorldToCanvasPoint(*hudCanvasObject->GetComponent<Canvas>(), worldPosition,
                                            *Camera::Main());
}

void BattleSceneView::ShowCellMarker(bool show, Cell cell) {
  GameObject& marker = cellMarker->GetGameObject();
  // The sorting order is taken only when the marker goes from hidden to shown. When it is hidden,
  // the cell plays no part.
  if (show && !marker.ActiveSelf()) cellMarker->SetSortingOrder(GameRoot::GetCellSortingOrder(cell));
  UiUtil::SetActiveIfChanged(marker, show);
}

}  // namespace game
