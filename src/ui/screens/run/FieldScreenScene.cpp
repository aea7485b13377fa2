// The world behind the run's screen: the road, the figures on it, and the march to the next battle.

#include "base/Format.h"
#include "core/ListText.h"
#include "core/ObjectNames.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/framework/parts/WorldAnchoredWidget.h"
#include "ui/screens/run/FieldScreenPanel.h"
#include "views/FieldScenePrefabView.h"
#include "views/FieldScreenPanelPrefabView.h"

namespace game {
namespace {

// Generic names. ResolveAnimationName swaps this one, "idle" and "entrance" for the character's
// own animations, if its row names any.
constexpr char kRunAnimation[] = "run";
constexpr char kIdleAnimation[] = "idle";
constexpr char kEntranceAnimation[] = "entrance";
/// Of the member whom the offer that was taken concerns.
constexpr char kFocusAnimation[] = "equip";
constexpr char kFrameSelectedAnimation[] = "selected";
constexpr char kFrameIdleAnimation[] = "idle";

/// The places alternate between the near and the far side of the road.
constexpr std::array kPlayerSortingOrders{24, 21, 23, 20};
// Indexed by position, like the party's orders, so each enemy keeps its depth whichever character
// stands there.
constexpr std::array kEnemySortingOrders{24, 21, 23, 20};
/// Above all of those.
constexpr int kDraggedSortingOrder = 30;
constexpr Vector3 kLabelOffset{0, -0.3f, 0};
/// The labels of the enemies from this position on have no offset.
constexpr int kFirstRearEnemy = 2;

// The party runs on the spot, while the scenery goes from the first place to the second.
constexpr float kRouteScrollX = 20;
// The march covers 30 units, from 20 to -10, in 2.5 seconds, which is 12 units per second.
constexpr float kStageScrollX = -10;
constexpr Vector3 kResetScrollPosition{kRouteScrollX, -0.05f, 0};
constexpr float kAdvanceSeconds = 2.5f;
constexpr float kCursorSeconds = 0.55f;

// Takes two lookups: the character's row names the animation row. The first result is used
// unchecked, so the id must have a character row.
Shared<CharacterAnimationRow> GetArt(int characterId) {
  return ConfigTables::GetRow<CharacterAnimationRow>(
      ConfigTables::GetRow<CharacterRow>(characterId)->animationRowId);
}

std::string GetStandAnimation(int characterId) {
  return UiUtil::GetCharacterAnimationName(characterId, CharacterAnimationKind::Stand);
}

void SetSortingOrder(GameObject& model, int order) {
  if (const auto renderer = model.GetComponent<Renderer>()) renderer->SetSortingOrder(order);
}

/// The name tells later refreshes which model this is.
void DressModel(GameObject& model, const std::string& name, int characterId, int sortingOrder) {
  model.GetTransform().SetLocalScale(Vector3::One() * GetArt(characterId)->modelScale);
  UiUtil::SetLayerRecursive(model, LayerName::Field);
  model.SetName(name);
  SetSortingOrder(model, sortingOrder);
}

// An empty slot never matches, so a refresh loads a model for it.
bool IsModel(const Ref<GameObject>& model, const std::string& name) { return model && model->Name() == name; }

// The reference is cleared as the model is handed over, so the slot counts as empty at once and
// the next refresh loads anew.
void RemoveModel(Ref<GameObject>& model) { GameBehaviour::DestroyDetached(std::exchange(model, nullptr)); }

// Returns 0 for a missing model, an invalid skeleton or an unknown animation, and
// ModelAnimationWait then finishes without waiting.
float GetAnimationSeconds(const Ref<GameObject>& model, std::string_view name) {
  const Ref<SkeletonAnimation> figure = model ? model->GetComponent<SkeletonAnimation>() : nullptr;
  if (!figure || !figure->IsValid()) return 0;
  const auto animation = figure->State()->Data().FindAnimation(name);
  return animation ? animation->duration : 0;
}

/// Leaders come first.
int EnemyOrderKey(int characterId) {
  // Elites and bosses share the key -1 and all others sort by id. With 7, 3 and the boss 9 the
  // keys are 7, 3 and -1, which gives the order 9, 3, 7.
  const int kind = ConfigTables::GetRow<CharacterRow>(characterId)->unitKind;
  return kind == UnitKind::Elite || kind == UnitKind::Boss ? -1 : characterId;
}

}  // namespace

// Puts the index into the node name and dereferences the result, so the scene must be built and
// must have a node of that name.
ViewNode& FieldScreenPanel::SceneNode(std::string_view pattern, int index) const {
  return *fieldView->GetNode(Format(pattern, index));
}

// The labels belong to the screen's own view and not to the field scene, which is why BindLabels
// has to tie them to anchors there.
ViewNode& FieldScreenPanel::GetPlayerLabel(int slot) {
  return *View().GetNode(Format("PartyLabel{0}", slot));
}

ViewNode& FieldScreenPanel::GetEnemyLabel(int position) {
  return *View().GetNode(Format("EnemyLabel{0}", position));
}

// Can be called again: the cursor and the scene are each created only when missing, and the rest
// is skipped once the scene exists.
void FieldScreenPanel::BuildFieldScene() {
  if (!cursorMarker) {
    cursorMarker = InstantiateUnder(kCursorPrefab, View().RunRoot()->GetTransform());
    UiUtil::SetLayerRecursive(*cursorMarker, LayerName::Ui);
  }
  if (fieldView) return;

  fieldView = InstantiateUnder(kScenePrefab, nullptr)->GetOrAddComponent<FieldScenePrefabView>();
  // It belongs to the screen, which closes it, and not to whichever scene was active when it was built.
  DontDestroyOnLoad(fieldView->GetGameObject());
  // The camera has to be known before BindLabels, which passes it to every label.
  fieldCamera = fieldView->FieldCamera()->GetComponent<Camera>();
  fieldCamera->SetOrthographicSize(UiUtil::GetOrthographicSizeForAspect());
  BindLabels();

  const RunPhase phase = CurrentRunPhase();
  // In these two phases the march is already behind the party, so the scene opens at its far end,
  // x = -10. In any other phase it opens at 20, ready for PlayAdvance.
  const bool atStage = phase == RunPhase::BattlePrepared || phase == RunPhase::Finished;
  fieldView->ScrollRoot()->GetTransform()->SetLocalPosition({atStage ? kStageScrollX : kRouteScrollX, 0, 0});
}

// Ties each label to the anchor of its slot and not to a model, so the binding outlasts the models
// that come and go there.
void FieldScreenPanel::BindLabels() {
  const auto bind = [this](const ViewNode& label, const ViewNode& anchor, Vector3 offset) {
    label.GetComponent<WorldAnchoredWidget>()->SetTarget(anchor.GetTransform(), fieldCamera, offset);
  };
  for (int index = 0; index < kSlotCount; ++index) {
    bind(GetPlayerLabel(index), GetPlayerAnchor(index), kLabelOffset);
    bind(GetEnemyLabel(index), GetEnemyAnchor(index),
         index < kFirstRearEnemy ? kLabelOffset : Vector3::Zero());
  }
}

// Empties both sides and moves the scenery back to the start of the route, so that the next march
// has its full way to go. The frames of the party stay as they are. The scene must have been
// built.
void FieldScreenPanel::ResetScene() {
  for (int index = 0; index < kSlotCount; ++index) {
    RemoveModel(playerModels[index]);
    RemoveModel(enemyModels[index]);
    GetPlayerLabel(index).SetActive(false);
    UiUtil::SetText(GetPlayerLabel(index).GetText(), {});
    UiUtil::SetText(GetEnemyLabel(index).GetText(), {});
  }
  // This also hides the enemy labels, which the loop above only cleared of text.
  HideSlotFrames(/*alsoParty=*/false);
  fieldView->ScrollRoot()->GetTransform()->SetLocalPosition(kResetScrollPosition);
}

void FieldScreenPanel::RefreshPlayerSlots() {
  for (int slot = 0; slot < kSlotCount; ++slot) RefreshPlayerSlot(slot);
}

// Brings one slot in line with slotUnits. An empty slot loses its model and label, a changed model
// is loaded, and an unchanged one stays, playing the focus animation if its member is the focused
// one.
void FieldScreenPanel::RefreshPlayerSlot(int slot) {
  if (!fieldView) return;
  const Shared<UnitTemplate> unit = slotUnits[slot];
  const bool onRoute = CurrentRunPhase() == RunPhase::OffersOpen;
  GetSlotMarker(slot).SetActive(onRoute);
  // While offers are open even an empty slot shows its frame; in other phases only an occupied one
  // does.
  GetPlayerFrame(slot).SetActive(onRoute || unit);
  if (!unit) {
    RemoveModel(playerModels[slot]);
    return GetPlayerLabel(slot).SetActive(false);
  }

  const bool focused = unit->unitId == focusedUnitId;
  if (focused) PlaceCursor(slot);
  const std::string name = UiUtil::GetModelName(unit->unitId, unit);
  if (!IsModel(playerModels[slot], name)) {
    // Raised before the load starts and lowered by ModelAnimationWait, so pendingLoads covers both
    // the load and the first animation of the model.
    ++pendingLoads;
    // The callback holds the unit itself, so the template stays alive until the model arrives,
    // even if the slot has been given to another by then.
    LoadAsset(name, GetPlayerAnchor(slot).GetTransform(), {this, [this, slot, name, unit](GameObject& model) {
                                                             OnPlayerModelLoaded(model, slot, name, *unit);
                                                           }});
  } else if (focused) {
    // Nothing is loaded here, but PlayTimedAnimation ends by lowering the counter, so it must be
    // raised first.
    ++pendingLoads;
    PlayTimedAnimation(slot, *unit, kFocusAnimation);
  }
}

void FieldScreenPanel::OnPlayerModelLoaded(GameObject& model, int slot, const std::string& name,
                                           const UnitTemplate& unit) {
  // Has to be read before the new model is stored in the next line. It tells a newcomer in an
  // empty slot from a model that replaces another.
  const bool fresh = !playerModels[slot];
  // The slot must hold the new model before PlayTimedAnimation runs, since that plays and measures
  // whatever playerModels has there.
  DestroyDetached(std::exchange(playerModels[slot], model));
  DressModel(model, name, unit.unitId, kPlayerSortingOrders[slot]);

  std::string animation = GetStandAnimation(unit.unitId);
  if (unit.unitId == focusedUnitId) {
    // A focused member makes an entrance in an empty slot and plays the focus animation where a
    // model stood before. Members out of focus go straight to their stand animation.
    animation = fresh ? UiUtil::GetCharacterAnimationName(unit.unitId, CharacterAnimationKind::Entrance)
                      : kFocusAnimation;
    PlaceCursor(slot);
  }
  ShowPlayerLabel(slot, unit);
  PlayTimedAnimation(slot, unit, animation);
}

// Puts a model that is already loaded in its place after playerModels and slotUnits have changed.
// It also sets the slot's normal sorting order, which ends what RaiseModel did. Nothing is loaded
// here.
void FieldScreenPanel::SeatModel(int slot) {
  const Ref<GameObject> model = playerModels[slot];
  if (!model || !slotUnits[slot]) return GetPlayerLabel(slot).SetActive(false);
  MoveUnder(model, GetPlayerAnchor(slot).GetGameObject());
  SetSortingOrder(*model, kPlayerSortingOrders[slot]);
  ShowPlayerLabel(slot, *slotUnits[slot]);
}

// Lifts a dragged model above all others or puts it back to the order of its slot. An index
// outside the slots, or a slot without a model, is ignored.
void FieldScreenPanel::RaiseModel(int slot, bool raised) {
  if (HasIndex(playerModels, slot) && playerModels[slot])
    SetSortingOrder(*playerModels[slot], raised ? kDraggedSortingOrder : kPlayerSortingOrders[slot]);
}

void FieldScreenPanel::ShowPlayerLabel(int slot, const UnitTemplate& unit) {
  GetPlayerLabel(slot).SetActive(true);
  UiUtil::SetText(GetPlayerLabel(slot).GetText(), unit.row->GetNameText());
}

// Plays the animation once, goes on to the stand animation and lowers pendingLoads when the first
// has run its length. The caller must have raised the counter by one.
void FieldScreenPanel::PlayTimedAnimation(int slot, const UnitTemplate& unit, std::string_view name) {
  PlayUnitAnimation(slot, name, /*loop=*/false, GetStandAnimation(unit.unitId));
  // The name is resolved just as PlayUnitAnimation resolves it, so the wait measures the animation
  // that is really played.
  StartCoroutine(
      ModelAnimationWait(GetAnimationSeconds(playerModels[slot], ResolveAnimationName(unit.unitId, name))));
}

// Lowers the counter exactly once per run, also when there is no time to wait. Otherwise
// pendingLoads would not come back to zero.
Routine FieldScreenPanel::ModelAnimationWait(float seconds) {
  if (seconds > 0) co_await WaitForSeconds(seconds);
  --pendingLoads;
}

// Does nothing for a slot without a unit or a model, so PlayAdvance can call it for every slot.
void FieldScreenPanel::PlayUnitAnimation(int slot, std::string_view name, bool loop,
                                         std::string_view nextName) {
  if (!slotUnits[slot] || !playerModels[slot]) return;
  const int characterId = slotUnits[slot]->unitId;
  PlaySkeletonAnimation(playerModels[slot], 0, ResolveAnimationName(characterId, name), loop,
                        ResolveAnimationName(characterId, nextName));
}

// Turns a generic name into the character's own. If the row has "run_b" for running, "run" gives
// "run_b"; an empty column, or a name such as "equip", gives the name unchanged.
std::string FieldScreenPanel::ResolveAnimationName(int characterId, std::string_view name) {
  // The row must be held until the return, because the view below points into its strings. The
  // result is a copy.
  const Shared<CharacterAnimationRow> art = GetArt(characterId);
  std::string_view own;
  if (name == kRunAnimation) own = art->runAnimation;
  if (name == kIdleAnimation) own = art->idleAnimation;
  if (name == kEntranceAnimation) own = art->entranceAnimation;
  return std::string(own.empty() ? name : own);
}

// Needs a run record. A battle id of 0 or less means that no stage is set, and the screen is left
// as it is.
void FieldScreenPanel::ShowStage() {
  const int stageId = RunRecord()->battleId;
  if (stageId <= 0) return;
  GetUiState().selectedEntryId = stageId;

  const Shared<StageConfigRow> stage = ConfigTables::GetRow<StageConfigRow>(stageId);
  View().StageTitle()->SetActive(true);
  View().StageDescription()->SetActive(true);
  UiUtil::SetText(View().StageTitle()->GetText(), stage->GetNameText());
  UiUtil::SetText(View().StageDescription()->GetText(), stage->GetDescText());

  // Must come before the refreshes, which take their characters from enemyIds.
  CollectEnemies(*stage);
  for (int position = 0; position < kSlotCount; ++position) RefreshEnemy(position);
}

// Gathers the characters of all waves of the stage, each once, and sorts leaders to the front.
// Only the first kSlotCount of them get a place on the road.
void FieldScreenPanel::CollectEnemies(const StageConfigRow& stage) {
  for (const int waveId : TextListParser::ParseIntSet(stage.mapListText)) {
    const Shared<WaveRow> wave = ConfigTables::GetRow<WaveRow>(waveId);
    for (const std::string& entry : TextListParser::SplitNonEmpty(wave->unitsText)) {
      // Only the first number of an entry is the character. The rest of it does not matter for the
      // display.
      const int characterId = TextListParser::ParseIntList(entry, ListText::PairSeparator).front();
      if (!Contains(enemyIds, characterId)) enemyIds.push_back(characterId);
    }
  }
  enemyIds = OrderBy(enemyIds, EnemyOrderKey);
}

// A position beyond the end of the list loses its frame and model. One that already shows the
// right model is left alone, so a repeated refresh loads nothing twice.
void FieldScreenPanel::RefreshEnemy(int position) {
  const bool taken = HasIndex(enemyIds, position);
  GetEnemyFrame(position).SetActive(taken);
  if (!taken) return RemoveModel(enemyModels[position]);

  const int characterId = enemyIds[position];
  const std::string name = UiUtil::GetModelName(characterId);
  if (IsModel(enemyModels[position], name)) return;
  // Unlike for the party, this is lowered as soon as the model has arrived, without waiting for an
  // animation.
  ++pendingLoads;
  LoadAsset(name, GetEnemyAnchor(position).GetTransform(),
            {this, [this, position, name, characterId](GameObject& model) {
               OnEnemyModelLoaded(model, position, name, characterId);
             }});
}

// Sets the label's text but does not show the label; UpdateSlotFrames does that once the march is
// over.
void FieldScreenPanel::OnEnemyModelLoaded(GameObject& model, int position, const std::string& name,
                                          int characterId) {
  DestroyDetached(std::exchange(enemyModels[position], model));
  DressModel(model, name, characterId, kEnemySortingOrders[position]);
  PlaySkeletonAnimation(model, 0, GetStandAnimation(characterId), /*loop=*/true);
  UiUtil::SetText(GetEnemyLabel(position).GetText(),
                  ConfigTables::GetRow<CharacterRow>(characterId)->GetNameText());
  --pendingLoads;
}

// Moves the one cursor to the slot's anchor and replays its appearance, so a call for another slot
// takes it away from the former one.
void FieldScreenPanel::PlaceCursor(int slot) {
  if (!cursorMarker) return;
  cursorMarker->GetComponent<WorldAnchoredWidget>()->SetTarget(GetPlayerAnchor(slot).GetTransform(),
                                                               fieldCamera);
  PlayGraphicAnimation(cursorMarker, 0, kAppearAnimation, /*loop=*/false);
}

Routine FieldScreenPanel::HideCursorRoutine() {
  co_await WaitForSeconds(kCursorSeconds);
  UiUtil::SetActiveIfChanged(cursorMarker, false);
}

// An index that matches no slot, such as -1, puts all frames back to idle.
void FieldScreenPanel::HighlightSlot(int selectedSlot) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Ref<GameObject> frame = GetPlayerFrame(slot).GetGameObject();
    if (slot == selectedSlot) {
      // The appearance runs once and then passes into the selected animation.
      PlaySkeletonAnimation(frame, 0, kAppearAnimation, /*loop=*/false, kFrameSelectedAnimation);
    } else {
      PlaySkeletonAnimation(frame, 0, kFrameIdleAnimation, /*loop=*/true);
    }
    GetSlotMarker(slot).SetActive(CurrentRunPhase() == RunPhase::OffersOpen);
  }
}

