/*
 * Turns a numeric client event into a log line, a message box or a call to the platform service.
 * Three codes about the sign-in have their own branches, and a small table maps others to plain
 * texts.
 */
#include "core/root/GameRoot.h"
#include "model/LoginManager.h"
#include "model/PlatformService.h"

namespace game {
namespace {

constexpr uint8_t kLastClientEvent = 20;

constexpr uint8_t kSignedInElsewhere = 7;
constexpr uint8_t kSessionExpired = 15;
constexpr uint8_t kSignedOut = 18;
constexpr int kSignedInElsewhereText = 80310017;
constexpr int kSessionExpiredText = 80310022;

/// The events that only show a message.
constexpr std::pair<uint8_t, int> kPlainMessages[] = {
    {9, 80150013}, {10, 80300002}, {11, 80150043}, {12, 80380051}, {13, 80380052}, {16, 80150062},
};

}  // namespace

void GameRoot::OnClientEvent(uint8_t code) {
  if (code > kLastClientEvent) {
    ShowMessageTexts(fmt::format("Unknown event {}", code));
  } else if (code == kSignedInElsewhere) {
    Log::Info("The account has signed in elsewhere");
    // The platform call waits until the player confirms; the signed-out branch below makes the
    // same call at once, without a message.
    ShowMessage(kSignedInElsewhereText, kDefaultLabel, [] { PlatformService::Unsupported(true); });
  } else if (code == kSessionExpired) {
    Log::Info("The sign-in has expired");
    ShowMessage(kSessionExpiredText, kDefaultLabel, [] { PlatformService::Unsupported(false); });
  } else if (code == kSignedOut) {
    LoginManager::Instance()->current.number = 0;
    PlatformService::Unsupported(true);
  } else {
    // A code within range but not in the table, such as 8, matches no entry and is ignored
    // silently, while 21 is reported as unknown above.
    for (const auto& [event, textId] : kPlainMessages) {
      if (event == code) ShowMessage(textId);
    }
  }
}

}  // namespace game
