/*
 * Shows the current battle's stage, wave, turn limit, win and lose conditions and rewards, and
 * lets the player give up. Initialise binds the buttons and calls Redraw, which reads the stage
 * and the wave from the running battle, so both must exist by then. Conditions are stored as short
 * coded strings; WinText and LoseText share one parser and differ only in their table of text ids.
 * The panel closes itself when the battle ends.
 */
#include "ui/screens/battle/BattleInfoPanel.h"

#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/controller/BattleController.h"
#include "core/AssetPath.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollRect.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "views/BattleInfoPanelPrefabView.h"

namespace game {
namespace {

/// The kinds of a wave's condition that have a wording of their own.
enum ConditionKind { Leaders = 1, NamedUnits = 3, Number = 4 };

// Text ids, one for each wording. `general` also serves for an empty condition and for kinds
// without a wording of their own.
struct ConditionTexts {
  int general;
  int leaders;
  int namedUnits;
  int number;
};
constexpr ConditionTexts kWinTexts{80140001, 80140061, 80140002, 80140063};
constexpr ConditionTexts kLoseTexts{80140035, 80140062, 80140036, 80140064};

constexpr int kRewardsWithoutScrolling = 5;
constexpr Vector2 kCentredGridSize{0, 120};

// Turns a list of character ids into their names, joined by commas. Each id must have a row, as
// the name is read without a test.
std::string NamesOf(std::string_view characterIds) {
  return Join(", ", Select(TextListParser::ParseIntList(characterIds, ListText::PairSeparator),
                           [](int id) { return ConfigTables::GetRow<CharacterRow>(id)->GetNameText(); }));
}

// A condition is a kind, optionally followed by the separator and an argument. Kind 4 with the
// argument 10 gives the `number` wording with 10 filled in; kind 3 takes a list of ids instead.
std::string ConditionText(std::string_view condition, const ConditionTexts& texts) {
  if (condition.empty()) return GameRoot::GetText(texts.general);
  const std::vector<std::string> parts = Split(condition, ListText::ItemSeparator);
  const std::string argument = parts.size() > 1 ? parts[1] : "";
  // A kind that is not a number becomes 0, which matches no case and so gets the general wording.
  switch (TryParseInt(parts[0]).value_or(0)) {
    case Leaders: return GameRoot::GetText(texts.leaders);
    case NamedUnits: return GameRoot::GetText(texts.namedUnits, {NamesOf(argument)});
    case Number: return GameRoot::GetText(texts.number, {argument});
    default: return GameRoot::GetText(texts.general);
  }
}

}  // namespace

void BattleInfoPanel::Describe(TypeBuilder<BattleInfoPanel>& type) { type.Base<UIPanelBase>(); }

std::string BattleInfoPanel::WinText(std::string_view condition) {
  return ConditionText(condition, kWinTexts);
}
std::string BattleInfoPanel::LoseText(std::string_view condition) {
  return ConditionText(condition, kLoseTexts);
}

// The cells that ShowRewards puts into the grid.
std::vector<std::string> BattleInfoPanel::PreloadAssetPaths() { return {AssetPath::ItemCellPrefab}; }

void BattleInfoPanel::OnInitPanel() {
  AddEventListener(EventName::BattleEnded, {this, &BattleInfoPanel::CloseSelf});
}

void BattleInfoPanel::Initialise() {
  BindClick(View().BattleInfoGiveUpButton(), &BattleInfoPanel::GiveUpClicked);
  BindClick(View().BattleInfoCloseButton(), &BattleInfoPanel::OnCloseClicked);
  BindClick(View().BattleInfoCloseArea(), &BattleInfoPanel::OnCloseClicked, /*scaleOnPress=*/false);
  Redraw();
}

// Needs a battle with a stage and a wave, since neither is tested for null.
void BattleInfoPanel::Redraw() {
  BattleInfoPanelPrefabView& nodes = View();
  const Shared<StageConfigRow> stage = Battle().GetStageConfig();
  const Shared<WaveRow> wave = Battle().wave;
  UiUtil::SetText(nodes.BattleInfoTitleText()->GetText(), stage->stageLabel + " " + stage->GetNameText());
  UiUtil::SetText(nodes.BattleInfoGoalText()->GetText(),
                  BattleScreenUtil::WaveText(GetUiState().roundCounter));
  UiUtil::SetText(nodes.BattleInfoTurnLimitText()->GetText(), ToText(wave->turnLimit));
  UiUtil::SetText(nodes.BattleInfoWinText()->GetText(), WinText(wave->winCondition));
  UiUtil::SetText(nodes.BattleInfoLoseText()->GetText(), LoseText(wave->loseCondition));
  ShowRewards(*stage);
}

void BattleInfoPanel::ShowRewards(const StageConfigRow& stage) {
  // The first rewards come before the regular drops. If either list is empty, the separator leaves
  // an empty piece, which the split drops.
  const std::vector<std::string> ids = TextListParser::SplitNonEmpty(
      Trim(stage.firstRewards) + ListText::ItemSeparator + Trim(stage.dropList));
  // A battle that pays nothing of its own, as one of a watch, has no heading over an empty row.
  View().BattleInfoRewardHeader()->SetActive(!ids.empty());
  if (ids.empty()) return;

  const Ref<ViewNode> grid = View().BattleInfoRewardGrid();
  // Five rewards stand centred and still; a sixth makes the row scroll and start from the left.
  const bool scrolls = Count(ids) > kRewardsWithoutScrolling;
  View().BattleInfoRewardScroll()->GetScrollRect()->horizontal = scrolls;
  grid->GetComponent<LayoutGroup>()->SetChildAlignment(scrolls ? TextAnchor::MiddleLeft
                                                               : TextAnchor::MiddleCenter);
  if (!scrolls) {
    // The fitter has to let go of the width first, or it would go on setting the width that the
    // next line fixes.
    grid->GetComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    grid->GetRectTransform()->SetSizeDelta(kCentredGridSize);
  }
  for (int index = 0; index < Count(ids); ++index) {
    GetItemCell(grid->GetGameObject(), ParseInt(ids[index]), /*count=*/1, /*clickable=*/true,
                /*selectMode=*/false, /*record=*/{}, /*checked=*/false, index);
  }
}

// Closes at once after the call, without looking at any answer to the confirmation.
void BattleInfoPanel::GiveUpClicked() {
  BattleScreenUtil::ConfirmGiveUp();
  CloseSelf();
}

}  // namespace game
