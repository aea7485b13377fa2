/*
 * Drives the run's screen by phase: Refresh reads the phase from the run record and draws the
 * matching part, or asks for a new run. Clicks and keys end in requests. The answer listeners then
 * redraw, for a move or a reroll through a coroutine that sends the old cards off, refreshes the
 * party and waits for its models. RebuildSlotUnits carries the run's members into slotUnits,
 * partyIds and the shared UiState, so it must come before the party is drawn.
 */
#include "ui/screens/run/FieldScreenPanel.h"

#include <algorithm>

#include "core/ListText.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/StageRows.h"
#include "engine/input/Input.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "model/RequestChannel.h"
#include "protocol/RequestKind.h"
#include "ui/screens/battle/BattleLaunchCoordinator.h"
#include "views/FieldScenePrefabView.h"
#include "views/FieldScreenPanelPrefabView.h"

namespace game {
namespace {

constexpr int kChooseFirstText = 80432114;
// This and the premium question are filled with the amount, the item's name, the run's step and
// the number of rerolls on sale, in that order.
constexpr int kRerollQuestionText = 80432121;
constexpr int kRerollTooDearText = 80432123;
constexpr int kNoRerollOfRecruitsText = 80432125;
constexpr int kPremiumRerollQuestionText = 80432128;
constexpr int kNoRerollsLeftText = 80321007;

// One recruit among the offers is enough to bar the whole reroll. An offer without a config row
// does not count as one.
bool OffersRecruits(const ProgressSnapshot& run) {
  return std::ranges::any_of(run.choices, [](const SnapshotChoice& node) {
    const Shared<FieldNodeRow> row = ConfigTables::GetRow<FieldNodeRow>(node.candidateId);
    return row && row->typeCode == FieldNodeKind::Recruit;
  });
}

// The run's step picks the price, by equality with refreshIndex. Null when the table has no row
// for that step, so callers test it before they read the cost.
Shared<ShopRefreshCostRow> FindRerollCost(const ProgressSnapshot& run) {
  for (const auto& row : ConfigTables::GetTable<ShopRefreshCostRow>()) {
    if (row->refreshIndex == run.specialStep) return row;
  }
  return nullptr;
}

int CountRerollsOnSale() {
  int count = 0;
  for (const auto& row : ConfigTables::GetTable<ShopRefreshCostRow>()) count += !row->rerollCost.empty();
  return count;
}

}  // namespace

void FieldScreenPanel::RegisterListeners() {
  GetGameObject().AddComponent<BattleLaunchCoordinator>();
  AddResponseListener(RequestKind::StartRun, {this, &FieldScreenPanel::OnStartAnswer});
  AddResponseListener(RequestKind::ChooseRunOption, {this, &FieldScreenPanel::OnMoveAnswer});
  AddResponseListener(RequestKind::SwapRunSlots, {this, &FieldScreenPanel::OnSwapAnswer});
  AddResponseListener(RequestKind::RerollRunOptions, {this, &FieldScreenPanel::OnRerollAnswer});

  BindClick(View().GoButton(), &FieldScreenPanel::OnGoClicked);
  BindClick(View().BeginStageButton(), &FieldScreenPanel::OnBeginStageClicked);
  BindClick(View().RerollButton(), &FieldScreenPanel::OnRerollClicked);
  RegisterDragArea();
}

void FieldScreenPanel::InitialiseField() {
  // SetPartyMember writes through partyIds, so the record must exist before the slots are rebuilt.
  partyIds = MakeShared<PartyRecord>();
  RebuildSlotUnits();
  BuildFieldScene();
  RefreshPlayerSlots();
}

void FieldScreenPanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  Refresh();
}

void FieldScreenPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  DispatchEvent(EventName::LoadingScreenHideEvent);
  UiUtil::OpenPanelUnlessOwned(HelpId::RunScreen, /*skipWhenOwned=*/true);
}

void FieldScreenPanel::CloseSelf() { ReturnToHub(); }

void FieldScreenPanel::OnClosed() {
  if (fieldView) DestroyDetached(fieldView->GetGameObject());
}

