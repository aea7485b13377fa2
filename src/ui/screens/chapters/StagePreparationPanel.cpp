/*
 * Shows what a stage demands and offers, along with the party that will fight it, and starts the
 * battle. The stage is looked up from the id in the UI state at each use, and its chapter through
 * the stage's group, so both ids must have rows. Initialising builds the battle scene, fills the
 * panel and then loads the chapter's party. That party is either stored already or made from owned
 * heroes and saved, and both paths end in `OnFormationSaved`. Starting checks the cooldown and the
 * locks in turn and reports the first obstacle.
 */
#include "ui/screens/chapters/StagePreparationPanel.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Errors.h"
#include "base/Parse.h"
#include "core/ConstantId.h"
#include "core/EventName.h"
#include "core/FunctionNavigator.h"
#include "core/MessageName.h"
#include "core/PanelKey.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "engine/assets/JsonUtility.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/framework/ItemCell.h"
#include "ui/screens/battle/BattleLaunchCoordinator.h"
#include "ui/screens/chapters/ChapterProgress.h"
#include "ui/screens/chapters/ChapterWidgets.h"
#include "util/web/HttpRequest.h"
#include "views/StagePreparationPanelPrefabView.h"
#include "views/StageScenePrefabView.h"

namespace game {
namespace {

constexpr char kScenePrefab[] = "StageScene";
constexpr char kShortfallPattern[] = "<color=#e85d55>{0}</color>";

constexpr int kTitleText = 80110051;
constexpr int kGoalsFirstText = 80002509;
constexpr int kFirstClearText = 80410029;
constexpr int kClearRateText = 80110076;

// For both sides together: a title 200 wide gets a background 270 wide.
constexpr float kTitleMargins = 70;
constexpr float kTitleHeight = 76;

struct ClearRateTier {
  int textId;
  std::string_view badgeSprite;
  std::string_view color;
};

// The limits are inclusive and tested from the top, so 80 falls in the first tier, 79.9 in the
// second and 29.9 in the last. A rate of 0 also lands in the last tier, where `ShowClearRate`
// keeps the badge but replaces the tier's name and the rate.
ClearRateTier TierOf(float rate) {
  if (rate >= 80) return {80110072, "QualityMark2", "#7fd083"};
  if (rate >= 50) return {80110073, "QualityMark3", "#62b6ee"};
  if (rate >= 30) return {80110074, "QualityMark4", "#b98af0"};
  return {80110075, "QualityMark5", "#e85d55"};
}

/// In place of the tier and the rate of a stage that nobody has cleared.
constexpr char kUnknownRateText[] = "???";

// An empty body and malformed JSON both give no result, so the caller has one failure case to
// handle.
std::optional<ClearRateInfo> ReadClearRate(std::string_view body) {
  if (body.empty()) return std::nullopt;
  try {
    return JsonUtility::FromJson<ClearRateInfo>(body);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }

}  // namespace

void Describe(TypeBuilder<ClearRateInfo>& type) {
  // Ties the field names to the members, so that `FromJson` can fill the struct in
  // `ReadClearRate`.
  type.Field("first", &ClearRateInfo::first)
      .Field("second", &ClearRateInfo::second)
      .Field("rate", &ClearRateInfo::rate);
}

Shared<StageConfigRow> StagePreparationPanel::CurrentStage() {
  return ConfigTables::GetRow<StageConfigRow>(GetUiState().selectedEntryId);
}

Shared<StageGroupRow> StagePreparationPanel::CurrentChapter() {
  return ConfigTables::GetRow<StageGroupRow>(CurrentStage()->groupId);
}

int StagePreparationPanel::HeaderMode() const { return kTitleText; }

std::vector<std::string> StagePreparationPanel::PreloadAssetPaths() { return {kScenePrefab}; }

void StagePreparationPanel::Initialise() {
  // The slots follow the scene, so they would show while the panel still waits off screen.
  View().Slots()->SetActive(false);
  BuildScene();
  // Added to the panel's own object because `OnStartClicked` sends its start message to that
  // object.
  GetGameObject().AddComponent<BattleLaunchCoordinator>();
  // Must be set before `LoadFormation`, which looks up the party by this key.
  formationKey = CurrentChapter()->formationKey;

  ShowTitle();
  RefreshRequirementText();
  BindButtons();
  // Also receives the answer for the party that `LoadFormation` puts together itself.
  AddResponseListener(RequestKind::SaveParty, {this, &StagePreparationPanel::OnFormationSaved});
  AddResponseListener(RequestKind::GetParties, {this, &StagePreparationPanel::LoadFormation});
  // The player's stamina may have changed, and with it the colour of the cost.
  AddEventListener(EventName::PlayerDataChangedEvent, {this, &StagePreparationPanel::RefreshRequirementText});
  AddNamedCallback(kClearRateCallbackKey, {this, &StagePreparationPanel::OnClearRateAnswer});

  RefreshEnemies();
  RefreshConditions();
  RefreshExtraButton();
  RefreshRewards();
  LoadFormation();

  const StageConfigRow& stage = *CurrentStage();
  // The mark stands for a locked chapter or a stage not yet open. A cooldown does not set it and
  // is reported on starting.
  View().LockMark()->SetActive(!FunctionNavigator::IsFunctionUnlocked(stage.groupId) || !HasEntry(stage.id));
}

void StagePreparationPanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  View().Slots()->SetActive(true);
}

void StagePreparationPanel::OnClosed() {
  // The scene was created without a parent, so it does not go away with the panel and has to be
  // destroyed here.
  if (scene) DestroyDetached(scene->GetGameObject());
}

void StagePreparationPanel::BuildScene() {
  scene = InstantiateUnder(kScenePrefab, nullptr)->GetOrAddComponent<StageScenePrefabView>();
  scene->StageCamera()->GetComponent<Camera>()->SetOrthographicSize(UiUtil::GetOrthographicSizeForAspect());
}

void StagePreparationPanel::ShowTitle() {
  const StageConfigRow& stage = *CurrentStage();
  // A stage labelled 3-2 reads as the label, two spaces and the name. Without a label the name
  // stands alone, with no leading gap.
  const std::string prefix = stage.stageLabel.empty() ? "" : stage.stageLabel + "  ";
  UiUtil::SetText(View().Title()->GetText(), prefix + stage.GetNameText());
  StartTrackedCoroutine(FitTitleBackground());
}

Routine StagePreparationPanel::FitTitleBackground() {
  // The title has just been set, so its width is measured at the end of the frame, once the text
  // has been laid out.
  co_await WaitForEndOfFrame();
  const float width = View().Title()->GetText()->PreferredWidth();
  View().TitleBackground()->GetRectTransform()->SetSizeDelta({width + kTitleMargins, kTitleHeight});
}

void StagePreparationPanel::BindButtons() {
  BindClick(View().PartyEditButton(), &StagePreparationPanel::OnPartyEditClicked);
  BindClick(View().StartButton(), &StagePreparationPanel::OnStartClicked);
  BindClick(View().ConditionButton(), &StagePreparationPanel::OnConditionsClicked);
  BindClick(View().ExtraButton(), &StagePreparationPanel::OnExtraClicked);
  ClickListener::AttachWithUnlock(*View().ClearRateBadge()->GetGameObject(), ConstantId::ClearRateRule);
}

// What the stage offers and costs

void StagePreparationPanel::RefreshConditions() {
  const StageConfigRow& stage = *CurrentStage();
  // A stage with an empty entry list counts as having no goals, which hides the button.
  const int goals = stage.entryList.empty() ? 0 : ChapterProgress::CountGoals(stage);
  View().ConditionButton()->SetActive(goals > 0);
  // Kept for `OnExtraClicked`, which shows a message while goals are still open.
  allConditionsMet = ChapterWidgets::ShowGoals(View(), stage.id, goals);
}

void StagePreparationPanel::RefreshExtraButton() {
  GetUiState().spareValue = 0;
  const auto kinds =
      TextListParser::ParseIntSet(ConfigTables::GetConstant(ConstantId::ExtraButtonGroupKinds));
  View().ExtraButton()->SetActive(kinds.Contains(CurrentChapter()->groupKind));
  View().ExtraOverlay()->SetActive(false);
}

void StagePreparationPanel::RefreshRewards() {
  // One index runs through both lists, so they share a row of cells: with two first-clear rewards
  // in cells 0 and 1, the drops begin at cell 2. The note is put on the first-clear rewards alone.
  int index = 0;
  const auto addCell = [&](int itemId) -> ItemCell& {
    return GetItemCell(View().Rewards()->GetGameObject(), itemId, 0, true, false, {}, false, index++);
  };
  for (const auto& [position, itemId] : TextListParser::ParseIndexedInts(CurrentStage()->firstRewards))
    addCell(itemId).ShowNote(kFirstClearText);
  for (const auto& [position, itemId] : TextListParser::ParseIndexedInts(CurrentStage()->dropList))
    addCell(itemId);
}

void StagePreparationPanel::RefreshRequirementText() {
  const StageConfigRow& stage = *CurrentStage();
  const Ref<TextLabel> label = View().RequirementText()->GetText();
  // This comes before the stamina check, so a stage with such an entry shows no cost whatever the
  // player owns.
  if (Player().HasQuestIndexEntry(stage.id)) return UiUtil::SetText(label, kNoRequirementText);
  // Without a profile the label stays as it is. The player data event calls this method again
  // later.
  if (!Player().profile) return;
  // Owning exactly the cost is enough: a cost of 12 is shown plainly with 12 stamina and in the
  // shortfall colour with 10.
  const bool affordable = Player().GetOwnedCount(ItemId::Stamina) >= stage.energyCost;
  UiUtil::SetText(label, Format(affordable ? "{0}" : kShortfallPattern, stage.energyCost));
}

void StagePreparationPanel::OnClearRateAnswer(HttpRequest& request) {
  // A failed request is passed on as an empty body, which hides the badge in the same way as an
  // unreadable answer.
  ShowClearRate(WebRequestUtil::HasFailed(request) ? "" : request.Request()->downloadHandler->Text());
}

void StagePreparationPanel::ShowClearRate(std::string_view body) {
  const std::optional<ClearRateInfo> info = ReadClearRate(body);
  if (!info) return View().ClearRateBadge()->SetActive(false);

  // The rate arrives as text. If it is not a number it counts as 0 and is shown as unknown.
  // Otherwise the text is displayed as received, so 62.5 becomes 62.5% in the colour of the second
  // tier.
  const float rate = TryParseFloat(info->rate).value_or(0);
  const ClearRateTier tier = TierOf(rate);
  const std::string rateText =
      rate == 0 ? kUnknownRateText : Format("<color={0}>{1}%</color>", tier.color, info->rate);
  UiUtil::LoadSpriteInto(View().ClearRateBadge()->GetImage(), tier.badgeSprite);
  UiUtil::SetText(View().ClearRateTier()->GetText(),
                  rate == 0 ? kUnknownRateText : GameRoot::GetText(tier.textId));
  UiUtil::SetTextById(View().ClearRateText()->GetText(), kClearRateText,
                      {info->first, info->second, rateText});
}

// The party in use

void StagePreparationPanel::LoadFormation() {
  // A stored party is used at once, without a request. Otherwise a first party is sent, and
  // `OnFormationSaved` runs when the answer arrives.
  if (Player().parties.ContainsKey(formationKey)) return OnFormationSaved();

  std::vector<int> heroes;
  for (const auto& [id, unit] : Player().units) {
    if (unit->IsOwned()) heroes.push_back(id);
  }
  // Cuts or pads the list to the slot count, so the four reads below stay in range. Heroes 11 and
  // 12 alone give 11, 12, 0, 0, where 0 is an empty slot, and of six heroes the first four are
  // taken.
  heroes.resize(kSlotCount);
  PlayerRequests::Request25(formationKey, heroes[0], heroes[1], heroes[2], heroes[3]);
}

void StagePreparationPanel::OnFormationSaved() {
  // The party must be stored under the key by now. The copy becomes the party in use, which
  // `PartyFormationPanel` edits.
  GetUiState().selectedUnits = MakeShared<PartyRecord>(Player().parties.Get(formationKey));
  RefreshFormation();
}

// Buttons

void StagePreparationPanel::OnStartClicked() {
  const StageConfigRow& stage = *CurrentStage();
  // The order decides what the player is told: a cooldown hides a locked chapter, and a locked
  // chapter hides a locked stage. The requirements asked for are those of the chapter in one case
  // and of the stage in the other.
  if (const std::optional<int> days = ChapterProgress::GetCooldownDays(stage.groupId)) {
    ShowMessage(ChapterWidgets::kCooldownText, {*days});
  } else if (!FunctionNavigator::IsFunctionUnlocked(stage.groupId)) {
    DispatchEvent(EventName::RequirementListRequested, {stage.groupId});
  } else if (!HasEntry(stage.id)) {
    DispatchEvent(EventName::RequirementListRequested, {stage.id});
  } else {
    GetGameObject().SendMessage(MessageName::StartBattleMessage);
  }
}

void StagePreparationPanel::OnPartyEditClicked() {
  // Set before opening, because `PartyFormationPanel` reads this text when it leaves in order to
  // return here.
  GetUiState().SetNamedText(PanelKey::PartyFormation, PanelKey::StagePreparation);
  UIPanelManager::OpenPanel(PanelKey::PartyFormation, nullptr, this);
}

void StagePreparationPanel::OnConditionsClicked() {
  const std::string stageId = CurrentStage()->GetIdString();
  UIPanelManager::OpenPanel(PanelKey::StageConditions,
                            ValuesOnly([stageId](UIPanel& panel) { panel.ApplyArgument(stageId); }));
}

void StagePreparationPanel::OnExtraClicked() {
  if (allConditionsMet) {
    View().ExtraOverlay()->SetActive(false);
  } else {
    ShowMessage(kGoalsFirstText);
  }
}

void StagePreparationPanel::OnCloseClicked(Ref<GameObject>) {
  UiState& ui = GetUiState();
  // A stored panel key comes first, then a stored callback, and without either the player goes to
  // the stage's chapter. Key and callback are cleared as they are taken, so each serves one
  // closing.
  if (!ui.returnPanelKey.empty()) {
    UIPanelManager::OpenPanel(std::exchange(ui.returnPanelKey, {}), nullptr, this);
  } else if (ui.pendingScreenCallback) {
    // The callback is taken out of the UI state before it runs, so one that it stores itself is
    // kept.
    std::exchange(ui.pendingScreenCallback, {})();
    CloseSelf();
  } else {
    Root().GetFunctionNavigator().FollowLinkById(CurrentStage()->groupId,
                                                 {this, &StagePreparationPanel::CloseSelf});
  }
}

}  // namespace game
