/*
 * Lists a character's weapons as cells and draws the chosen one in detail. RefreshList fills the
 * cells and passes one to SelectEquipment, which records the choice in the panel and in UiState,
 * then calls RefreshDetail for the figure, stats, action and buttons. SelectEquipment stops early
 * for the weapon that is already selected, so code that changes that weapon's data must call
 * RefreshDetail itself, as the answer handlers do. The list is first drawn in OnAssetsReady,
 * because new cells are made from the preloaded cell prefab.
 */
#include "ui/screens/gear/EquipmentPanel.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "core/ConstantId.h"
#include "core/ObjectNames.h"
#include "core/ObjectValueTags.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilCells.h"
#include "core/ui/UiUtilRows.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameDataUtil.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/battle/SkillLevelDetail.h"
#include "ui/screens/gear/EquipmentGradePanel.h"
#include "ui/screens/gear/EquipmentLevelPanel.h"
#include "ui/screens/gear/GearIds.h"
#include "ui/screens/roster/GearRequirement.h"
#include "views/EquipmentCellPrefabView.h"
#include "views/EquipmentPanelPrefabView.h"

namespace game {
namespace {

constexpr char kCellPrefab[] = "EquipmentCell";
// The key under which SetCell stores a weapon's id on its cell, for SelectEquipment to read back
// on a click.
constexpr char kCellTagKey[] = "Equipment";
constexpr char kBackdrop[] = "BackdropValley";
/// Frames, by quality.
constexpr char kQualityFrameFormat[] = "ItemFrame{0}";
constexpr char kLockFrameFormat[] = "GearLockFrame{0}";
/// Of the bonus line: its label, the amount and the attribute.
constexpr char kStatFormat[] = "{0} {1} {2}";
/// The icon of a skill's kind of area.
constexpr char kAreaKindFormat[] = "AreaKind{0}";
// Serves both as the asset to load and as the name of the loaded object under the holder, which is
// how ShowFigure finds it again.
constexpr char kFigureFormat[] = "GearFigure{0}";
constexpr char kFigureIdle[] = "idle";
/// Stands for the rank of a weapon that is not owned.
constexpr char kNoRank[] = "-";

// Null when the player has no record of the weapon. A weapon that was only previewed can have a
// record too, so ownership is asked of OwnsGear and not concluded from this.
Shared<LevelScaledValue> RecordOf(int equipmentId) {
  return PlayerDataCache::Instance()->gear.GetOr(equipmentId);
}

}  // namespace

void EquipmentPanel::Describe(TypeBuilder<EquipmentPanel>& type) { type.Base<UIPanelBase>(); }

int EquipmentPanel::HeaderMode() const { return GearText::EquipmentTitle; }

std::string EquipmentPanel::BackdropSpriteName() const { return kBackdrop; }

std::vector<std::string> EquipmentPanel::PreloadAssetPaths() { return {kCellPrefab}; }

void EquipmentPanel::OnInitPanel() {
  // Levelling and ranking share a handler because both need the same redraw; obtaining has its
  // own, which also queues the popups of the answer.
  AddResponseListener(RequestKind::LevelUpGear, {this, &EquipmentPanel::OnSpendingAnswer});
  AddResponseListener(RequestKind::RankUpGear, {this, &EquipmentPanel::OnSpendingAnswer});
  AddResponseListener(RequestKind::ObtainGear, {this, &EquipmentPanel::OnObtainAnswer});
}

void EquipmentPanel::Initialise() {
  BindClick(View().LevelButton(), &EquipmentPanel::OpenLevelPanel);
  BindClick(View().GradeButton(), &EquipmentPanel::OpenGradePanel);
  BindClick(View().ObtainButton(), &EquipmentPanel::OnObtainClicked);
  BindClick(View().FigureTapArea(), &EquipmentPanel::OnFigureTapped, /*scaleOnPress=*/false);
}

void EquipmentPanel::OnAssetsReady() {
  View().FigurePlaceholder()->SetActive(false);
  RefreshList();
}

void EquipmentPanel::ApplyArgument(std::string_view argument) {
  // An argument that is not a number leaves the chosen character as it is. Before the assets are
  // ready the id is only stored, for the RefreshList call in OnAssetsReady to use.
  const std::optional<int> characterId = TryParseInt(argument);
  if (!characterId) return;
  GetUiState().selectedListId = *characterId;
  if (IsReady()) RefreshList();
}

// Back to the screen that led here (the showcase, a quest); the heroes' collection by default.
void EquipmentPanel::CloseSelf() {
  // The target is copied out before the argument is cleared, since clearing first would lose the
  // way back.
  const std::string target = HasPanelArgument() ? GetPanelArgument() : std::string(PanelKey::UnitCollection);
  ClearPanelArgument();
  UIPanelManager::OpenPanel(target, nullptr, this);
}

void EquipmentPanel::OpenLevelPanel() {
  UIPanelManager::Open(Calling(&EquipmentLevelPanel::Setup, selectedEquipmentId));
}

void EquipmentPanel::OpenGradePanel() {
  UIPanelManager::Open<EquipmentGradePanel>(ValuesOnly([](EquipmentGradePanel& panel) { panel.mode = 0; }));
}

void EquipmentPanel::RefreshList() {
  const auto rows = GearRequirement::GearOf(GetUiState().selectedListId);

  Transform& list = *View().List()->GetTransform();
  Ref<GameObject> toSelect;
  // Runs over the rows or the existing cells, whichever are more, so that cells are reused between
  // characters. With 3 rows and 5 cells, cells 0 to 2 are filled and cells 3 and 4 hidden; with 5
  // rows and 3 cells, two more are instantiated.
  for (int index = 0; index < Count(rows) || index < list.ChildCount(); ++index) {
    if (index >= Count(rows)) {
      list.GetChild(index).GetGameObject().SetActive(false);
      continue;
    }
    const Ref<GameObject> cell = index < list.ChildCount() ? Ref(list.GetChild(index).GetGameObject())
                                                           : InstantiateUnder(kCellPrefab, list);
    // When a cell cannot be made the refresh ends here, before anything is selected.
    if (!cell) return;
    cell->SetActive(true);
    SetCell(cell->GetOrAddComponent<EquipmentCellPrefabView>(), rows[index]);
    if (rows[index]->id == GetUiState().selectedOfferId) toSelect = cell;
  }
  // The remembered weapon may belong to another character and match none of these rows; the first
  // cell then takes its place.
  if (!toSelect && list.ChildCount() > 0) toSelect = list.GetChild(0).GetGameObject();
  if (toSelect) SelectEquipment(*toSelect);
}

void EquipmentPanel::SetCell(EquipmentCellPrefabView& cell, const Shared<EquipmentRow>& row) {
  equipmentCells.Set(row->id, cell);
  GameObject& object = cell.GetGameObject();
  BindClick(object, &EquipmentPanel::SelectEquipment);
  GetValueTags(object).SetInt(kCellTagKey, row->id);

  // Needed for reused cells, which may still show the highlight of the weapon they held before.
  // SelectEquipment sets the highlights again when the choice changes.
  cell.Highlight()->SetActive(row->id == selectedEquipmentId);
  UiUtil::LoadSpriteInto(cell.Icon()->GetImage(), row->iconName);
  if (PlayerDataCache::Instance()->OwnsGear(row->id)) {
    cell.RequirementOverlay()->SetActive(false);
  } else {
    SetCellLocked(cell, *row);
  }
}

// Draws the lock of a weapon that the player lacks: a frame by its quality and the progress
// towards its price. A weapon without a price shows no overlay at all, although it is not owned.
void EquipmentPanel::SetCellLocked(EquipmentCellPrefabView& cell, const EquipmentRow& row) {
  // A price of several pairs shows its first; obtaining checks them all.
  const bool priced = GearRequirement::FirstPair(row.requirement).has_value();
  cell.RequirementOverlay()->SetActive(priced);
  if (!priced) return;
  UiUtil::LoadSpriteInto(cell.OverlayFrame()->GetImage(), Format(kLockFrameFormat, row.quality));
  UiUtil::SetText(cell.Progress()->GetText(), GearRequirement::ProgressText(row.requirement));
}

void EquipmentPanel::SelectEquipment(GameObject& cell) {
  const int id = GetValueTags(cell).GetInt(kCellTagKey);
  if (id == selectedEquipmentId) return;
  selectedEquipmentId = id;
  // Kept outside the panel as well, so that RefreshList picks the same weapon after a redraw.
  GetUiState().selectedOfferId = id;
  selectedEquipment = ConfigTables::GetRow<EquipmentRow>(id);
  // Sets every known cell rather than just the old and the new one, so no record of the previous
  // choice is needed. Entries whose cell is gone are skipped.
  for (const auto& [cellId, view] : equipmentCells) {
    if (view) view->Highlight()->SetActive(cellId == id);
  }
  RefreshDetail();
}

bool EquipmentPanel::IsSelectedOwned() const {
  return PlayerDataCache::Instance()->OwnsGear(selectedEquipmentId);
}

// Redraws everything about the selected weapon from its row and the player's record. An owned
// weapon must have a record, because the owned branches read it directly; for the others the row's
// base figures and rank 1 stand in.
void EquipmentPanel::RefreshDetail() {
  if (!selectedEquipment) return;
  const EquipmentRow& row = *selectedEquipment;
  const Shared<LevelScaledValue> record = RecordOf(row.id);
  const bool owned = IsSelectedOwned();

  ShowFigure();
  GetItemCell(View().ItemCellHolder()->GetGameObject(), row.id, 0, /*clickable=*/false);
  UiUtil::LoadSpriteInto(View().QualityFrame()->GetImage(), Format(kQualityFrameFormat, row.quality));
  const Shared<SkinRow> outfit =
      UiUtil::TryGetSkinRow(ConfigTables::GetRow<CharacterRow>(GetUiState().selectedListId));
  if (outfit) UiUtil::LoadSpriteInto(View().UnitIcon()->GetImage(), outfit->headIcon);

  UiUtil::SetTextById(View().QualityName()->GetText(), TextId::QualityBase + row.quality);
  UiUtil::SetText(View().GearName()->GetText(), row.GetNameText());

  // A weapon's action rows follow its base id, one for each rank, starting at base + 1. The kind
  // of area is taken from the first rank's skill, whatever rank the weapon has, and its group is
  // hidden when there is no such skill.
  const auto firstAction = ConfigTables::FindRow<SkillLevelRow>(row.baseActionId + 1);
  const auto firstSkill = firstAction ? UiUtil::GetSkillRowOf(*firstAction) : nullptr;
  View().SkillType()->SetActive(static_cast<bool>(firstSkill));
  if (firstSkill) {
    UiUtil::SetTextById(View().SkillTypeName()->GetText(), TextId::AreaBase + firstSkill->areaTextIndex);
    UiUtil::LoadSpriteInto(View().SkillTypeIcon()->GetImage(),
                           Format(kAreaKindFormat, firstSkill->areaTextIndex));
  }

  ShowStat();
  // With a base id of 500, an owned weapon of rank 3 shows action 503, and one not owned shows 501
  // as a preview of what it starts with.
  const int rank = owned ? record->rank : 1;
  const auto action = ConfigTables::FindRow<SkillLevelRow>(row.baseActionId + rank);
  View().ActionGroup()->SetActive(static_cast<bool>(action));
  if (action) {
    UiUtil::SetText(View().ActionName()->GetText(), action->GetNameText());
    UiUtil::SetText(View().ActionDescription()->GetText(), action->GetDescText());
    const auto skill = UiUtil::GetSkillRowOf(*action);
    // An action without a skill passes an empty set, so the grid is set up with no cells instead
    // of keeping those of the last weapon.
    ShowAreaGrid(skill ? UiUtil::GetStringSet(*skill) : OrderedSet<std::string>());
  }
  UiUtil::SetTextById(View().GearRank()->GetText(), TextId::OwnedRank,
                      {owned ? std::to_string(record->rank) : std::string(kNoRank)});

  // Level and grade are offered for an owned weapon, obtaining for one that is not, so the two
  // groups are never shown together.
  View().LevelButton()->SetActive(owned);
  View().GradeButton()->SetActive(owned);
  View().ObtainButton()->SetActive(!owned);
}

// Reads selectedEquipment without a test and so relies on RefreshDetail having checked it. The
// value comes from the record for an owned weapon and from the row otherwise.
void EquipmentPanel::ShowStat() {
  const EquipmentRow& row = *selectedEquipment;
  const Shared<LevelScaledValue> record = RecordOf(row.id);
  const bool owned = IsSelectedOwned();
  UiUtil::SetText(View().Value()->GetText(), GameDataUtil::IntText(owned ? record->value : row.baseValue));

  const auto bonuses = TextListParser::ParseIntFloatPairs(row.attributeBonuses);
  View().StatLine()->SetActive(!bonuses.empty());
  if (bonuses.empty()) return;
  // The line has room for a single bonus, so only the first pair is shown.
  const auto& [attributeId, amount] = *bonuses.begin();
  UiUtil::SetText(View().StatLine()->GetText(),
                  Format(kStatFormat, GameRoot::GetText(owned ? GearText::CurrentBonus : GearText::BaseBonus),
                         GameDataUtil::AttributeText(attributeId, amount),
                         GameRoot::GetText(TextId::AttributeBase + attributeId)));
}

void EquipmentPanel::ShowAreaGrid(const OrderedSet<std::string>& cells) {
  View().AreaGrid()->GetGameObject()->GetOrAddComponent<SkillAreaGrid>().Setup(cells);
}

// Each figure stays under the holder once loaded. The one with the wanted name is shown and the
// rest are hidden; only when none matches does the placeholder appear and a load begin.
void EquipmentPanel::ShowFigure() {
  const std::string figureName = Format(kFigureFormat, selectedEquipment->modelNumber);
  Transform& holder = *View().FigureHolder()->GetTransform();
  bool found = false;
  for (int index = 0; index < holder.ChildCount(); ++index) {
    GameObject& child = holder.GetChild(index).GetGameObject();
    const bool matches = child.Name() == figureName;
    child.SetActive(matches);
    if (matches) {
      found = true;
      SetFigure(child);
    }
  }
  if (found) return;
  View().FigurePlaceholder()->SetActive(true);
  LoadAsset(figureName, holder,
            {this, [this, figureName](GameObject& loaded) { OnFigureLoaded(loaded, figureName); }});
}

void EquipmentPanel::OnFigureLoaded(GameObject& loaded, const std::string& figureName) {
  // ShowFigure compares this name, so without it the figure would be loaded again each time its
  // weapon is selected.
  loaded.SetName(figureName);
  SetLayerByName(loaded, LayerName::Ui);
  PlayGraphicAnimation(loaded, 0, kFigureIdle, /*loop=*/true);
  SetFigure(loaded);
  View().FigurePlaceholder()->SetActive(false);
}

void EquipmentPanel::SetFigure(GameObject& object) {
  figure = object;
  // A silhouette until the player has the weapon, or has had a preview of it.
  if (const Ref<SkeletonGraphic> skeleton = object.GetComponent<SkeletonGraphic>()) {
    // The colour is set again on every RefreshDetail, which lets a figure already in place leave
    // its silhouette once the weapon is obtained.
    skeleton->SetColor(RecordOf(selectedEquipmentId) ? Color::White() : Color::Black());
  }
}

void EquipmentPanel::OnFigureTapped() {
  // A silhouette does not react to taps.
  if (!figure || !RecordOf(selectedEquipmentId)) return;
  const Ref<SkeletonGraphic> skeleton = figure->GetComponent<SkeletonGraphic>();
  if (!skeleton) return;
  const std::string tapAnimation = ConfigTables::GetConstant(ConstantId::EquipmentTapAnimation);
  AnimationState& state = *skeleton->State();
  const auto current = state.GetCurrent(0);
  // Taps during the tap animation are ignored, so it plays through instead of starting over.
  if (current && current->GetAnimation().name == tapAnimation) return;
  UiUtil::SetSpineAnimationLocalized(state, 0, tapAnimation, /*loop=*/false);
  // Queued on the same track behind the tap animation, which does not loop, so the figure returns
  // to idle by itself.
  UiUtil::AddSpineAnimationLocalized(state, 0, kFigureIdle, /*loop=*/true);
}

void EquipmentPanel::OnObtainClicked() {
  // Checks every pair of the price and stops at the first item that falls short, naming it in the
  // message. If 10 of one item and 5 of another are needed and the player holds 12 and 3, the
  // second is named and no request is sent.
  for (const auto& [itemId, needed] : TextListParser::ParseIntPairs(selectedEquipment->requirement)) {
    if (PlayerDataCache::Instance()->GetOwnedCount(itemId) < needed) {
      const auto item = GameRoot::GetRowById(itemId);
      return ShowMessage(TextId::NotEnough, {item ? item->GetNameText() : std::string()});
    }
  }
  GetUiState().selectedOfferId = selectedEquipmentId;
  PlayerRequests::Request40(selectedEquipmentId);
}

// Sharpening and ranking spend items that a locked weapon's price may count, so its tile is redrawn too.
void EquipmentPanel::OnSpendingAnswer(const ResponseEnvelope&) {
  RefreshList();
  // RefreshList does not reach the detail here, because SelectEquipment returns early for the
  // weapon that is still selected.
  RefreshDetail();
}

void EquipmentPanel::OnObtainAnswer(const ResponseEnvelope& answer) {
  GameRoot::QueueAnswerPopups(answer, /*mode=*/true);
  RefreshList();
  // Swaps the obtain button for the level and grade buttons, which RefreshList alone would leave
  // undone while the selection is unchanged.
  RefreshDetail();
}

}  // namespace game