void FieldScreenPanel::Refresh() {
  // Recruit cards print the first free slot, so it must be current before ShowRoute fills them.
  UpdateFirstFreeSlot();
  const RunPhase phase = CurrentRunPhase();
  View().RunRoot()->SetActive(phase != RunPhase::None);
  View().RouteGroup()->SetActive(phase == RunPhase::OffersOpen);
  View().StageGroup()->SetActive(phase == RunPhase::BattlePrepared);

  switch (phase) {
    case RunPhase::None: return ResetAndStart();
    case RunPhase::OffersOpen: ShowRoute(); return ShowRouteHeader();
    case RunPhase::BattlePrepared: ShowStage(); return View().StageBanner()->SetActive(true);
    case RunPhase::Finished: return ShowStage();
    case RunPhase::BattleRunning: return;
  }
}

void FieldScreenPanel::ResetAndStart() {
  ResetField();
  PlayerRequests::Request95();
}

void FieldScreenPanel::ResetField() {
  enemyIds.clear();
  unitCache.Clear();
  slotUnits = {};
  partyIds = MakeShared<PartyRecord>();

  UiState& uiState = GetUiState();
  uiState.unitSlotsA = slotUnits;
  uiState.selectedEntryId = 0;
  uiState.selectedUnits = partyIds;

  ResetScene();
  UpdateFirstFreeSlot();
  // WaitForModels waits while this is above zero, so loads counted for the old field must not
  // carry over.
  pendingLoads = 0;
}

void FieldScreenPanel::RebuildSlotUnits() {
  const Shared<ProgressSnapshot> run = RunRecord();
  if (!run) return;

  // Units are kept by character, so a member who changes slots keeps the same object and is bound
  // again to the run's data.
  for (const auto& [slot, member] : run->members) {
    Shared<UnitTemplate>& unit = unitCache.GetOrAdd(member.unitId);
    if (!unit) unit = MakeShared<UnitTemplate>(ConfigTables::GetRow<CharacterRow>(member.unitId));
    unit->Bind(member);
    unit->ApplyModifiers(PlayerDataCache::Instance()->gear);
  }
  // Goes through the slots, not just the members, so that a vacated one is emptied too. With
  // members in 0 and 2, slots 1 and 3 get a null unit and the id 0.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const SnapshotMember* member = run->members.Find(slot);
    slotUnits[slot] = member ? unitCache.Get(member->unitId) : nullptr;
    SetPartyMember(slot, member ? member->unitId : 0);
  }
  GetUiState().unitSlotsA = slotUnits;
}

void FieldScreenPanel::SetPartyMember(int slot, int characterId) {
  static constexpr std::array kMembers{&PartyRecord::slot1, &PartyRecord::slot2, &PartyRecord::slot3,
                                       &PartyRecord::slot4};
  (*partyIds).*kMembers[HasIndex(kMembers, slot) ? slot : 0] = characterId;
  GetUiState().selectedUnits = partyIds;
  UpdateFirstFreeSlot();
}

// Looks at the run's members, not at slotUnits, so it is right even before a rebuild. Members in 0
// and 2 give 1; a full party gives kNone. Without a run the old value stays.
void FieldScreenPanel::UpdateFirstFreeSlot() {
  const Shared<ProgressSnapshot> run = RunRecord();
  if (!run) return;
  int slot = 0;
  while (slot < kSlotCount && run->members.ContainsKey(slot)) ++slot;
  firstFreeSlot = slot < kSlotCount ? slot : kNone;
}

int FieldScreenPanel::FindSlotOf(int characterId) const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slotUnits[slot] && slotUnits[slot]->unitId == characterId) return slot;
  }
  return kNone;
}

Shared<UnitTemplate> FieldScreenPanel::FindSlotUnit(int characterId) const {
  const int slot = FindSlotOf(characterId);
  return slot == kNone ? nullptr : slotUnits[slot];
}

bool FieldScreenPanel::HasSlotUnit(int slot) const { return HasIndex(slotUnits, slot) && slotUnits[slot]; }

void FieldScreenPanel::SetBusy(bool busy) {
  View().BusyCover()->SetActive(busy);
  // The cover swallows their clicks, so they must not look as if they would answer.
  SetEnabledLook(View().GoButton()->GetGameObject(), !busy);
  // Lifting the cover does not light this one by itself: offers that cannot be rerolled keep it
  // grey.
  SetEnabledLook(View().RerollButton()->GetGameObject(), !busy && rerollOffered);
}

