/*
 * Draws itself on start and again on each ProfileChanged event, which the profile panel sends
 * after a rename or a change of avatar.
 */
#include "ui/screens/gear/PlayerBadge.h"

#include "core/ui/UiUtil.h"
#include "data/rows/ItemRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/gear/GearIds.h"
#include "views/PlayerBadgePrefabView.h"

namespace game {

void PlayerBadge::Describe(TypeBuilder<PlayerBadge>& type) { type.Base<GameBehaviour>(); }

void PlayerBadge::Start() {
  AddEventListener(EventName::ProfileChanged, {this, &PlayerBadge::Redraw});
  BindClick(GetGameObject(), [] { UIPanelManager::OpenPanel(PanelKey::PlayerProfile); });
  Redraw();
}

void PlayerBadge::Redraw() {
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  // Without a profile the badge stays as it is until the next ProfileChanged event.
  if (!player.profile) return;
  // When no avatar row is found the picture already shown remains, and the name and level are
  // still drawn.
  if (const auto avatar = player.GetSelectedRow33()) {
    UiUtil::LoadSpriteInto(View().Avatar()->GetImage(), avatar->portraitSprite);
  }
  UiUtil::SetText(View().PlayerName()->GetText(), player.profile->displayName);
  UiUtil::SetTextById(View().PlayerLevel()->GetText(), GearText::PlayerLevel,
                      {std::to_string(player.profile->level)});
}

}  // namespace game
