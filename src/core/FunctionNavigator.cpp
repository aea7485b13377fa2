/*
 * Opens the panel that a link leads to, once the player's progress allows it. A link is either a
 * bare number, standing for a tab, a stage or a chapter, or a text made of panel key, mode,
 * argument and gate. A chapter that is not yet pending is requested first, and the opening is then
 * left to the answer listener, so `EnsureSetUp` has to run before such a link is followed. The
 * chosen tab, chapter and return panel are written to `UiState` before the panel opens.
 */
#include "core/FunctionNavigator.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ListText.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/StageRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

constexpr int kStageLockedText = 80130038;
constexpr int kChapterLockedText = 80007004;

constexpr int kLastTabLink = 100;
constexpr int kLevelCondition = 1;
constexpr int kOwnedUnitCondition = 2;
constexpr int kNeverCondition = -1;
constexpr int kCloseCallerMode = 1;
constexpr int kCloseAllMode = 2;

PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }

void OpenAlone(std::string_view panelKey, Callback<UIPanel&> onOpened = {}) {
  UIPanelManager::OpenPanel(panelKey, std::move(onOpened), nullptr, /*closeAll=*/true);
}

Callback<UIPanel&> WithArgument(std::string argument) {
  // Without an argument there is no callback, so `ApplyArgument` is not called with an empty text.
  if (argument.empty()) return nullptr;
  return ValuesOnly([argument](UIPanel& panel) { panel.ApplyArgument(argument); });
}

/// Only a screen is a place to come back to: a popup belongs to the screen under it.
bool IsScreen(const Ref<UIPanel>& panel) { return panel && panel->Layer() == UiLayer::Screen; }

/// An entry of `unlockConditions`. Throws when it does not begin with two numbers.
bool IsMet(const std::string& condition) {
  const auto parts = Split(condition, ListText::PairSeparator);
  const int value = ParseInt(At(parts, 1));
  // `1*20` is met from level 20 on; `2*` and a unit id needs that unit to be owned.
  switch (ParseInt(parts[0])) {
    case kLevelCondition: return Player().profile->level >= value;
    case kOwnedUnitCondition: {
      const Shared<UnitTemplate> unit = GameBehaviour::GetPlayerRecord(value);
      return unit && unit->IsOwned();
    }
    // A condition of an unknown kind counts as met and does not lock the chapter.
    default: return true;
  }
}

bool IsChapterCleared(int chapterId) {
  // Goes through the whole stage table. A chapter that no stage belongs to counts as cleared.
  return std::ranges::all_of(ConfigTables::GetTable<StageConfigRow>(), [chapterId](const auto& stage) {
    return stage->groupId != chapterId || Player().IsStateOne(stage->id);
  });
}

/// Nothing when a link's condition holds; else the arguments of the text that says why not.
std::optional<TextArgs> FindRefusal(int condition) {
  // Has to precede the level test, which -1 would pass as a very low level. The empty arguments
  // still mean a refusal.
  if (condition == kNeverCondition) return TextArgs();
  if (condition < GameRoot::kFirstStageRequirement) {
    return Player().profile->level < condition ? std::optional(TextArgs{condition}) : std::nullopt;
  }
  if (Player().IsStateOne(condition)) return std::nullopt;
  const auto stage = ConfigTables::GetRow<StageConfigRow>(condition);
  // A stage without a row is still refused; the two empty texts keep both places of the message
  // filled.
  return stage ? TextArgs{stage->stageLabel, stage->GetNameText()} : TextArgs{"", ""};
}

/// Tests `condition*text id`, and tells the player when it fails.
bool PassesGate(std::string_view gate) {
  // A gate without a first number passes. With `15*7` and a player at level 12, text 7 is shown
  // with 15 as its argument; if the text id is missing or 0, the refusal is silent.
  const auto numbers = TextListParser::ParseIndexedInts(gate, ListText::PairSeparator);
  const std::optional<TextArgs> refusal = numbers.ContainsKey(0) ? FindRefusal(numbers.Get(0)) : std::nullopt;
  if (refusal && numbers.GetOr(1) > 0) GameRoot::ShowMessage(numbers.Get(1), *refusal);
  return !refusal;
}

}  // namespace

void FunctionNavigator::EnsureSetUp() {
  AddResponseListener(RequestKind::GetChapterStages, {this, &FunctionNavigator::OnEntryRequestAnswer});
}

