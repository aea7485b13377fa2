/*
 * Edits a party of four on a draft copy, with slots that show the chosen heroes and a card for
 * each owned hero. A change goes into the draft first, then the slot and the cards are redrawn
 * from it. Leaving, whether to go back or to see a hero's details, passes through one save step.
 * When a save is sent, the panel leaves after the answer, so the destination is kept in
 * `detailUnitId` meanwhile.
 */
#include "ui/screens/chapters/PartyFormationPanel.h"

#include "base/Collections.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/AttributeId.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/render/Renderer.h"
#include "model/GameDataUtil.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/chapters/ChapterWidgets.h"
#include "views/FormationSlotPrefabView.h"
#include "views/PartyFormationPanelPrefabView.h"
#include "views/UnitCardPrefabView.h"

namespace game {
namespace {

constexpr int kTitleText = 80110017;

constexpr char kBackdropSprite[] = "BackdropForest";
constexpr char kSlotPrefab[] = "FormationSlot";
constexpr char kCardPrefab[] = "UnitCard";
constexpr char kGradeSpritePattern[] = "SkillTier{0}";
constexpr char kSlotNumberSpritePattern[] = "SlotNumber{0}";

// Over the panel's sorting order.
constexpr int kModelSortingOffset = 10;
// Higher than the model's offset, so the slot effect is drawn in front of the hero.
constexpr int kEffectSortingOffset = 12;

PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }

const SkinRow& OutfitOf(const UnitTemplate& unit) { return *ConfigTables::GetRow<SkinRow>(unit.skinId); }

// In the whole numbers that the hero has in battle, as every other screen of the hero writes them: 835.8 hit
// points are 835.
void ShowAttribute(ViewNode& label, const UnitTemplate& unit, int attributeId) {
  UiUtil::SetText(label.GetText(), GameDataUtil::AttributeText(attributeId, unit.GetAttribute(attributeId)));
}

}  // namespace

int PartyFormationPanel::HeaderMode() const { return kTitleText; }

std::string PartyFormationPanel::BackdropSpriteName() const { return kBackdropSprite; }

std::vector<std::string> PartyFormationPanel::PreloadAssetPaths() { return {kSlotPrefab, kCardPrefab}; }

void PartyFormationPanel::OnInitPanel() {
  AddResponseListener(RequestKind::SaveParty, {this, &PartyFormationPanel::OnPartySaved});
}

void PartyFormationPanel::OnAssetsReady() {
  partyId = GetUiState().selectedUnits->id;
  // The draft is separate from the party in use, which keeps its old heroes until a save has been
  // answered.
  draft = GetUiState().selectedUnits->Slots();
  for (int slot = 0; slot < kSlotCount; ++slot) BuildSlot(slot);
  for (const Shared<UnitTemplate>& unit : Player().GetUnitsSorted()) {
    if (unit->IsOwned()) BuildCard(*unit);
  }
  // Cards are built without their party marks, so this sets them once all the cards exist.
  RefreshCards();
}

// Slots

void PartyFormationPanel::BuildSlot(int slot) {
  auto& view = InstantiateUnder(kSlotPrefab, View().SlotHolder()->GetTransform())
                   ->GetOrAddComponent<FormationSlotPrefabView>();
  // Must be stored before `RefreshSlot` runs below, which finds the view through this array.
  slotViews[slot] = view;
  const auto showDetail = [this, slot] { OnShowUnitDetail(slot); };
  // A tap empties the slot, while a long press opens the hero's details, as the detail button
  // does.
  BindClick(view.TapArea(), [this, slot] { SetSlot(slot, 0); }, false).onLongPress = {this, showDetail};
  BindClick(view.DetailButton(), showDetail);
  view.Effect()->GetComponent<Renderer>()->SetSortingOrder(SortingOrderBase() + kEffectSortingOffset);
  RefreshSlot(slot, /*animate=*/false);
}

