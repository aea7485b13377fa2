/*
 * Lists a stage's optional goals with a star, a colour and a status for each. SetStageText parses
 * the id for ShowStage, which loads the stage and fills the lines that the view already has.
 * ShowLine asks LookOf how a goal stands: a win on the player's record comes first, then the
 * running battle's stats. Initialise chooses the buttons by whether a battle is on, and closes the
 * panel when the battle ends.
 */
#include "ui/screens/battle/StageConditionsPanel.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleStats.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/StageRows.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "views/StageConditionsPanelPrefabView.h"

namespace game {
namespace {

constexpr int kAchievedText = 80140040;
constexpr int kRemainingText = 80140037;
constexpr char kMetSprite[] = "IconStar";
constexpr char kOpenSprite[] = "IconStarEmpty";
constexpr Color kAchievedColor{0.95f, 0.72f, 0.29f, 1};
constexpr Color kFailedColor{0.5f, 0.5f, 0.5f, 1};

/// The values of `StageConditionRow::displayKind`.
enum DisplayKind { Progress = 1, Remaining = 2 };

// How one goal's line is drawn; LookOf chooses it and ShowLine applies it.
struct LineLook {
  Color color;
  const char* icon;
  /// Empty for none.
  std::string status;
};

/// The parameter is a number, or `id|number`.
float ParseTarget(std::string_view parameter) {
  // A goal without a parameter has a target of 0.
  if (parameter.empty()) return 0;
  const std::vector<std::string> parts = Split(parameter, ListText::ItemSeparator);
  return ParseFloat(parts[parts.size() > 1 ? 1 : 0]);
}

std::string ProgressText(const StageConditionRow& condition, float progress) {
  // A goal of any other display kind has no status text, and ShowLine then hides the label.
  if (condition.displayKind != Progress && condition.displayKind != Remaining) return {};
  const float target = ParseTarget(condition.parameter);
  if (condition.displayKind == Remaining) {
    // Stops at 0: with a target of 5 and a progress of 7, nothing remains rather than -2.
    return GameRoot::GetText(kRemainingText) + ToText(std::max(target - progress, 0.f));
  }
  // Progress is capped at the target, so 7 towards a target of 5 reads as 5 out of 5.
  return UiUtil::FormatTemplateB(BattleScreenUtil::OutOf(std::min(progress, target), target));
}

bool WasAchieved(int stageId, int index) {
  const auto* record = PlayerDataCache::Instance()->clearedStages.Find(stageId);
  // Each goal has one bit by its place in the stage's list: goal 0 is 1, goal 2 is 4. A new order
  // in the list would hand old wins to other goals. A stage with no record has none achieved.
  return record && record->HasFlag(1 << index);
}

LineLook LookOf(int stageId, int index, const StageConditionRow& condition) {
  // Comes before the live stats, so a goal won earlier still shows as achieved when the present
  // battle fails it.
  if (WasAchieved(stageId, index)) return {kAchievedColor, kMetSprite, GameRoot::GetText(kAchievedText)};
  const Shared<BattleStats> stats = GameRoot::Instance().battleStats;
  // With no battle to judge by, a goal that is not yet won is plain white with an empty star.
  if (UiUtil::IsSceneActive() || !stats) return {Color::White(), kOpenSprite, {}};

  const ConditionStanding standing = stats->EvaluateCondition(condition);
  if (standing.state == ConditionStanding::Failed) return {kFailedColor, kOpenSprite, {}};
  // A goal that has not failed shows the full star, even while its progress is short of the
  // target.
  return {Color::White(), kMetSprite, ProgressText(condition, standing.value)};
}

}  // namespace

void StageConditionsPanel::Describe(TypeBuilder<StageConditionsPanel>& type) { type.Base<UIPanelBase>(); }

void StageConditionsPanel::Initialise() {
  // An active scene is taken to mean that no battle is on. It decides which close button shows and
  // whether the player can give up.
  const bool inBattle = !UiUtil::IsSceneActive();
  View().GiveUpButton()->SetActive(inBattle);
  View().BattleCloseButton()->SetActive(inBattle);
  View().CloseButton()->SetActive(!inBattle);
  BindClick(View().GiveUpButton(), &StageConditionsPanel::GiveUpClicked);
  BindClick(View().BattleCloseButton(), &StageConditionsPanel::CloseSelf);
  BindClick(View().CloseButton(), &StageConditionsPanel::CloseSelf);
  AddEventListener(EventName::BattleEnded, {this, &StageConditionsPanel::CloseSelf});
}

void StageConditionsPanel::SetStageText(std::string_view stageId) { ShowStage(ParseInt(stageId)); }

void StageConditionsPanel::ShowStage(int stageId) {
  stage = ConfigTables::GetRow<StageConfigRow>(stageId);
  const std::vector<int> conditionIds = TextListParser::ParseIntList(stage->entryList);
  View().ConditionList()->SetActive(!conditionIds.empty());
  const Transform& lines = *View().ConditionList()->GetTransform();
  // The number of lines is fixed by the view. With three lines and two goals, the third line is
  // switched off.
  for (int index = 0; index < lines.ChildCount(); ++index) {
    const bool used = index < Count(conditionIds);
    UiUtil::SetActiveIfChanged(lines.GetChild(index).GetGameObject(), used);
    if (used) ShowLine(index, *ConfigTables::GetRow<StageConditionRow>(conditionIds[index]));
  }
}

void StageConditionsPanel::ShowLine(int index, const StageConditionRow& condition) {
  GameObject& line = View().ConditionList()->GetTransform()->GetChild(index).GetGameObject();
  // The index names both the line and the goal's bit in the record, so the lines must keep the
  // order of the stage's list.
  const LineLook look = LookOf(stage->id, index, condition);
  const auto wording = FindChildComponent<TextLabel>(line, "Wording");
  UiUtil::SetText(wording, condition.GetDescText());
  wording->SetColor(look.color);
  SetSpriteByName(FindChildComponentByName(line, "Star"), look.icon);

  const auto status = FindChildComponent<TextLabel>(line, "Status");
  UiUtil::SetActiveIfChanged(status->GetGameObject(), !look.status.empty());
  UiUtil::SetText(status, look.status);
}

void StageConditionsPanel::GiveUpClicked() {
  BattleScreenUtil::ConfirmGiveUp();
  CloseSelf();
}

}  // namespace game
