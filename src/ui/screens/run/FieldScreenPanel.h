#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ConstantId.h"
#include "core/UiState.h"
#include "ui/framework/Panel.h"
#include "ui/screens/run/RunState.h"

namespace engine {
class PointerEventData;
}

namespace game {

class FieldNodeCellPrefabView;
class FieldScenePrefabView;

/// The screen of a run. The party stands on a road in a scene of its own; the player takes the route's
/// offers, arranges the party, and begins the next battle. It never changes the run: each action is a
/// request, and it draws what the answer leaves in `RunRecord`.
///
/// Its sources are cut by topic, as the sections below are.
class FieldScreenPanel : public PanelOf<class FieldScreenPanelPrefabView> {
 public:
  static constexpr int kSlotCount = 4;
  /// Stands for no slot, and for no node.
  static constexpr int kNone = -1;

  int HeaderMode() const override { return kTitleText; }
  std::string BackdropSpriteName() const override { return UIPanelManager::kNoBackdropSprite; }
  int OpenSoundRowId() const override { return ConstantId::RunOpenSound; }
  std::vector<std::string> PreloadAssetPaths() override {
    return {kScenePrefab, kCursorPrefab, kNodeCellPrefab};
  }

  void OnInitPanel() override { RegisterListeners(); }
  void Initialise() override { InitialiseField(); }
  void OnShowBegin() override;
  void OnShowEnd() override;
  /// Goes to the hub. The run waits.
  void CloseSelf() override;

  /// Draws the present phase, or starts a run when there is none.
  void Refresh();
  void ResetAndStart();
  void ClearSelection();

  /// Null when the character is not in the party.
  Shared<UnitTemplate> FindSlotUnit(int characterId) const;
  bool HasSlotUnit(int slot) const;
  static std::optional<SnapshotChoice> FindNode(int key);
  /// The party slot under a point of the screen, or `kNone`.
  int PickSlot(Vector2 screenPoint) const;
  /// The character's own version of the run, the idle or the entrance; any other name as it is.
  static std::string ResolveAnimationName(int characterId, std::string_view name);
  Routine HideCursorRoutine();

  int firstFreeSlot = kNone;
  /// The party is on its way to the battle.
  bool advancing = false;
  bool stageRequested = false;

 protected:
  void Update() override;
  void OnClosed() override;

 private:
  static constexpr int kTitleText = 80432100;
  static constexpr char kScenePrefab[] = "FieldScene";
  static constexpr char kCursorPrefab[] = "FieldCursor";
  static constexpr char kNodeCellPrefab[] = "FieldNodeCell";
  /// The cursor, the slot frames and the route's cells all have it.
  static constexpr char kAppearAnimation[] = "appear";

  using Models = std::array<Ref<GameObject>, kSlotCount>;

  // Phases, keys and answers

  void RegisterListeners();
  void InitialiseField();
  void ResetField();
  void RebuildSlotUnits();
  void SetPartyMember(int slot, int characterId);
  void UpdateFirstFreeSlot();
  int FindSlotOf(int characterId) const;
  /// The cover that keeps clicks and keys away during an animation.
  void SetBusy(bool busy);

  void OnGoClicked();
  void OnBeginStageClicked();
  void OnRerollClicked();
  void ConfirmReroll();
  /// Greys the button where the offers cannot be rerolled, or while the cover is up.
  void UpdateRerollButton();

  void OnStartAnswer() { Refresh(); }
  void OnMoveAnswer() { StartCoroutine(MoveAnswerRoutine()); }
  void OnRerollAnswer() { StartCoroutine(RerollAnswerRoutine()); }
  Routine MoveAnswerRoutine();
  Routine RerollAnswerRoutine();
  Routine WaitForModels();

  // The scene