void FieldScreenPanel::Update() {
  UIPanelBase::Update();
  // The cover stops clicks but not keys, so its state is tested here. An unanswered request holds
  // the keys back as well, or a second press could send it twice.
  if (!isOpen || GetUiState().overlayOpen || !RequestChannel::Instance()->IsIdle() ||
      View().BusyCover()->IsActive()) {
    return;
  }

  const RunPhase phase = CurrentRunPhase();
  const bool spaceReleased = Input::GetKeyUp(KeyCode::Space);
  if (phase == RunPhase::OffersOpen) {
    if (spaceReleased) OnGoClicked();
    if (Input::GetKeyUp(KeyCode::R)) OnRerollClicked();
  } else if (phase == RunPhase::BattlePrepared && spaceReleased && !stageRequested) {
    OnBeginStageClicked();
  }
}

void FieldScreenPanel::OnGoClicked() {
  if (selectedNodeKey == kNone) return ShowMessage(kChooseFirstText);
  PlayerRequests::Request96(selectedNodeKey);
}

void FieldScreenPanel::OnBeginStageClicked() {
  // Keeps a further Space from sending the request again.
  stageRequested = true;
  PlayerRequests::Request97();
}

void FieldScreenPanel::OnRerollClicked() {
  const Shared<ProgressSnapshot> run = RunRecord();
  if (!run) return;
  if (OffersRecruits(*run)) return ShowMessage(kNoRerollOfRecruitsText);
  const Shared<ShopRefreshCostRow> costRow = FindRerollCost(*run);
  if (!costRow) return;
  if (costRow->rerollCost.empty()) return ShowMessage(kNoRerollsLeftText);

  const std::vector<int> cost = TextListParser::ParseIntList(costRow->rerollCost, ListText::PairSeparator);
  const int itemId = At(cost, 0);
  const int amount = At(cost, 1);
  const std::string itemName = GameRoot::GetRowById(itemId)->GetNameText();
  // Owning exactly the price is enough: at a price of 20, a player with 20 passes and one with 19
  // is refused.
  if (PlayerDataCache::Instance()->GetOwnedCount(itemId) < amount)
    return ShowMessage(kRerollTooDearText, {itemName});

  ShowMessage(itemId == ItemId::Premium ? kPremiumRerollQuestionText : kRerollQuestionText, kDefaultLabel,
              {this, &FieldScreenPanel::ConfirmReroll}, kDefaultLabel, kDefaultLabel,
              {amount, itemName, run->specialStep, CountRerollsOnSale()});
}

void FieldScreenPanel::ConfirmReroll() {
  // The offers are about to be replaced, so the key of an old one must not stay chosen.
  ClearSelection();
  PlayerRequests::Request102();
}

void FieldScreenPanel::UpdateRerollButton() {
  const Shared<ProgressSnapshot> run = RunRecord();
  if (OffersRecruits(*run)) {
    rerollOffered = false;
  } else if (const auto costRow = FindRerollCost(*run)) {
    rerollOffered = !costRow->rerollCost.empty();
  }
  SetEnabledLook(View().RerollButton()->GetGameObject(), rerollOffered && !View().BusyCover()->IsActive());
}

// The cover that these two put up is lifted by the new list's entrance, or at the end of the advance.

Routine FieldScreenPanel::MoveAnswerRoutine() {
  SetBusy(true);
  RebuildSlotUnits();
  // Must run before Refresh: it animates the chosen card, and Refresh clears the choice when it
  // draws a new route.
  co_await ConfirmNodeRoutine();
  RefreshPlayerSlots();
  co_await WaitForModels();

  HighlightSlot(kNone);
  Refresh();
  if (CurrentRunPhase() == RunPhase::BattlePrepared) PlayAdvance();
}

Routine FieldScreenPanel::RerollAnswerRoutine() {
  SetBusy(true);
  RebuildSlotUnits();
  // ConfirmReroll has cleared the choice, so here the cards leave together. They must be gone
  // before Refresh fills the same cells anew.
  co_await HideNodeCellsRoutine();
  HighlightSlot(kNone);
  RefreshPlayerSlots();
  co_await WaitForModels();
  Refresh();
}

Routine FieldScreenPanel::WaitForModels() {
  while (pendingLoads > 0) co_await WaitForEndOfFrame();
}

}  // namespace game