// Goes by the models that are present and not by slotUnits or enemyIds, so a slot whose model has
// not arrived gets neither frame nor label.
void FieldScreenPanel::UpdateSlotFrames() {
  for (int index = 0; index < kSlotCount; ++index) {
    const bool hasMember = static_cast<bool>(playerModels[index]);
    GetPlayerFrame(index).SetActive(hasMember);
    GetPlayerLabel(index).SetActive(hasMember);
    const bool hasEnemy = static_cast<bool>(enemyModels[index]);
    GetEnemyFrame(index).SetActive(hasEnemy);
    GetEnemyLabel(index).SetActive(hasEnemy);
  }
}

void FieldScreenPanel::HideSlotFrames(bool alsoParty) {
  for (int index = 0; index < kSlotCount; ++index) {
    if (alsoParty) {
      GetPlayerFrame(index).SetActive(false);
      GetPlayerLabel(index).SetActive(false);
    }
    GetEnemyFrame(index).SetActive(false);
    GetEnemyLabel(index).SetActive(false);
  }
}

// Clears the road of frames, labels and markers, sets the party running and scrolls the scenery
// past it. OnAdvanceFinished brings everything back.
void FieldScreenPanel::PlayAdvance() {
  View().StageBanner()->SetActive(false);
  HideSlotFrames(/*alsoParty=*/true);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    GetSlotMarker(slot).SetActive(false);
    PlayUnitAnimation(slot, kRunAnimation, /*loop=*/true);
  }
  advancing = true;
  // Linear, so that the ground passes at an even speed under the looping run. Only x is moved, and
  // the height of the scroll root stays.
  Tweens::LocalMoveX(*fieldView->ScrollRoot()->GetTransform(), kStageScrollX, kAdvanceSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, &FieldScreenPanel::OnAdvanceFinished});
}

void FieldScreenPanel::OnAdvanceFinished() {
  advancing = false;
  View().StageBanner()->SetActive(true);
  for (int slot = 0; slot < kSlotCount; ++slot) PlayUnitAnimation(slot, kIdleAnimation, /*loop=*/true);
  // Undoes the hiding in PlayAdvance, now also for the enemies the party has reached.
  UpdateSlotFrames();
  // PlayAdvance does not set the busy state itself, so whoever starts the march has to, and it
  // ends here.
  SetBusy(false);
  UiUtil::OpenPanelUnlessOwned(HelpId::FirstAdvance, /*skipWhenOwned=*/true);
}

}  // namespace game
