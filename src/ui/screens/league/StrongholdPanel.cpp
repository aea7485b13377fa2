/*
 * Shows one stronghold, the player's own or another's, from the last answer kept in the UI state.
 * IsOwnSite decides the title, the buttons, the source of the units and what a click on a slot
 * does. OnAssetsReady picks the league's team and calls FillHeader, which fills the slots one by
 * one through FillSlot; the models arrive later in OnModelLoaded. The buttons send requests or
 * open other panels, which find their data in the UI state. OnShowEnd opens the level change panel
 * if the answer reports a change.
 */
#include "ui/screens/league/StrongholdPanel.h"

#include "base/Format.h"
#include "core/MessageName.h"
#include "core/ObjectNames.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/render/Renderer.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/battle/BattleLaunchCoordinator.h"
#include "ui/screens/league/StrongholdParts.h"
#include "views/StrongholdPanelPrefabView.h"

namespace game {
namespace {

constexpr int kOwnTitleText = 80420013;
constexpr int kOtherTitleText = 80420034;
constexpr int kOwnerText = 80420025;
constexpr int kLevelPrefixText = 80000002;
constexpr int kConfirmResetText = 80420112;
constexpr int kResetDoneText = 80420114;
constexpr int kOpenSound = 94930009;
/// The valley stands in the world behind the site, so the root canvas shows no picture of its own.
constexpr char kBackdropObject[] = "StrongholdGrounds";
/// The shop tab that the league's marks buy from.
constexpr char kShopArgument[] = "1";
/// Above the panel's canvas, so that the figures stand in front of their slots.
constexpr int kModelSortingOffset = 20;

// Joins a part and a slot index into a node name of the view: "Level" and 2 give "Level2". The
// names must match the nodes of the view.
std::string SlotName(std::string_view part, int slot) { return fmt::format("{}{}", part, slot); }

}  // namespace

void StrongholdPanel::Describe(TypeBuilder<StrongholdPanel>& type) { type.Base<UIPanelBase>(); }

// Without a site or a profile this is false, so the panel then takes the path of another player's
// stronghold.
bool StrongholdPanel::IsOwnSite() {
  const rules::StrongholdInfo* site = StrongholdParts::CurrentInfo();
  const Shared<PlayerProfile>& profile = PlayerDataCache::Instance()->profile;
  return site && profile && site->ownerId == profile->playerId;
}

// The count falls as the kind rises, from 6 for kind 1 to 4 for kind 3; other values, 0 included,
// give 3.
int StrongholdPanel::KindToCount(int kind) {
  switch (kind) {
    case 1: return 6;
    case 2: return 5;
    case 3: return 4;
    default: return 3;
  }
}

int StrongholdPanel::HeaderMode() const { return IsOwnSite() ? kOwnTitleText : kOtherTitleText; }

std::string StrongholdPanel::BackdropSpriteName() const { return UIPanelManager::kNoBackdropSprite; }

std::string StrongholdPanel::BackdropObjectName() const { return kBackdropObject; }

int StrongholdPanel::OpenSoundRowId() const { return kOpenSound; }

void StrongholdPanel::Initialise() {
  // Stays registered beyond a single answer, unlike the league listener that AskForLeague adds for
  // each query.
  AddResponseListener(RequestKind::ResetStronghold, {this, &StrongholdPanel::OnResetAnswer});
  const bool own = IsOwnSite();
  View().RecordsButton()->SetActive(own);
  if (own) BindClick(View().RecordsButton(), &StrongholdPanel::OpenRecords);
}

void StrongholdPanel::OnAssetsReady() {
  UiState& state = GetUiState();
  // Slots B are the defenders that the battle intro shows, so units left from an earlier opponent
  // must not remain in them.
  for (auto& unit : state.unitSlotsB) unit = nullptr;
  GetGameObject().GetOrAddComponent<BattleLaunchCoordinator>();
  const Shared<StageGroupRow> league = ConfigTables::GetRow<StageGroupRow>(ChapterId::League);
  // Has to be set before FillHeader, which looks up the player's party by this number.
  selectedTeam = league ? league->formationKey : 0;
  FillHeader();
  RefreshSlotIcons();
}

void StrongholdPanel::FillHeader() {
  const rules::StrongholdInfo* site = StrongholdParts::CurrentInfo();
  if (!site) {
    Log::Warning("{}: no stronghold was answered", PanelKey::Stronghold);
    return;
  }
  StrongholdParts::FillHeader(*View().Header()->GetGameObject(), *site);

  const bool own = IsOwnSite();
  for (const Ref<ViewNode>& button :
       {View().ChallengeButton(), View().QueryButton(), View().ShopButton(), View().ResetButton()})
    button->SetActive(own);

  UiState& state = GetUiState();
  if (own) {
    UiUtil::SetTextById(View().Owner()->GetText(), kOwnerText, {state.answerSummaryValue});
    const auto& parties = PlayerDataCache::Instance()->parties;
    const PartyRecord* party = parties.Find(selectedTeam);
    // Team 1 stands in when the league's own team was never saved.
    if (!party) party = parties.Find(1);
    // The state gets a record of its own, so replacing a unit id in the selection does not change
    // the one in the player cache.
    if (party) state.selectedUnits = MakeShared<PartyRecord>(*party);
    if (state.selectedUnits) slotUnits = state.selectedUnits->Slots();
    BindClick(View().ChallengeButton(), &StrongholdPanel::Challenge);
    BindClick(View().QueryButton(), &StrongholdPanel::AskForLeague);
    BindClick(View().ShopButton(), &StrongholdPanel::OpenShop);
    BindClick(View().ResetButton(), &StrongholdPanel::AskToReset);
  } else if (const rules::EnemyPartyRecord* garrison = StrongholdParts::CurrentGarrison()) {
    // Another player's units come from the garrison in the answer, and so does the owner's name.
    slotUnits = garrison->teamUnitIds;
    UiUtil::SetText(View().Owner()->GetText(), garrison->ownerName);
  }

  // Reached when neither a party nor a garrison supplied units; the slots are then left as the
  // view has them.
  if (!slotUnits) {
    Log::Error("{}: the units of the stronghold of {} are unknown", PanelKey::Stronghold, site->ownerId);
    return;
  }
  ViewRegistry& view = View();
  for (int slot = 0; slot < rules::kPartySize; ++slot) {
    const int unit = (*slotUnits)[slot];
    // An id of 0 marks a free slot, which shows its empty sign in place of the icon.
    view.GetNode(SlotName("Empty", slot))->SetActive(unit == 0);
    view.GetNode(SlotName("UnitIcon", slot))->SetActive(unit > 0);
    const Ref<ViewNode> button = view.GetNode(SlotName("SlotButton", slot));
    // On the own site each slot leads to the formation screen. On another's, a click handler
    // already on the button is emptied, so that the slot does not lead there.
    if (own)
      BindClick(button, &StrongholdPanel::EditFormation);
    else if (const auto listener = button->GetGameObject()->GetComponent<ClickListener>())
      listener->onClick = {};
    if (unit > 0)
      FillSlot(slot, unit);
    else
      view.GetNode(SlotName("Content", slot))->SetActive(false);
  }
}

// Fills one slot in two steps: name, icon and level at once, the figure when its asset has loaded.
// Level, outfit and gear come from the player's own record or from the garrison's, depending on
// the site. If that record is not found they stay 0, so the label shows level 0 and the icon uses
// the default outfit.
void StrongholdPanel::FillSlot(int slot, int characterId) {
  ViewRegistry& view = View();
  view.GetNode(SlotName("Content", slot))->SetActive(true);
  const Shared<CharacterRow> character = ConfigTables::GetRow<CharacterRow>(characterId);
  if (!character) return;
  UiUtil::SetText(view.GetNode(SlotName("UnitName", slot))->GetText(), character->GetNameText());
  GameObject& touch = *view.GetNode(SlotName("Touch", slot))->GetGameObject();
  // The id travels on the touched object, where PressedUnit reads it back through the tags.
  touch.GetOrAddComponent<ObjectValueTags>().SetPrimaryInt(characterId);
  BindClick(touch, &StrongholdPanel::PressedUnit);

  int level = 0;
  int skinId = 0;
  int equipmentId = 0;
  if (IsOwnSite()) {
    if (const Shared<UnitTemplate> unit = GetPlayerRecord(characterId)) {
      level = unit->GetLevel();
      skinId = unit->skinId;
      equipmentId = unit->partId;
    }
  } else if (const rules::EnemyPartyRecord* garrison = StrongholdParts::CurrentGarrison()) {
    if (const rules::UnitRecord* unit = garrison->units.Find(characterId)) {
      level = unit->level;
      skinId = unit->linkedId;
      equipmentId = unit->equippedGearId;
    }
  }
  // The fallback affects just the icon; ModelName below still receives skinId as it was found, 0
  // included.
  const Shared<SkinRow> worn =
      skinId > 0 ? ConfigTables::GetRow<SkinRow>(skinId) : UiUtil::TryGetSkinRow(character);
  if (worn) UiUtil::LoadSpriteInto(view.GetNode(SlotName("UnitIcon", slot))->GetImage(), worn->slotSprite);
  UiUtil::SetText(view.GetNode(SlotName("Level", slot))->GetText(),
                  GameRoot::GetText(kLevelPrefixText) + " " + std::to_string(level));

  const std::string model = StrongholdParts::ModelName(characterId, skinId, equipmentId);
  if (model.empty()) return;
  const Ref<ViewNode> parent = view.GetNode(SlotName("ModelParent", slot));
  // Clears the former figure first, so that filling the slot again does not leave two in it.
  DestroyChildren(parent->GetGameObject());
  // The id is captured by value, because the load may finish after this call has returned.
  LoadAsset(model, parent->GetTransform(),
            {this, [this, characterId](GameObject& loaded) { OnModelLoaded(loaded, characterId); }});
}

ObjectValueTags& StrongholdPanel::PressedUnit(GameObject& pressed) { return GetValueTags(pressed); }

void StrongholdPanel::OnModelLoaded(GameObject& model, int characterId) {
  UiUtil::SetLayerRecursive(model, LayerName::Ui);
  if (const Ref<Renderer> renderer = model.GetComponent<Renderer>())
    renderer->SetSortingOrder(SortingOrderBase() + kModelSortingOffset);
  PlaySkeletonAnimation(
      model, 0, UiUtil::GetCharacterAnimationName(characterId, CharacterAnimationKind::Idle), /*loop=*/true);
}

// Kept apart from FillHeader so that a reset can redraw these icons without loading the slots and
// their models again.
void StrongholdPanel::RefreshSlotIcons() {
  StrongholdParts::FillSlotIcons(*View().SlotIcons()->GetGameObject(), StrongholdParts::CurrentGarrison());
}

// The change panel opens while arg1 is not 0 and clears it at its end, so a later showing with the
// same answer skips it. The event that follows also closes the battle intro, which listens for it.
void StrongholdPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  if (const rules::GameMessage* site = StrongholdParts::CurrentSite(); site && site->arg1 != 0)
    UIPanelManager::OpenPanel(PanelKey::StrongholdChange);
  DispatchEvent(EventName::LoadingScreenHideEvent);
}

