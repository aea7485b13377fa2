/*
 * Builds a text sheet of one character at the level and with the multipliers that a stage gives
 * its enemies. Setup loads the rows and runs Refresh, which fills the heading and icons and then
 * appends lines in a fixed order: attributes, base action, weapon passive, charged actions,
 * further passives. Each line is a copy of the heading's own line object, put under the content
 * node.
 */
#include "ui/screens/chapters/CharacterSheetPanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "core/ui/UiUtil.h"
#include "data/AttributeId.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitAttributes.h"
#include "data/rows/Rows.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/chapters/ChapterWidgets.h"
#include "views/CharacterSheetPanelPrefabView.h"

namespace game {
namespace {

using ConfigTables::FindRow;
using ConfigTables::GetRow;

constexpr int kAttributesText = 80111020;
constexpr int kBaseActionText = 80111021;
constexpr int kWeaponPassiveText = 80111022;
constexpr int kPatternStepText = 80111023;
constexpr int kChargedActionText = 80111024;
constexpr int kPassiveText = 80111025;

constexpr int kPartIconCount = 3;
constexpr int kRankPosition = 2;

}  // namespace

void CharacterSheetPanel::Setup(int characterId, int stageId) {
  profile = GetRow<StageConfigRow>(stageId);
  character = GetRow<CharacterRow>(characterId);
  // The character is read at once, so its id must have a row. The stage's row is first read in
  // AddAttributeLine.
  characterInfo = GetRow<CharacterAnimationRow>(character->animationRowId);
  Refresh();
}

void CharacterSheetPanel::Initialise() {
  BindClick(View().CloseButton(), &CharacterSheetPanel::OnCloseClicked);
}

void CharacterSheetPanel::Refresh() {
  UiUtil::SetText(View().Line()->GetText(), Format("{0}  #{1}", character->GetNameText(), character->id));
  UiUtil::LoadSpriteInto(View().ClassIcon()->GetImage(), BattleScreenUtil::ClassIcon(*character));
  ShowBodyParts();
  AddAttributeLine();

  const auto spec = TextListParser::ParseIndexedInts(character->partSpec, ListText::PairSeparator);
  // Position 0 holds the equipment's id and position 2 its rank. A list too short to have position
  // 1 counts as no equipment.
  const auto equipment = spec.ContainsKey(1) ? GetRow<EquipmentRow>(spec.GetOr(0)) : nullptr;
  // Without equipment the charged actions and further passives are left out too, and the sheet
  // ends with the attributes.
  if (!equipment) return;
  // A missing or zero rank becomes 1, because ranks are added to base ids and start at 1.
  AddEquipmentLines(*equipment, std::max(spec.GetOr(kRankPosition), 1));
  AddChargedActionLines();
  for (const auto& [position, passiveId] : TextListParser::ParseIndexedInts(character->extraActions))
    AddActionLine(kPassiveText, passiveId);
}

void CharacterSheetPanel::ShowBodyParts() {
  const std::vector<int> partIds = TextListParser::ParseIntList(character->markerList);
  for (int i = 0; i < kPartIconCount; ++i) {
    // Kind 0 hides the image, so a character with two body parts shows PartIcon0 and PartIcon1 and
    // hides PartIcon2.
    ChapterWidgets::ShowKindIcon(ChapterWidgets::Numbered(View(), "PartIcon{0}", i),
                                 HasIndex(partIds, i) ? GetRow<BodyPartRow>(partIds[i])->number : 0);
  }
}

void CharacterSheetPanel::AddAttributeLine() {
  // The stage lists its multipliers by position: 0 for health, 1 for attack, 2 for defence, 3 for
  // magic defence. The text takes attack before health, so the indexes below are out of order on
  // purpose.
  const std::vector<float> multipliers =
      Select(TextListParser::SplitNonEmpty(profile->enemyMultipliers), ParseFloat);
  UnitAttributes sheet;
  sheet.LoadFromConfig(character->id, profile->level);
  const auto scaled = [&](int rateId, int baseId, int multiplier) {
    // The rate is a bonus on top of the base. A rate of 0.25, a base of 100 and a multiplier of
    // 1.5 give 1.25 * 100 * 1.5 = 187.5, shown as 187.
    return FloorToInt((sheet.GetAttribute(rateId) + 1) * sheet.GetAttribute(baseId) *
                      At(multipliers, multiplier));
  };
  AddLine(kAttributesText, {scaled(AttributeId::AttackRate, AttributeId::BaseAttack, 1),
                            scaled(AttributeId::MaxHpRate, AttributeId::BaseMaxHp, 0),
                            scaled(AttributeId::DefenceRate, AttributeId::BaseDefence, 2),
                            scaled(AttributeId::MagicDefenceRate, AttributeId::BaseMagicDefence, 3)});
}

void CharacterSheetPanel::AddEquipmentLines(const EquipmentRow& equipment, int rank) {
  // The ranks of an action are the ids that follow its base id: base 5000 at rank 3 is row 5003. A
  // base id of 0 means that there is no such action.
  if (equipment.baseActionId > 0) AddActionLine(kBaseActionText, equipment.baseActionId + rank);

  auto passive = FindRow<SkillLevelRow>(equipment.passiveId + rank);
  // The passive may have no row for this rank. Its first rank then stands in, and without that one
  // either the line is left out.
  if (!passive) passive = FindRow<SkillLevelRow>(equipment.passiveId + 1);
  if (passive) AddActionLine(kWeaponPassiveText, passive->id);
}

void CharacterSheetPanel::AddChargedActionLines() {
  // The fixed action counts only for a character without patterns; text that is not a number adds
  // no line.
  if (character->patternIds.empty()) {
    if (const auto actionId = TryParseInt(character->fixedAction))
      AddActionLine(kChargedActionText, *actionId);
    return;
  }
  for (const int patternId : TextListParser::ParseIntList(character->patternIds)) {
    // Each step is a pair, of which only the action's id is shown. An action that occurs in two
    // steps gets two lines.
    for (const auto& [actionId, told] :
         TextListParser::ParseIntPairs(GetRow<ActionPatternRow>(patternId)->steps))
      AddActionLine(kPatternStepText, actionId);
  }
}

void CharacterSheetPanel::AddActionLine(int textId, int actionId) {
  // The row is used without a check, so callers must pass an id that has one.
  const SkillLevelRow& action = *GetRow<SkillLevelRow>(actionId);
  AddLine(textId, {action.GetNameText(), action.id, action.GetDescText()});
}

void CharacterSheetPanel::AddLine(int textId, const TextArgs& args) {
  GameObject& line = InstantiateUnder(*View().Line()->GetGameObject(), View().Content()->GetTransform());
  UiUtil::SetTextById(line.GetComponent<TextLabel>(), textId, args);
}

}  // namespace game