void PartyFormationPanel::RefreshSlot(int slot, bool animate) {
  FormationSlotPrefabView& view = *slotViews[slot];
  const Shared<UnitTemplate> unit = GetSlotUnit(slot);
  view.Filled()->SetActive(unit != nullptr);
  view.Empty()->SetActive(unit == nullptr);
  // An emptied slot keeps its last portrait and model. If the same hero returns to it, `ShowModel`
  // finds that model and neither loads it again nor plays the entrance.
  if (!unit) return;

  UiUtil::LoadSpriteInto(view.Portrait()->GetImage(), OutfitOf(*unit).slotSprite);
  UiUtil::LoadSpriteInto(view.ClassIcon()->GetImage(), BattleScreenUtil::ClassIcon(*unit->row));
  UiUtil::SetText(view.UnitName()->GetText(), unit->row->GetNameText());
  UiUtil::SetTextById(view.LevelText()->GetText(), TextId::Level, {unit->GetLevel()});
  ShowAttribute(*view.AttackText(), *unit, AttributeId::Attack);
  ShowAttribute(*view.DefenceText(), *unit, AttributeId::Defence);
  ShowAttribute(*view.HealthText(), *unit, AttributeId::MaxHp);
  ShowAttribute(*view.MagicDefenceText(), *unit, AttributeId::MagicDefence);
  ShowModel(*view.ModelHolder(), unit, animate);
}

void PartyFormationPanel::ShowModel(const ViewNode& holder, const Shared<UnitTemplate>& unit, bool animate) {
  const std::string name = UiUtil::GetModelName(unit->unitId, unit);
  // Models are recognised by the name given to them once loaded. One that is still loading is not
  // found here, so a second load can start, and `OnModelLoaded` discards the surplus.
  if (holder.GetTransform()->Find(name)) return;
  DestroyChildren(holder.GetGameObject());
  LoadAsset(name, holder.GetTransform(),
            {this, [this, name, unitId = unit->unitId, animate](GameObject& model) {
               model.SetName(name);
               OnModelLoaded(model, unitId, animate);
             }});
}

void PartyFormationPanel::OnModelLoaded(GameObject& model, int unitId, bool animate) {
  // The slot may have gone to another hero while this one was loading.
  GameObject& holder = model.GetTransform().Parent()->GetGameObject();
  // Looks up where the hero is now, as the draft may have changed during loading. The model is
  // dropped if the hero has left the party, has moved to a slot with another holder, or if the
  // holder has a child besides this model. For example, a model loaded for slot 0 is discarded if
  // its hero has since moved to slot 2.
  const int slot = IndexOf(draft, unitId);
  if (slot < 0 || slotViews[slot]->ModelHolder()->GetGameObject() != Ref<GameObject>(holder) ||
      holder.GetTransform().ChildCount() > 1)
    return DestroyDetached(model);

  model.SetLayer(holder.Layer());
  model.GetComponent<Renderer>()->SetSortingOrder(SortingOrderBase() + kModelSortingOffset);
  const std::string stand = UiUtil::GetCharacterAnimationName(unitId, CharacterAnimationKind::Stand);
  if (animate) {
    const std::string entrance = UiUtil::GetCharacterAnimationName(unitId, CharacterAnimationKind::Entrance);
    // The entrance plays once and the standing animation follows. Slots filled on opening go
    // straight to the standing loop.
    PlaySkeletonAnimation(model, 0, entrance, false, stand);
  } else {
    PlaySkeletonAnimation(model, 0, stand, true);
  }
}

// Cards

void PartyFormationPanel::BuildCard(const UnitTemplate& unit) {
  GameObject& card = *InstantiateUnder(kCardPrefab, View().Content()->GetTransform());
  auto& view = card.GetOrAddComponent<UnitCardPrefabView>();
  // `RefreshCards` walks this map to mark the heroes in the draft.
  unitCards.Set(unit.unitId, view);
  BindClick(card, [this, unitId = unit.unitId] { OnCardClicked(unitId); });

  UiUtil::LoadSpriteInto(view.Portrait()->GetImage(), OutfitOf(unit).cardSprite);
  UiUtil::LoadSpriteInto(view.ClassIcon()->GetImage(), BattleScreenUtil::ClassIcon(*unit.row));
  UiUtil::SetTextById(view.LevelText()->GetText(), TextId::ShortLevel, {unit.GetLevel()});
  const Shared<SkillRow> skill = ChapterWidgets::GetBaseSkill(unit.unitId);
  // A hero without a base skill has no tier to show, so the icon is hidden.
  view.GradeIcon()->SetActive(skill != nullptr);
  if (skill) UiUtil::LoadSpriteInto(view.GradeIcon()->GetImage(), Format(kGradeSpritePattern, skill->tier));
}

