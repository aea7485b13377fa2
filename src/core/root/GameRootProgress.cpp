/*
 * Decides whether features are unlocked, opens guide steps and records their completion, and
 * builds preference keys for each player. IsFeatureOpen combines configuration, overrides in
 * uiState and the player's progress. OpenNotice either shows a step in the guide panel or, for a
 * step without panel name and text, acts on it directly and may pass it to MarkNoticeRead.
 * Completion is tracked in counters31, in the preferences and through requests.
 */
#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/EventName.h"
#include "core/FunctionNavigator.h"
#include "core/ListText.h"
#include "core/PanelKey.h"
#include "core/PrefKey.h"
#include "core/UiState.h"
#include "core/root/GameRoot.h"
#include "data/ConfigTables.h"
#include "data/rows/StoryRows.h"
#include "data/rows/SystemRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

constexpr int kOpenRequirement = 0;
constexpr int kLockedRequirement = -1;
constexpr int kUnlockRuleParts = 3;

/// Adds a group to the list in the preferences, and gives the whole list.
std::vector<int> StoreCompletedGuide(const std::string& playerId, int groupId) {
  // The key starts with the player's id, so accounts sharing a device keep separate lists.
  const std::string key = playerId + PrefKey::ReadNoticesSuffix;
  std::string list = PlayerPrefs::GetString(key);
  if (!list.empty()) list += ListText::NoticeSeparator;
  list += std::to_string(groupId);
  PlayerPrefs::SetString(key, list);
  return Select(Split(list, ListText::ItemSeparator), ParseInt);
}

}  // namespace

bool GameRoot::IsFeatureOpen(int constantId) {
  const Shared<ConstantRow> rule = ConfigTables::GetRow<ConstantRow>(constantId);
  // The channel is checked first, so an override cannot open a feature outside its channels.
  if (!IsInListSetting(rule->channelList)) return false;

  const std::vector<int> parts = Select(Split(rule->value, ListText::ItemSeparator), ParseInt);
  if (Count(parts) < kUnlockRuleParts)
    throw RangeError(fmt::format("The unlock rule {} is too short", constantId));

  // An override replaces only the first part of the rule; the configured rule must still have
  // three parts.
  const int requirement = Instance().uiState->featureOverrides.GetOr(constantId, parts[0]);
  if (requirement == kOpenRequirement) return true;
  if (requirement == kLockedRequirement) return false;
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  // Below the threshold the requirement is a player level, so 12 opens at level 12 and above; from
  // the threshold on it is an id whose state must be one. The level test needs a loaded profile.
  return requirement < kFirstStageRequirement ? player.profile->level >= requirement
                                              : player.IsStateOne(requirement);
}

void GameRoot::OpenNotice(const Shared<GuideRow>& step) {
  if (step->panelName.empty() && step->text.empty()) {
    if (!step->panelText.empty()) Instance().GetFunctionNavigator().FollowLink(step->panelText);
    if (step->recordCompletion == 1) MarkNoticeRead(*step);
  } else if (UIPanelManager::FindOpenPanel(PanelKey::Guide)) {
    DispatchEvent(EventName::OpenNoticeEntry, {step});
  } else {
    // The id is stored before the panel opens, so that it can be picked up on opening. A panel
    // that is already open is told by event instead.
    Instance().uiState->SetPendingId(step->id);
    UIPanelManager::OpenPanel(PanelKey::Guide);
  }
}

void GameRoot::MarkNoticeRead(const GuideRow& step) {
  PlayerDataCache& player = *PlayerDataCache::Instance();
  // Several steps can share a flagId, and the first one recorded ends the matter for the rest.
  const auto isUnrecorded = [&](int groupId) { return !player.counters31.ContainsKey(groupId); };
  if (!isUnrecorded(step.flagId)) return;

  if (player.profile) {
    // The whole list, so that a group whose request was lost is sent again.
    PlayerRequests::Request78(
        Where(StoreCompletedGuide(player.profile->playerId, step.flagId), isUnrecorded));
  } else {
    StartWebRequestWithDevice(kReportStarted, step.flagId);
  }
  // Set only after the request is built: the filter above drops recorded groups, so setting this
  // earlier would leave the current group out of its own request.
  player.counters31.Set(step.flagId, 1);
}

std::string GameRoot::GetPlayerKey(std::string_view key) {
  const auto& profile = PlayerDataCache::Instance()->profile;
  // Without a profile a fallback prefix is used, so the same key can name different preferences
  // before and after the profile is loaded.
  return (profile ? profile->playerId + PrefKey::PlayerKeySeparator : PrefKey::PlayerKeyFallbackPrefix)
      .append(key);
}

std::string GameRoot::GetPlayerKeyOfId(int id) { return GetPlayerKey(std::to_string(id)); }

void GameRoot::DeletePlayerKey(std::string_view key) { PlayerPrefs::DeleteKey(GetPlayerKey(key)); }

}  // namespace game
