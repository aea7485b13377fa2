// The lists of the unit detail panel: statuses, actions, traits and equipment.

#include <cmath>

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/UnitModel.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "model/GameDataUtil.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/ProgressSnapshot.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/battle/SkillLevelDetail.h"
#include "ui/screens/battle/UnitDetailPanel.h"
#include "views/UnitDetailPanelPrefabView.h"
#include "views/UnitEquipmentEntryPrefabView.h"
#include "views/UnitStatusEntryPrefabView.h"

namespace game {
namespace {

// Stands in place of the turns left for a status without a duration.
constexpr int kLastingText = 80005100;
/// With damage and healing over time, the only status that has an amount for each tick.
constexpr int kOtherTickingKind = 4006;
// At most two decimals, and none when they are zero: 12.5 stays 12.5 and 25 stays 25.
constexpr char kPercentFormat[] = "0.##";

// Index 3 gives "{3}", the form in which a description marks its places.
std::string Placeholder(int index) { return "{" + ToText(index) + "}"; }

// Gives the amount for place 0 without its sign, so a tick of -30 reads 30. A status of another
// kind logs an error and leaves the place blank.
std::string TickText(StatusEffect& status) {
  const int kind = status.row->typeCode;
  if (kind == StatusEffect::kDamageOverTime || kind == StatusEffect::kHealOverTime ||
      kind == kOtherTickingKind) {
    return ToText(std::abs(status.GetTickValue()));
  }
  Log::Error("The description of status {} asks for an amount that it does not have", status.row->id);
  return {};
}

/// What the places from 1 on stand for.
float ValueOfPlace(const StatusEffect& status, int index) {
  const StatusRow& row = *status.row;
  switch (index) {
    case 1:
      // The value grows with the stacks: 0.1 with three stacks gives 0.3. A status marked as not
      // stackable counts as one, whatever its stack count.
      return static_cast<float>(row.notStackable != 0 ? 1 : status.GetStacks()) * ParseFloat(row.valueText);
    case 2: return row.flatAdd;
    case 3: return row.shownValue;
    case 4: return row.duration;
    case 5: return static_cast<float>(row.actStackChange);
    case 6: return static_cast<float>(row.hitStackChange);
    case 7: return static_cast<float>(row.maxStacks);
    case 8: return static_cast<float>(row.priority);
    // Place 9 can stand in a description but has no value of its own, so it reads 0.
    default: return 0;
  }
}

void FillStatusEntry(GameObject& entry, StatusEffect& status) {
  auto& nodes = entry.GetOrAddComponent<UnitStatusEntryPrefabView>();
  // The count is hidden at 0, though its text is written all the same.
  nodes.Stacks()->SetActive(status.GetStacks() > 0);
  UiUtil::SetText(nodes.Stacks()->GetText(), ToText(status.GetStacks()));
  UiUtil::LoadSpriteInto(nodes.Icon()->GetImage(), status.row->iconName);
  UiUtil::SetText(nodes.Description()->GetText(), UnitDetailPanel::FormatSkillText(status));
  // Only a status with a duration above 0 counts down; its text gives the rounds that remain.
  UiUtil::SetText(nodes.Duration()->GetText(),
                  status.GetDuration() > 0 ? GameRoot::GetText(TextId::Turns, {status.GetRemainingRounds()})
                                           : GameRoot::GetText(kLastingText));
}

/// The piece in the hero's hands is theirs to fight with, also when it is only lent, so it is never grey.
void FillEquipmentEntry(GameObject& entry, const EquipmentRow& row, bool inUse) {
  auto& nodes = entry.GetOrAddComponent<UnitEquipmentEntryPrefabView>();
  UiUtil::LoadSpriteInto(nodes.Icon()->GetImage(), row.iconName);
  UiUtil::LoadSpriteInto(nodes.Frame()->GetImage(), row.assetName);
  UiUtil::SetText(nodes.Title()->GetText(), row.GetNameText());
  // There is room for one bonus: the last.
  std::string bonus;
  // Each pass overwrites the one before. A row without bonuses leaves the text empty, which also
  // clears what the prefab had.
  for (const auto& [attribute, value] : TextListParser::ParseIntFloatPairs(row.attributeBonuses)) {
    bonus = GameRoot::GetText(TextId::AttributeBase + attribute) + " +" +
            GameDataUtil::AttributeText(attribute, value);
  }
  UiUtil::SetText(nodes.Bonus()->GetText(), bonus);
  // Grey marks a piece that the player owns none of, unless it is in use.
  GameBehaviour::SetImagesGray(entry, !inUse && PlayerDataCache::Instance()->GetOwnedCount(row.id) == 0);
  nodes.InUseMark()->SetActive(inUse);
}

}  // namespace

std::string UnitDetailPanel::FormatSkillText(StatusEffect& status) {
  constexpr int kPlaces = 10;
  const std::string pattern = status.row->GetDescText();
  // There is an entry for every place from 0 to 9, so a place that is not worked out below stays
  // blank.
  TextArgs args(kPlaces, "");
  // Asked for only when the description has the place, since TickText logs an error for a status
  // that has no tick.
  if (ContainsText(pattern, Placeholder(0))) args[0] = TickText(status);
  for (int index = 1; index < kPlaces; ++index) {
    if (!ContainsText(pattern, Placeholder(index))) continue;
    const float value = std::abs(ValueOfPlace(status, index));
    // The percent sign after the place decides the form: 0.25 becomes 25 in "{1}%" and stays 0.25
    // in "{1}". The whole description is searched, so a place that occurs in both forms gets the
    // percentage in each.
    args[index] =
        ContainsText(pattern, Placeholder(index) + "%") ? ToText(value * 100, kPercentFormat) : ToText(value);
  }
  return FormatList(pattern, args);
}

void UnitDetailPanel::DrawSkills() {
  std::vector<Shared<StatusEffect>> statuses;
  // Only a unit in battle has statuses. For an owned character or a bare row the list stays empty
  // and the section is hidden.
  if (unitModel) statuses = unitModel->ListStatesWithText();
  View().StatusSection()->SetActive(!statuses.empty());
  // Redraw can run more than once, and the old entries would otherwise stay beside the new ones.
  DestroyChildren(View().StatusEntries()->GetGameObject());
  for (const Shared<StatusEffect>& status : statuses) {
    FillStatusEntry(*InstantiateUnder(kStatusEntryPrefab, View().StatusEntries()->GetTransform()), *status);
  }
}

void UnitDetailPanel::DrawCards(ViewNode& section, ViewNode& container, const std::vector<int>& levelRowIds) {
  section.SetActive(!levelRowIds.empty());
  // Cleared also when there are no ids, so that a hidden section keeps no cards of another
  // character.
  DestroyChildren(container.GetGameObject());
  for (const int id : levelRowIds) {
    InstantiateUnder(SkillLevelDetail::kPrefab, container.GetTransform())
        ->GetOrAddComponent<SkillLevelDetail>()
        .Setup(id);
  }
}

// Takes the first source that has an answer: the unit's current action, then the passive on the
// owned record if above 0, then the row's fixed action. Text that is not a number gives 0, and
// with it no card.
int UnitDetailPanel::FirstPassiveId() const {
  if (unitModel && unitModel->currentAction) return unitModel->currentAction->id;
  if (unitTemplate && unitTemplate->record && unitTemplate->record->passiveId > 0) {
    return unitTemplate->record->passiveId;
  }
  return TryParseInt(characterRow->fixedAction).value_or(0);
}

int UnitDetailPanel::EquipmentPassiveId() const {
  // The unit's word is final: without a base action the answer is 0, and the template is not
  // asked.
  if (unitModel) return unitModel->baseAction ? unitModel->baseAction->id : 0;

  int equipmentId = 0;
  // Rank 1 holds when neither the owned part nor the row's text names another.
  int rank = 1;
  if (unitTemplate) {
    equipmentId = unitTemplate->partId;
    if (unitTemplate->part) rank = unitTemplate->part->rank;
  } else if (const auto parts = TextListParser::ParseIntList(characterRow->partSpec, ListText::PairSeparator);
             parts.size() > 1) {
    // The row's text needs at least two numbers. The first is the equipment and an optional third,
    // if above 0, the rank: 501, 1, 3 means equipment 501 at rank 3. A single number counts as no
    // equipment.
    equipmentId = parts[0];
    if (parts.size() > 2 && parts[2] > 0) rank = parts[2];
  }
  const auto equipment = ConfigTables::GetRow<EquipmentRow>(equipmentId);
  // The levels of an action follow its base id: base 7000 at rank 3 gives row 7003. An unknown
  // equipment gives 0, so no card is drawn.
  return equipment ? equipment->baseActionId + rank : 0;
}

std::vector<int> UnitDetailPanel::TraitIds() const {
  std::vector<int> ids;
  // Traits on the owned record are joined by those that the character's row gives to everyone; an
  // id in both lists gets one card.
  if (unitTemplate && unitTemplate->record) ids = unitTemplate->record->traitIds;
  for (const int id : TextListParser::ParseIntSet(characterRow->extraActions)) ids.push_back(id);
  return Distinct(ids);
}

void UnitDetailPanel::DrawEquipmentList() {
  std::vector<Shared<EquipmentRow>> rows;
  for (const Shared<EquipmentRow>& row : ConfigTables::GetTable<EquipmentRow>()) {
    if (ContainsText(row->unitList, characterRow->GetIdString()) &&
        GameRoot::IsInListSetting(row->channelList)) {
      rows.push_back(row);
    }
  }
  // The table's own order does not matter, as the chosen rows are sorted by their sort order.
  SortBy(rows, [](const auto& row) { return row->sortOrder; });

  // Found once before the loop; the row with this id gets the mark and is kept out of the grey.
  const int inUseId = EquipmentInUseId();
  DestroyChildren(View().EquipmentEntries()->GetGameObject());
  for (const Shared<EquipmentRow>& row : rows) {
    FillEquipmentEntry(*InstantiateUnder(kEquipmentEntryPrefab, View().EquipmentEntries()->GetTransform()),
                       *row, row->id == inUseId);
  }
}

int UnitDetailPanel::EquipmentInUseId() const {
  // As with the passive, a unit in battle settles the matter: one with empty hands gives 0, even
  // if the template names a part.
  if (unitModel) return unitModel->equipment ? unitModel->equipment->id : 0;
  return unitTemplate ? unitTemplate->partId : 0;
}

}  // namespace game