bool FunctionNavigator::IsFunctionUnlocked(int chapterId) {
  const auto chapter = ConfigTables::GetRow<StageGroupRow>(chapterId);
  // Tested before the kind, so even an `AlwaysOpen` chapter stays locked when its channel list
  // excludes it.
  if (!chapter || !GameRoot::IsInListSetting(chapter->channelList)) return false;
  if (chapter->groupKind == StageGroupKind::AlwaysOpen) return true;

  // All three rules must hold. An empty condition list is met, and a required id of 0 or less
  // switches its rule off.
  return std::ranges::all_of(TextListParser::SplitNonEmpty(chapter->unlockConditions), IsMet) &&
         (chapter->requiredGroupId <= 0 || IsChapterCleared(chapter->requiredGroupId)) &&
         (chapter->requiredStageId <= 0 || Player().IsStateOne(chapter->requiredStageId));
}

void FunctionNavigator::FollowLink(std::string_view link, Callback<> onBefore, Ref<UIPanel> caller) {
  if (link.empty()) return;
  if (const std::optional<int> id = TryParseInt(link))
    return FollowLinkById(*id, std::move(onBefore), caller);

  std::vector<std::string> parts = Split(link, ListText::ItemSeparator);
  // Pads a short link with empty parts, so that the reads up to `parts[3]` stay in range.
  parts.resize(4);
  const std::string& panelKey = parts[0];
  const int mode = TryParseInt(parts[1]).value_or(0);
  if (!PassesGate(parts[3])) return;

  // Comes after the gate, so a refused link leaves the stored return panel as it was.
  if (IsScreen(caller)) GetUiState().SetReturnPanelKey(caller->Name(), panelKey);
  const bool closesCaller = mode == kCloseCallerMode || mode == kCloseAllMode;
  UIPanelManager::OpenPanel(panelKey, WithArgument(parts[2]), closesCaller ? caller : nullptr,
                            mode == kCloseAllMode);
}

void FunctionNavigator::FollowLinkById(int id, Callback<> onBefore, Ref<UIPanel> caller) {
  if (id <= 0) return;
  if (id <= kLastTabLink) {
    // A tab link chooses no chapter, so the one left by an earlier link is cleared.
    GetUiState().currentEntryId = 0;
    // Links count tabs from 1 and the list counts from 0: link 3 opens tab 2.
    OpenFunctionList(id - 1);
  } else if (const auto stage = ConfigTables::FindRow<StageConfigRow>(id)) {
    if (!HasEntry(id)) return ShowMessage(kStageLockedText);
    // Set before `onBefore`, which may close the caller.
    if (IsScreen(caller)) GetUiState().returnPanelKey = caller->Name();
    onBefore();
    OpenTaskDetail(*stage);
  } else if (ConfigTables::FindRow<StageGroupRow>(id)) {
    if (!Player().features.ContainsKey(id)) return ShowMessage(kChapterLockedText);
    OpenEntryOrRequest(id, std::move(onBefore));
  } else if (ConfigTables::Store().TryGetRow(id)) {
    Log::Error("A link leads to row {}, which is neither a stage nor a chapter", id);
  }
}

void FunctionNavigator::OpenEntryOrRequest(int chapterId, Callback<> onBefore) {
  // The answer listener adds the chapter to this list, so following the link again opens it
  // without another request.
  if (Contains(Player().pendingFeatureIds, chapterId)) {
    OpenEntry(chapterId, std::move(onBefore));
  } else {
    PlayerRequests::Request19(chapterId);
  }
}

void FunctionNavigator::OnEntryRequestAnswer(const ResponseEnvelope& answer) {
  Player().pendingFeatureIds.push_back(answer.message.arg1);
  OpenEntry(answer.message.arg1);
}

void FunctionNavigator::OpenEntry(int chapterId, Callback<> onBefore) {
  GetUiState().currentEntryId = chapterId;
  onBefore();

  if (Player().IsFeatureIntroPending(chapterId))
    UIPanelManager::OpenPanel(PanelKey::FeatureUnlock, WithArgument(std::to_string(chapterId)));
  if (Player().features.ContainsKey(chapterId)) {
    OpenAlone(PanelKey::CollectionGroup);
  } else {
    const int tab = ConfigTables::GetRow<StageGroupRow>(chapterId)->category;
    // A chapter that is not in `features` leads to the list instead, on the tab of its category.
    OpenAlone(PanelKey::CollectionList, WithArgument(std::to_string(tab)));
  }
}

void FunctionNavigator::OpenFunctionList(int tab) {
  // The tab is stored even when the player has no features and no panel opens.
  GetUiState().functionListTab = tab;
  if (!Player().features.empty()) OpenAlone(PanelKey::CollectionList);
}

// Unlike `OpenFunctionList`, this keeps the stored tab and opens the list even when `features` is
// empty.
void FunctionNavigator::OpenFunctionListAfter(const Callback<>& onBefore) {
  onBefore();
  OpenAlone(PanelKey::CollectionList);
}

}  // namespace game
