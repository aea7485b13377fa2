/*
 * Fills the tip boxes for skills and for equipment from config rows looked up by id.
 * `SkillTipBox::Show` stores what it found and `Refresh` draws from those fields, so `Refresh`
 * needs a `Show` before it. `EquipmentTipBox::Show` stores its row first and then leaves the
 * action and the owned rank to helpers that read it. Both boxes draw an area through
 * `MarkAreaGrid`, which takes a set of cell keys.
 */
#include "ui/screens/system/TipBoxes.h"

#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilCells.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "model/GameDataUtil.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "views/EquipmentTipBoxPrefabView.h"
#include "views/SkillTipBoxPrefabView.h"

namespace game {
namespace {

// Values of `SkillLevelRow::typeCode`.

constexpr int kBaseActionText = 80002181;
constexpr int kChargedActionText = 80002182;
constexpr int kPassiveText = 80002183;
constexpr char kNotOwned[] = "-";
/// By a row's `quality`.
constexpr char kQualitySprite[] = "QualityMark{0}";

/// How far the prefab `AreaGrid` reaches from the user.
constexpr int kReachX = 7;
constexpr int kReachY = 3;

void MarkAreaGrid(ViewRegistry& view, const OrderedSet<std::string>& cells) {
  // Visits all 15 by 7 cells, 105 in total, and sets each on or off, so nothing stays lit from the
  // area drawn before. A key outside this range is passed over.
  for (int x = -kReachX; x <= kReachX; ++x) {
    for (int y = -kReachY; y <= kReachY; ++y) {
      // The key must have the same form as the entries of the set: x = -2 and y = 1 give "-2*1",
      // and the node is then "cell(-2*1)".
      const std::string key = Format("{0}*{1}", x, y);
      view.GetNode(Format("cell({0})", key))->SetActive(cells.Contains(key));
    }
  }
}

void ShowAreaName(const Ref<ViewNode>& label, const Shared<SkillRow>& skill) {
  if (skill) UiUtil::SetTextById(label->GetText(), TextId::AreaBase + skill->areaTextIndex);
}

}  // namespace

void SkillTipBox::Describe(TypeBuilder<SkillTipBox>& type) { type.Base<GameBehaviour>(); }

bool SkillTipBox::CanShow(const ConfigRow& candidate) {
  // `Show` does not repeat this test, and `Refresh` reads the row without a null check, so the id
  // has to belong to an existing row.
  return candidate.tableIndex == DataTableName::SkillLevel || candidate.tableIndex == DataTableName::AuxDataN;
}

void SkillTipBox::Show(int rowId) {
  row = GameRoot::GetRowById(rowId);
  const auto action = ConfigTables::FindRow<SkillLevelRow>(rowId);
  // An id with no `SkillLevelRow`, as for a row of the other table that `CanShow` accepts, is
  // treated as passive with a cost of 0.
  kind = action ? action->typeCode : SkillLevelKind::Passive;
  cost = action ? action->energyCost : 0;
  if (action) skill = UiUtil::GetSkillRowOf(*action);
  GetGameObject().SetActive(true);
  Refresh();
}

void SkillTipBox::Refresh() {
  UiUtil::LoadSpriteInto(View().Icon()->GetImage(), row->iconName);
  UiUtil::SetText(View().SkillName()->GetText(), row->GetNameText());

  const bool isAction = kind == SkillLevelKind::Charged || kind == SkillLevelKind::Base;
  // Counts only when `isAction` holds; for a passive it is the base text, which the next line does
  // not use.
  const int actionText = kind == SkillLevelKind::Charged ? kChargedActionText : kBaseActionText;
  UiUtil::SetTextById(View().Kind()->GetText(), isAction ? actionText : kPassiveText);
  // Actions and passives have a description label each. Only the one in the group about to be
  // shown is written.
  const Ref<ViewNode> description = isAction ? View().ActionDescription() : View().PassiveDescription();
  UiUtil::SetText(description->GetText(), row->GetDescText());
  View().ActionGroup()->SetActive(isAction);
  View().PassiveGroup()->SetActive(!isAction);

  // A base action has no cost or area of its own here, and must not show those of the skill before it.
  View().ChargedGroup()->SetActive(kind == SkillLevelKind::Charged);
  if (kind == SkillLevelKind::Charged) {
    UiUtil::SetText(View().Cost()->GetText(), std::to_string(cost));
    if (skill) ShowArea(UiUtil::GetStringSet(*skill));
  }
  ShowAreaName(View().AreaName(), skill);
}

void SkillTipBox::ShowArea(const OrderedSet<std::string>& cells) { MarkAreaGrid(View(), cells); }

void EquipmentTipBox::Describe(TypeBuilder<EquipmentTipBox>& type) { type.Base<GameBehaviour>(); }

void EquipmentTipBox::Show(int rowId, const Shared<LevelScaledValue>& piece) {
  GetGameObject().SetActive(true);
  // Has to come before `ShowAction` and `ShowOwnedRank`, which take no row and read this field.
  equipment = ConfigTables::GetRow<EquipmentRow>(rowId);
  GetItemCell(View().ItemHolder()->GetGameObject(), rowId, 0, /*clickable=*/false);
  UiUtil::SetTextById(View().Quality()->GetText(), TextId::QualityBase + equipment->quality);
  UiUtil::SetTextById(View().EquipmentName()->GetText(), equipment->nameTextId);
  UiUtil::LoadSpriteInto(View().QualityIcon()->GetImage(), Format(kQualitySprite, equipment->quality));
  UiUtil::SetText(View().Power()->GetText(),
                  GameDataUtil::IntText(piece ? piece->value : equipment->baseValue));
  // A new piece counts as rank 1, to go with the `baseValue` shown above.
  ShowAction(piece ? piece->rank : 1);
  ShowOwnedRank();
  // The area name is taken from the row for rank 1, whatever rank the piece has.
  if (const auto firstAction = ConfigTables::FindRow<SkillLevelRow>(equipment->baseActionId + 1))
    ShowAreaName(View().AreaName(), UiUtil::GetSkillRowOf(*firstAction));
}

void EquipmentTipBox::ShowAction(int rank) {
  // The rows of an action follow its base id by rank: a base of 500 and rank 3 read row 503. Rank
  // 1 is therefore the first row, and the base id itself is not used for a rank.
  const auto action = ConfigTables::FindRow<SkillLevelRow>(equipment->baseActionId + rank);
  if (!action) return;
  UiUtil::SetText(View().ActionName()->GetText(), UiUtil::FormatTemplateA(action->GetNameText()));
  UiUtil::SetText(View().ActionDescription()->GetText(), action->GetDescText());
  const Shared<SkillRow> skill = UiUtil::GetSkillRowOf(*action);
  // Without a skill row the empty set switches the whole grid off.
  ShowArea(skill ? UiUtil::GetStringSet(*skill) : OrderedSet<std::string>());
}

void EquipmentTipBox::ShowOwnedRank() {
  const Ref<PlayerDataCache> player = PlayerDataCache::Instance();
  const int id = equipment->id;
  // This is the rank the player's data holds for the id, not the rank of the piece passed to
  // `Show`.
  const std::string rank = player->OwnsGear(id) ? std::to_string(player->GetGearRank(id)) : kNotOwned;
  UiUtil::SetTextById(View().OwnedRank()->GetText(), TextId::OwnedRank, {rank});
}

void EquipmentTipBox::ShowArea(const OrderedSet<std::string>& cells) { MarkAreaGrid(View(), cells); }

}  // namespace game
