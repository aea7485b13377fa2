/*
 * Sends a report as one GET request, with the client, player and device beside the caller's
 * object, kind and note. A single array of values feeds both the query and the digest that closes
 * it.
 */
#include "base/Crypto.h"
#include "base/Text.h"
#include "core/root/GameRoot.h"
#include "core/settings/GameSettingsAsset.h"
#include "engine/web/WebRequest.h"
#include "model/PlayerDataCache.h"

namespace game {

void GameRoot::StartWebRequestWithDevice(int reportKind, int objectId, std::string_view note) {
  const GameSettingsAsset& settings = GameSettingsAsset::Instance();
  // An empty address in the settings turns reports off.
  if (settings.reportAddress.empty()) return;

  const auto& profile = PlayerDataCache::Instance()->profile;
  const std::pair<std::string_view, std::string> values[] = {
      {"client", GetClientId()},
      {"player", profile ? profile->playerId : ""},
      {"object", std::to_string(objectId)},
      {"kind", std::to_string(reportKind)},
      {"device", GetDeviceModel()},
      {"note", std::string(note)},
  };

  std::string address = settings.reportAddress + "?";
  TextArgs signedValues;
  for (const auto& [name, value] : values) {
    // The address takes the escaped value but the digest the plain one, in array order, so
    // reordering the array changes what the digest template is filled with.
    address += fmt::format("{}={}&", name, EscapeUrl(value));
    signedValues.emplace_back(value);
  }
  address += "sign=" + ComputeHashHex(Md5, FormatList(settings.reportDigestTemplate, signedValues));
  WebRequest::Get(address)->Send();
}

std::string GameRoot::ComputeHashHex(std::string (*hash)(std::string_view), std::string_view text) {
  return ToHex(hash(text));
}

std::string GameRoot::GetReportConstant() { return "lanternwatch"; }

}  // namespace game
