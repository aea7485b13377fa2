/*
 * Picks the class for a panel key and holds back opens that need server data. The interceptor
 * searches one table by key; on a match it records the open with the manager, sends the request
 * and reports the open as taken, and for other keys it reports false.
 */
#include "ui/framework/PanelRequests.h"

#include <utility>

#include "core/UiState.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

/// That of the player who was picked, once; else the player's own.
void RequestStronghold() {
  const std::string picked = std::exchange(GameRoot::Instance().GetUiState().interceptText, {});
  PlayerRequests::Request69(picked.empty() ? PlayerDataCache::Instance()->profile->playerId : picked);
}

struct Prerequisite {
  std::string_view key;
  RequestKind kind;
  void (*send)();
};

// The search stops at the first row with the key, so a second row for the same key would not be
// reached.
constexpr Prerequisite kPrerequisites[] = {
    {PanelKey::Shop, RequestKind::GetShops, PlayerRequests::Request51},
    {PanelKey::ShowcaseShop, RequestKind::GetShops, PlayerRequests::Request51},
    {PanelKey::Activity, RequestKind::GetTimedEvents, PlayerRequests::Request6},
    {PanelKey::Stronghold, RequestKind::GetStronghold, RequestStronghold},
    {PanelKey::StrongholdRecords, RequestKind::GetBattleLog, PlayerRequests::Request127},
};

}  // namespace

const Type& PanelTypeResolver(std::string_view key) {
  const Type& plainPanel = TypeOf<UIPanel>();
  const Type* named = Type::Find(fmt::format("game::{}", key));
  // An abstract class, or one outside the `UIPanel` family, also gives plain `UIPanel`, so the
  // result is a class that can drive a panel.
  return named && !named->isAbstract && plainPanel.IsAssignableFrom(*named) ? *named : plainPanel;
}

bool PanelOpenInterceptor(const PanelOpenRequest& request) {
  if (request.key == PanelKey::Shop) {
    if (const Ref<UIPanel> shop = UIPanelManager::FindOpenPanel(request.key)) {
      request.onOpened(*shop);
      return true;
    }
  }

  for (const Prerequisite& prerequisite : kPrerequisites) {
    if (prerequisite.key != request.key) continue;
    // Park first: the answer comes inside the send.
    UIPanelManager::RecordInterceptedRequest(prerequisite.kind, request);
    prerequisite.send();
    return true;
  }
  return false;
}

}  // namespace game