void StrongholdPanel::CloseSelf() {
  UiState& state = GetUiState();
  // Takes the key and empties it in one step, so it serves for one return; with no key stored the
  // way back leads to the hub.
  const std::string back = std::exchange(state.fieldReturnPanelKey, {});
  UIPanelManager::OpenPanel(back.empty() ? std::string(PanelKey::Hub) : back, {}, this);
  ClearPanelArgument();
}

void StrongholdPanel::Challenge() {
  // Reaches the components on this object, among them the launch coordinator added in
  // OnAssetsReady. With DontRequireReceiver a message that nobody handles raises no error.
  GetGameObject().SendMessage(MessageName::ChallengeMessage, {}, SendMessageOptions::DontRequireReceiver);
}

void StrongholdPanel::AskForLeague() {
  // The listener is added before the request goes out, so the answer cannot be missed.
  AddResponseListener(RequestKind::GetLeagueGroup, {this, &StrongholdPanel::OnLeagueAnswer});
  PlayerRequests::Request73();
}

void StrongholdPanel::OnLeagueAnswer(const ResponseEnvelope& answer) {
  // Removed at the first answer, so later answers of this kind, such as those asked for by other
  // screens, do not open the ranking from here.
  RemoveResponseListener(RequestKind::GetLeagueGroup);
  // The ranking panel reads its group from the state, so the answer is stored before that panel
  // opens.
  GetUiState().otherAnswer = MakeShared<ResponseEnvelope>(answer);
  UIPanelManager::OpenPanel(PanelKey::LeagueRanking, {}, this);
}

void StrongholdPanel::OpenShop() {
  UIPanelManager::OpenPanel(PanelKey::Shop,
                            ValuesOnly([](UIPanel& shop) { shop.ApplyArgument(kShopArgument); }), nullptr,
                            /*closeAll=*/true);
}

void StrongholdPanel::AskToReset() {
  // The request sits in the confirm callback, so nothing is reset until the player agrees.
  ShowMessage(kConfirmResetText, kDefaultLabel, {this, [] { PlayerRequests::Request126(); }}, kDefaultLabel);
}

void StrongholdPanel::OnResetAnswer(const ResponseEnvelope&) {
  ShowHint(kResetDoneText);
  // Only the icons are redrawn; the header, units and models stay as they were.
  RefreshSlotIcons();
}

void StrongholdPanel::OpenRecords() { UIPanelManager::OpenPanel(PanelKey::StrongholdRecords, {}, this); }

void StrongholdPanel::EditFormation() {
  // Noted before the formation screen opens, so that leaving it leads back to this panel.
  GetUiState().SetReturnPanelKey(PanelKey::Stronghold, PanelKey::PartyFormation);
  UIPanelManager::OpenPanel(PanelKey::PartyFormation, {}, this);
}

}  // namespace game
