/*
 * Spends one kind of experience material on a piece of equipment, previewing the level it would
 * reach. Setup picks the equipment and must run before Initialise, which already reads its row and
 * record. Choosing a material or changing its quantity leads to RefreshQuantity, which redraws the
 * bar, the numbers and the stats from that choice and the record. Nothing is spent locally:
 * OnLevelUpClicked sends a request, and its answer reads the record again and rebuilds the slots
 * with the quantity at 0.
 */
#include "ui/screens/gear/EquipmentLevelPanel.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/ConstantId.h"
#include "core/ObjectValueTags.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/AttributeId.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/ItemRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameDataUtil.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/screens/gear/GearIds.h"
#include "ui/screens/gear/LevelUpResultPanel.h"
#include "views/EquipmentLevelPanelPrefabView.h"
#include "views/MaterialSlotPrefabView.h"

namespace game {
namespace {

constexpr int kMaterialCount = 4;
constexpr char kSlotFormat[] = "Slot{0}";
constexpr char kExpFormat[] = "{0} / {1}";
constexpr char kMaxExpText[] = "MAX";

// The materials have consecutive item ids, so slots 0 to 3 are the first id plus 0 to 3.
int MaterialOf(int slot) { return ItemId::FirstEquipmentExp + slot; }

// A list without an entry for the quality gives nullopt rather than 0, so callers can tell a
// lacking figure from a real zero.
std::optional<int> ColumnOf(const std::string& list, int quality) {
  const auto values = TextListParser::ParseIndexedInts(list);
  if (!values.ContainsKey(quality)) return std::nullopt;
  return values.Get(quality);
}

}  // namespace

void EquipmentLevelPanel::Describe(TypeBuilder<EquipmentLevelPanel>& type) { type.Base<UIPanelBase>(); }

void EquipmentLevelPanel::Setup(int equipmentId) {
  equipmentRow = ConfigTables::GetRow<EquipmentRow>(equipmentId);
  GetItemCell(View().EquipmentCellHolder()->GetGameObject(), equipmentId, 0, /*clickable=*/false);
  equipmentRecord = PlayerDataCache::Instance()->gear.GetOr(equipmentId);
}

void EquipmentLevelPanel::Initialise() {
  maxLevel = ConfigTables::GetIntConstant(ConstantId::MaxEquipmentLevel);
  AddResponseListener(RequestKind::LevelUpGear, {this, &EquipmentLevelPanel::OnLevelUpAnswer});
  BindClick(View().MinusButton(), &EquipmentLevelPanel::OnMinusClicked);
  BindClick(View().ResetButton(), &EquipmentLevelPanel::OnResetClicked);
  BindClick(View().PlusButton(), &EquipmentLevelPanel::OnPlusClicked);
  BindClick(View().MaximumButton(), &EquipmentLevelPanel::OnMaximumClicked);
  BindClick(View().LevelUpButton(), &EquipmentLevelPanel::OnLevelUpClicked);
  BindClick(View().CloseButton(), [this] { OnCloseClicked(); });
  UiUtil::SetTextById(View().Title()->GetText(), GearText::LevelTitle);
  UiUtil::SetTextById(View().StatLabel()->GetText(), GearText::LevelStatName);
  RefreshMaterials();
  RefreshLevelView(0);
}

void EquipmentLevelPanel::RefreshMaterials() {
  // Depends on the record's level and exp, so it is worked out again with every rebuild of the
  // slots. OnMaximumClicked uses the stored value.
  expToMax = ExpToMax();
  Ref<GameObject> toSelect;
  for (int slot = 0; slot < kMaterialCount; ++slot) {
    const int id = MaterialOf(slot);
    const int held = PlayerDataCache::Instance()->GetOwnedCount(id);
    auto& view = FindChildByName(Format(kSlotFormat, slot))->GetOrAddComponent<MaterialSlotPrefabView>();
    GetItemCell(view.Holder()->GetGameObject(), id, held, /*clickable=*/false);
    // A material that the player has none of is greyed but can still be selected; its quantity
    // then stays at 0.
    SetImagesGray(view.Holder()->GetGameObject(), held <= 0);
    const auto row = ConfigTables::GetRow<ItemInfoRow>(id);
    UiUtil::SetText(view.NameNode()->GetText(), row->GetNameText());
    UiUtil::SetTextById(view.Value()->GetText(), GearText::MaterialExp, {row->useValue});
    GameObject& target = *view.ClickTarget()->GetGameObject();
    // The slots share one handler, and SelectMaterial learns from this tag which material was
    // clicked.
    GetValueTags(target).SetPrimaryInt(id);
    BindClick(target, &EquipmentLevelPanel::SelectMaterial);
    // Slot 0 is the fallback, and a later slot replaces it if it holds the material chosen before,
    // so the choice outlasts a level-up. The fallback also ensures that toSelect is set when it is
    // dereferenced below.
    if (id == materialId || (!toSelect && slot == 0)) toSelect = target;
  }
  SelectMaterial(*toSelect);
}

void EquipmentLevelPanel::SelectMaterial(GameObject& target) {
  materialId = GetValueTags(target).GetPrimaryInt();
  materialRow = ConfigTables::GetRow<ItemInfoRow>(materialId);
  for (int slot = 0; slot < kMaterialCount; ++slot) {
    FindChildByName(Format(kSlotFormat, slot))
        ->GetOrAddComponent<MaterialSlotPrefabView>()
        .SelectionMark()
        ->SetActive(materialId == MaterialOf(slot));
  }
  // A quantity picked for another material, or already spent, must not carry over. The held count
  // is read anew for the same reason.
  quantity = 0;
  heldCount = PlayerDataCache::Instance()->GetOwnedCount(materialId);
  RefreshQuantity();
}

void EquipmentLevelPanel::OnMinusClicked() {
  if (quantity > 0) --quantity;
  RefreshQuantity();
}

void EquipmentLevelPanel::OnResetClicked() {
  quantity = 0;
  RefreshQuantity();
}

void EquipmentLevelPanel::OnPlusClicked() {
  if (equipmentRecord->level >= maxLevel) return;
  // The held count is the only ceiling here, while OnMaximumClicked also stops at what the highest
  // level takes.
  if (quantity < heldCount) ++quantity;
  RefreshQuantity();
}

void EquipmentLevelPanel::OnMaximumClicked() {
  // MaterialExp is 0 while no material row is set, and the division below must not see that.
  if (equipmentRecord->level >= maxLevel || MaterialExp() <= 0) return;
  // Rounded up, since materials are spent whole: 320 exp at 60 apiece is 5.33, so 6 are needed.
  // The casts keep the fraction that integer division would drop.
  const int enough =
      static_cast<int>(std::ceil(static_cast<float>(expToMax) / static_cast<float>(MaterialExp())));
  quantity = std::min(heldCount, enough);
  RefreshQuantity();
}

void EquipmentLevelPanel::OnLevelUpClicked() {
  if (equipmentRecord->level >= maxLevel) return ShowMessage(GearText::AtMaxLevel);
  if (materialId <= 0 || quantity <= 0) return ShowMessage(GearText::ChooseMaterial);
  // Kept for OnLevelUpAnswer, which compares it with the level in the updated record.
  levelBefore = equipmentRecord->level;
  OrderedMap<int, int> materials;
  materials.Set(materialId, quantity);
  PlayerRequests::Request123(equipmentRow->id, materials);
}

void EquipmentLevelPanel::OnLevelUpAnswer(const ResponseEnvelope&) {
  equipmentRecord = PlayerDataCache::Instance()->gear.GetOr(equipmentRow->id);
  // Materials may only fill part of the bar. The level is then unchanged, and the bar is redrawn
  // without the result panel.
  if (equipmentRecord->level != levelBefore) {
    UIPanelManager::Open(Calling(&LevelUpResultPanel::Setup, equipmentRow->id, Callback<>()));
  }
  ShowCurrentExp();
  RefreshMaterials();
}

std::optional<int> EquipmentLevelPanel::ExpToLeave(int level) const {
  const auto row = TryGetIndexedRow(level);
  return row ? ColumnOf(row->gearExpToNext, equipmentRow->quality) : std::nullopt;
}

std::optional<int> EquipmentLevelPanel::ExpBelow(int level) const {
  const auto row = TryGetIndexedRow(level);
  return row ? ColumnOf(row->gearExpTotal, equipmentRow->quality) : std::nullopt;
}

int EquipmentLevelPanel::MaterialExp() const { return materialRow ? materialRow->useValue : 0; }

// The totals run up to and including each level, so the difference is what lies between the
// current level and the highest. With totals of 100, 250 and 450 for levels 1 to 3 and a maximum
// of 4, level 2 with 30 exp lacks 450 - 100 - 30 = 320. At level 1 the lower total has no row to
// come from and counts as 0.
int EquipmentLevelPanel::ExpToMax() const {
  const int level = equipmentRecord->level;
  if (level >= maxLevel) return 0;
  return ExpBelow(maxLevel - 1).value_or(0) - ExpBelow(level - 1).value_or(0) - equipmentRecord->exp;
}

// Gives the level reached and the exp left over in it, by paying for one level after another. At
// level 5 with 30 exp, two materials of 60 make 150; if level 5 takes 100 and level 6 takes 150,
// the result is level 6 with 50.
std::pair<int, int> EquipmentLevelPanel::PreviewLevel() const {
  int candidate = equipmentRecord->level;
  int total = MaterialExp() * quantity + equipmentRecord->exp;
  int remainder = 0;
  if (total >= 0) {
    for (int steps = 0; candidate < maxLevel; ++steps) {
      // The first pass tests the current level itself, so too little exp returns that level with
      // the whole total as its remainder.
      candidate = equipmentRecord->level + steps;
      remainder = total;
      const std::optional<int> needed = ExpToLeave(candidate);
      if (!needed) break;
      total -= *needed;
      if (total < 0) return {candidate, remainder};
    }
  }
  // Reached when the highest level or a level without a figure ends the loop, and keeps the exp
  // that was not used up.
  if (total > 0) remainder = total;
  return {candidate, remainder};
}

void EquipmentLevelPanel::RefreshQuantity() {
  UiUtil::SetText(View().Quantity()->GetText(), std::to_string(quantity));
  Image& preview = *View().PreviewFill()->GetImage();
  if (quantity == 0) {
    RefreshLevelView(0);
    View().PreviewFill()->SetActive(false);
    ShowCurrentExp();
    return;
  }
  const auto [level, remainder] = PreviewLevel();
  const bool sameLevel = level == equipmentRecord->level;
  // Must come before the exp text is set below, because ShowCurrentExp writes the same text with
  // the unspent figures.
  if (sameLevel) ShowCurrentExp();
  View().PreviewFill()->SetActive(remainder > 0);
  // The current bar measures progress within the present level, so it is hidden once the preview
  // lies in a higher one.
  View().CurrentFill()->SetActive(sameLevel);

  // Stones that fill a level exactly reach the next one with an empty bar.
  const int over = std::max(remainder, 0);
  // The highest level has nothing to fill towards, so it takes the branch with an empty bar and
  // the maximum text.
  const std::optional<int> needed = level < maxLevel ? ExpToLeave(level) : std::nullopt;
  if (needed) {
    preview.SetFillAmount(static_cast<float>(over) / static_cast<float>(*needed));
    UiUtil::SetText(View().ExpText()->GetText(), Format(kExpFormat, over, *needed));
  } else {
    preview.SetFillAmount(0);
    UiUtil::SetText(View().ExpText()->GetText(), kMaxExpText);
  }
  RefreshLevelView(level);
}

void EquipmentLevelPanel::ShowCurrentExp() {
  View().CurrentFill()->SetActive(true);
  const int level = equipmentRecord->level;
  const std::optional<int> needed = level < maxLevel ? ExpToLeave(level) : std::nullopt;
  Image& fill = *View().CurrentFill()->GetImage();
  if (needed) {
    fill.SetFillAmount(static_cast<float>(equipmentRecord->exp) / static_cast<float>(*needed));
    UiUtil::SetText(View().ExpText()->GetText(), Format(kExpFormat, equipmentRecord->exp, *needed));
  } else {
    fill.SetFillAmount(0);
    UiUtil::SetText(View().ExpText()->GetText(), kMaxExpText);
  }
}

std::string EquipmentLevelPanel::StatAt(int level) const {
  return GameDataUtil::AttributeText(AttributeId::BaseAttack, equipmentRow->GetValueAt(level));
}

// A level of 0 means that nothing is being previewed, and both columns then show the present level
// and stat. At the highest level the argument is ignored and a separate group with a single level
// and stat is shown.
void EquipmentLevelPanel::RefreshLevelView(int level) {
  const int own = equipmentRecord->level;
  const bool atMax = own >= maxLevel;
  View().AtMaximum()->SetActive(atMax);
  View().BelowMaximum()->SetActive(!atMax);
  if (atMax) {
    UiUtil::SetText(View().MaxLevel()->GetText(), std::to_string(own));
    UiUtil::SetText(View().MaxStat()->GetText(), StatAt(own));
    return;
  }
  const int shown = level == 0 ? own : level;
  UiUtil::SetText(View().CurrentLevel()->GetText(), std::to_string(own));
  UiUtil::SetText(View().PreviewLevel()->GetText(), std::to_string(shown));
  UiUtil::SetText(View().CurrentStat()->GetText(), StatAt(own));
  UiUtil::SetText(View().PreviewStat()->GetText(), StatAt(shown));
}

}  // namespace game
