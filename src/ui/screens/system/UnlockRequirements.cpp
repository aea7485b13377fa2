/*
 * Turns the unlock rules of a chapter or stage row into lines of text, each paired with whether
 * the player meets it now. The row's dynamic type picks the list to build, which starts with the
 * conditions packed into the row's text and then adds the ones that have columns of their own.
 * Player state is read from `PlayerDataCache` during the call, so a list that is kept does not
 * follow later progress.
 */
#include "ui/screens/system/UnlockRequirements.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Text.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "model/PlayerDataCache.h"

namespace game {
namespace {

constexpr int kLevelText = 80150066;
constexpr int kUnitText = 80150067;
constexpr int kChapterText = 80150069;
constexpr int kChapterStageText = 80150071;
constexpr int kPreviousStageText = 80008001;
constexpr int kUnknownText = 80103059;

// The kinds of `unlockConditions`.
constexpr int kPlayerLevel = 1;
constexpr int kOwnedUnit = 2;

UnlockRequirement NeedLevel(int level) {
  return {GameRoot::GetText(kLevelText, {level}), PlayerDataCache::Instance()->profile->level >= level};
}

// Meeting this takes both an entry among the player's units and `IsOwned()` on it; an entry alone
// leaves the line unmet. The id must have a `CharacterRow`, because its name goes into the text
// either way.
UnlockRequirement NeedUnit(int characterId, const std::string& note) {
  const std::string name = ConfigTables::GetRow<CharacterRow>(characterId)->GetNameText();
  const Shared<UnitTemplate> unit = PlayerDataCache::Instance()->units.GetOr(characterId);
  return {GameRoot::GetText(kUnitText, {name, note}), unit && unit->IsOwned()};
}

UnlockRequirement NeedStage(int textId, int stageId) {
  const auto stage = ConfigTables::GetRow<StageConfigRow>(stageId);
  return {GameRoot::GetText(textId, {stage->stageLabel, stage->GetNameText()}),
          PlayerDataCache::Instance()->IsStateOne(stageId)};
}

UnlockRequirement NeedChapter(int chapterId) {
  // A chapter counts as finished when no stage of its group lacks state one. With three stages,
  // two done and one not, the open one makes `none_of` false; a chapter without stages is met at
  // once.
  const auto isInTheWay = [chapterId](const Shared<StageConfigRow>& stage) {
    return stage->groupId == chapterId && !PlayerDataCache::Instance()->IsStateOne(stage->id);
  };
  const auto stages = ConfigTables::GetTable<StageConfigRow>();
  return {GameRoot::GetText(kChapterText, {ConfigTables::GetRow<StageGroupRow>(chapterId)->GetNameText()}),
          std::none_of(stages.begin(), stages.end(), isInTheWay)};
}

std::vector<UnlockRequirement> ListConditions(std::string_view conditions) {
  std::vector<UnlockRequirement> lines;
  for (const std::string& entry : TextListParser::SplitNonEmpty(conditions)) {
    // An entry holds a kind, then a number, then perhaps a note. Kind 1 with 20 asks for player
    // level 20; kind 2 with 301 asks for unit 301, and its note may be left out. Other kinds add
    // no line.
    const std::vector<std::string> parts = Split(entry, ListText::PairSeparator);
    const int kind = ParseInt(At(parts, 0));
    if (kind == kPlayerLevel) lines.push_back(NeedLevel(ParseInt(At(parts, 1))));
    if (kind == kOwnedUnit)
      lines.push_back(NeedUnit(ParseInt(At(parts, 1)), HasIndex(parts, 2) ? parts[2] : ""));
  }
  return lines;
}

std::vector<UnlockRequirement> ListFor(const StageGroupRow& chapter) {
  std::vector<UnlockRequirement> lines = ListConditions(chapter.unlockConditions);
  // Zero or less in this column means that no other chapter is required; the stage columns below
  // work the same way.
  if (chapter.requiredGroupId > 0) lines.push_back(NeedChapter(chapter.requiredGroupId));
  if (chapter.requiredStageId > 0) lines.push_back(NeedStage(kChapterStageText, chapter.requiredStageId));
  return lines;
}

std::vector<UnlockRequirement> ListFor(const StageConfigRow& stage) {
  std::vector<UnlockRequirement> lines = ListConditions(stage.unlockConditions);
  if (stage.previousStageId > 0) lines.push_back(NeedStage(kPreviousStageText, stage.previousStageId));
  return lines;
}

}  // namespace

std::vector<UnlockRequirement> ListUnlockRequirements(int rowId) {
  const Shared<ConfigRow> row = GameRoot::GetRowById(rowId);
  if (const auto* chapter = dynamic_cast<const StageGroupRow*>(row.Get())) return ListFor(*chapter);
  if (const auto* stage = dynamic_cast<const StageConfigRow*>(row.Get())) return ListFor(*stage);
  return {{GameRoot::GetText(kUnknownText), false}};
}

}  // namespace game