  void BuildFieldScene();
  void BindLabels();
  void ResetScene();
  void RefreshPlayerSlots();
  void RefreshPlayerSlot(int slot);
  void OnPlayerModelLoaded(GameObject& model, int slot, const std::string& name, const UnitTemplate& unit);
  /// Puts the model of a slot on its anchor, after a swap.
  void SeatModel(int slot);
  /// Draws the slot's model in front of every other figure while it is dragged, or back in its place.
  void RaiseModel(int slot, bool raised);
  void ShowPlayerLabel(int slot, const UnitTemplate& unit);
  /// Plays an animation and then the stand, and ends one of `pendingLoads` after the first.
  void PlayTimedAnimation(int slot, const UnitTemplate& unit, std::string_view name);
  Routine ModelAnimationWait(float seconds);
  void PlayUnitAnimation(int slot, std::string_view name, bool loop, std::string_view nextName = {});
  void ShowStage();
  void CollectEnemies(const StageConfigRow& stage);
  void RefreshEnemy(int position);
  void OnEnemyModelLoaded(GameObject& model, int position, const std::string& name, int characterId);
  void PlaceCursor(int slot);
  void HighlightSlot(int selectedSlot);
  void UpdateSlotFrames();
  void HideSlotFrames(bool alsoParty);
  void PlayAdvance();
  void OnAdvanceFinished();

  ViewNode& SceneNode(std::string_view pattern, int index) const;
  ViewNode& GetPlayerAnchor(int slot) const { return SceneNode("PartyAnchor{0}", slot); }
  ViewNode& GetEnemyAnchor(int position) const { return SceneNode("EnemyAnchor{0}", position); }
  ViewNode& GetPlayerFrame(int slot) const { return SceneNode("PartyFrame{0}", slot); }
  ViewNode& GetEnemyFrame(int position) const { return SceneNode("EnemyFrame{0}", position); }
  ViewNode& GetSlotMarker(int slot) const { return SceneNode("SlotMarker{0}", slot); }
  ViewNode& GetPlayerLabel(int slot);
  ViewNode& GetEnemyLabel(int position);

  // Picking and dragging

  void RegisterDragArea();
  bool IsHeldPointer(const PointerEventData& event) const;
  void OnPointerDown(PointerEventData& event);
  void OnBeginDrag(PointerEventData& event);
  void OnDrag(PointerEventData& event);
  void OnPointerUp(PointerEventData& event);
  void Drop(int targetSlot);
  Vector3 PointerInWorld(Vector2 screenPoint) const;
  void OnSwapAnswer();
  static void OpenUnitDetail(const Shared<UnitTemplate>& unit);

  // The route

  void ShowRoute();
  void FillNodeCell(FieldNodeCellPrefabView& cell, const SnapshotChoice& node);
  void ShowOfferedEquipment(FieldNodeCellPrefabView& cell, int equipmentId, int wearerId);
  void ShowOfferedSkill(FieldNodeCellPrefabView& cell, int skillLevelId);
  void ShowConcernedUnit(FieldNodeCellPrefabView& cell, int characterId);
  void OnNodeCellClicked(GameObject& body);
  void OnNodeIconClicked(GameObject& icon);
  void OnUnitIconClicked(GameObject& icon);
  void SelectNodeCell(int key);
  void ShowRouteHeader();
  Routine ShowNodeCellsRoutine();
  Routine HideNodeCellsRoutine();
  Routine ConfirmNodeRoutine();

  /// By character: the members as they are in this run, apart from the mirror's.
  OrderedMap<int, Shared<UnitTemplate>> unitCache;
  UiState::UnitSlots slotUnits;
  Shared<PartyRecord> partyIds;

  Ref<FieldScenePrefabView> fieldView;
  Ref<Camera> fieldCamera;
  Ref<GameObject> cursorMarker;
  Models playerModels;
  Models enemyModels;
  std::vector<int> enemyIds;
  /// Models that are loading, or playing their first animation.
  int pendingLoads = 0;

  std::optional<int> activePointer;
  int dragOriginSlot = kNone;
  Ref<Transform> dragged;
  float dragDepth = 0;
  /// From the pointer to the model, in the world.
  Vector3 grabOffset;
  std::array<int, 2> lastSwap{};
  /// How the reroll button looks once the cover is down: lit where the offers can be rerolled.
  bool rerollOffered = true;

  std::vector<Ref<FieldNodeCellPrefabView>> nodeCells;
  int selectedNodeKey = kNone;
  Ref<FieldNodeCellPrefabView> selectedCell;
  /// The character that the selected offer concerns; 0 none.
  int focusedUnitId = 0;
};

}  // namespace game
