/*
 * Opens a mail to support, already addressed and filled in with the player, device, system and app
 * version, above questions for the player to answer.
 */
#include "base/Text.h"
#include "core/root/GameRoot.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/ui/UiUtil.h"
#include "engine/application/Application.h"
#include "model/PlayerDataCache.h"

namespace game::UiUtil {
namespace {

constexpr std::string_view kSubject = "Lanternwatch support";
constexpr std::string_view kBody =
    "Player: {0} ({1})\nDevice: {2}\nSystem: {3}\nVersion: {4}\n\n\n"
    "Please tell us:\n- what you were doing\n- what you expected\n- what happened instead\n- when it "
    "happened\n\n\n"
    "Thank you!\n";

}  // namespace

void OpenSupportMail() {
  const PlayerProfile& player = *PlayerDataCache::Instance()->profile;
  const std::string body = Format(kBody, player.displayName, player.playerId, SystemInfo::DeviceModel(),
                                  SystemInfo::OperatingSystem(), Application::GetVersion());
  // Subject and body are escaped because spaces, line breaks or an ampersand in the player's name
  // would otherwise break up the mailto query.
  Application::OpenURL(Format("mailto:{0}?subject={1}&body={2}", GameSettingsAsset::Instance().supportAddress,
                              EscapeUrl(kSubject), EscapeUrl(body)));
}

}  // namespace game::UiUtil