void PartyFormationPanel::RefreshCards() {
  for (const auto& [unitId, card] : unitCards) {
    // Slots count from 0 but their sprites from 1, so a hero in slot 0 gets `SlotNumber1`. A
    // result of -1 means that the hero is not in the party.
    const int slot = IndexOf(draft, unitId);
    card->InParty()->SetActive(slot >= 0);
    if (slot >= 0)
      UiUtil::LoadSpriteInto(card->SlotNumber()->GetImage(), Format(kSlotNumberSpritePattern, slot + 1));
  }
}

// Editing

void PartyFormationPanel::OnCardClicked(int unitId) {
  // A click toggles the hero. With a draft of 5, 0, 9, 0, clicking hero 9 empties slot 2, and
  // clicking hero 7 fills slot 1, the first free one. When all four slots are taken, clicking a
  // hero outside the party does nothing.
  if (const int own = IndexOf(draft, unitId); own >= 0) {
    SetSlot(own, 0);
  } else if (const int free = IndexOf(draft, 0); free >= 0) {
    SetSlot(free, unitId);
  }
}

// The draft changes first because both refreshes read it. A `unitId` of 0 empties the slot.
void PartyFormationPanel::SetSlot(int slot, int unitId) {
  draft[slot] = unitId;
  RefreshSlot(slot, /*animate=*/true);
  RefreshCards();
}

void PartyFormationPanel::OnShowUnitDetail(int slot) {
  if (!GetSlotUnit(slot)) return;
  // Kept in a field because `Leave` may not run until the save has been answered.
  detailUnitId = draft[slot];
  SaveThenLeave();
}

// Leaving

void PartyFormationPanel::CloseSelf() {
  ClearPanelArgument();
  // A detail click whose save was refused leaves its hero here, and closing would then open that
  // hero's screen instead of going back.
  detailUnitId = 0;
  SaveThenLeave();
}

void PartyFormationPanel::SaveThenLeave() {
  const PartyRecord* stored = Player().parties.Find(partyId);
  // A party with no stored record counts as changed and is sent, unless all its slots are empty.
  const bool unchanged = stored && stored->Slots() == draft;
  if (unchanged || draft == decltype(draft){}) return Leave();
  // The panel stays open from here until `OnPartySaved` runs.
  PlayerRequests::Request25(partyId, draft[0], draft[1], draft[2], draft[3]);
}

void PartyFormationPanel::OnPartySaved() {
  // Replaces the party in use with a new copy of the stored record, so the next screen sees what
  // was saved and not the draft.
  GetUiState().selectedUnits = MakeShared<PartyRecord>(Player().parties.Get(partyId));
  Leave();
}

void PartyFormationPanel::Leave() {
  if (detailUnitId > 0) {
    OpenUnitScreen();
  } else {
    // `StagePreparationPanel` sets this text to its own key before it opens the party screen,
    // which is how the player gets back there.
    UIPanelManager::OpenPanel(GetUiState().TryGetNamedText(PanelKey::PartyFormation).value_or(PanelKey::Hub),
                              nullptr, this);
  }
  ClearPanelArgument();
}

void PartyFormationPanel::OpenUnitScreen() {
  SetPanelArgument(PanelKey::UnitShowcase);
  // The id is turned into text because panels take their arguments as text, and the closure keeps
  // its own copy.
  const std::string unitId = std::to_string(detailUnitId);
  UIPanelManager::OpenPanel(PanelKey::UnitShowcase,
                            ValuesOnly([unitId](UIPanel& panel) { panel.ApplyArgument(unitId); }), this);
}

}  // namespace game
