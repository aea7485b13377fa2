/*
 * Turns the SDK's text notices into calls of virtual methods, and holds the game's own answers to
 * them. An entry passes its text on, ignores it, or reads it as JSON into a record, and then calls
 * one hook that a subclass overrides. `SdkGameReceiver` keeps the outcome in `SdkManager` as
 * `ready` and `account`, and returns to the title on a restart notice or a switched account.
 */
#include "services/sdk/SdkCallbackReceiver.h"

#include <optional>

#include "base/Describe.h"
#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "services/sdk/SdkManager.h"
#include "util/json/JsonNodeTree.h"

namespace game {
namespace {

/// The node of the text; none for one that is no JSON document.
std::optional<util::JsonNode> ReadNode(const std::string& json) {
  // Two kinds of bad input end alike: a text on which the parser throws `FormatError`, and one for
  // which it gives a null node. Any other exception goes on to the caller.
  try {
    util::JsonNode node = util::JsonNodeTree::Parse(json);
    if (node) return node;
  } catch (const FormatError&) {
  }
  return std::nullopt;
}

std::string Field(const util::JsonNode& node, std::string_view key) { return node->Get(key)->Value(); }

}  // namespace

// Notices find their method by these strings, so a renamed C++ method must keep its string.
void SdkCallbackReceiver::Describe(TypeBuilder<SdkCallbackReceiver>& type) {
  type.Base<Behaviour>()
      .Method("OnSdkNotice", &SdkCallbackReceiver::OnSdkNotice)
      .Method("OnSdkReady", &SdkCallbackReceiver::OnSdkReady)
      .Method("OnSdkRestart", &SdkCallbackReceiver::OnSdkRestart)
      .Method("OnSdkInfo", &SdkCallbackReceiver::OnSdkInfo)
      .Method("OnSdkText", &SdkCallbackReceiver::OnSdkText)
      .Method("OnSdkReadyFailed", &SdkCallbackReceiver::OnSdkReadyFailed)
      .Method("OnSdkLogout", &SdkCallbackReceiver::OnSdkLogout)
      .Method("OnSdkLogin", &SdkCallbackReceiver::OnSdkLogin)
      .Method("OnSdkAccountSwitched", &SdkCallbackReceiver::OnSdkAccountSwitched);
}

// The first three entries accept a text but their hooks take none, so what it says goes no
// further.
void SdkCallbackReceiver::OnSdkNotice(std::string) { OnPlainNotice(); }
void SdkCallbackReceiver::OnSdkReady(std::string) { OnReady(); }
void SdkCallbackReceiver::OnSdkRestart(std::string) { OnRestartRequested(); }
void SdkCallbackReceiver::OnSdkInfo(std::string text) { OnInfoText(text); }
void SdkCallbackReceiver::OnSdkText(std::string text) { OnNoticeText(text); }

// When the text does not read, no hook runs, so in the game's receiver `ready` keeps the value it
// had.
void SdkCallbackReceiver::OnSdkReadyFailed(std::string json) {
  if (const auto node = ReadNode(json)) OnReadyFailed({Field(*node, kMessageKey)});
}

void SdkCallbackReceiver::OnSdkLogout(std::string json) {
  if (const auto node = ReadNode(json)) OnAccountCleared({Field(*node, kMessageKey)});
}

void SdkCallbackReceiver::OnSdkLogin(std::string json) {
  if (const auto node = ReadNode(json)) {
    // Fills `SdkAccountRecord` by position: id, user name, channel, token. All four are texts, so
    // the compiler would not notice a wrong order.
    OnAccountReceived({Field(*node, kAccountIdKey), Field(*node, kUserNameKey), Field(*node, kChannelKey),
                       Field(*node, kTokenKey)});
  }
}

void SdkCallbackReceiver::OnSdkAccountSwitched(std::string json) {
  if (const auto node = ReadNode(json)) {
    OnAccountReplaced({Field(*node, kAccountIdKey), Field(*node, kUserNameKey), Field(*node, kChannelKey),
                       Field(*node, kTokenKey)});
  }
}

std::string SdkCallbackReceiver::AccountValue(const SdkAccountRecord& account) {
  return fmt::format("user {}, channel {}, token {}, id {}", account.userName, account.channel, account.token,
                     account.accountId);
}

void SdkGameReceiver::Describe(TypeBuilder<SdkGameReceiver>& type) { type.Base<SdkCallbackReceiver>(); }

void SdkGameReceiver::OnPlainNotice() { SdkFacadeStub::Instance().ReportReady(); }

// `ready` is set before the event goes out, so a listener that checks it finds true.
void SdkGameReceiver::OnReady() {
  SdkManager::Instance()->ready = true;
  GameRoot::DispatchEvent(EventName::SdkReady);
}

void SdkGameReceiver::OnReadyFailed(const SdkMessageRecord&) { SdkManager::Instance()->ready = false; }

// A login only stores the account; unlike `OnAccountReplaced`, it does not restart the game.
void SdkGameReceiver::OnAccountReceived(const SdkAccountRecord& account) {
  SdkManager::Instance()->account = account;
}

void SdkGameReceiver::OnAccountCleared(const SdkMessageRecord&) { SdkManager::Instance()->account.reset(); }

void SdkGameReceiver::OnRestartRequested() {
  GameRoot::RestartToTitle();
  SdkFacadeStub::Instance().ResetLogin();
}

void SdkGameReceiver::OnAccountReplaced(const SdkAccountRecord& account) {
  GameRoot::RestartToTitle();
  SdkFacadeStub::Instance().ResetLogin();
  // Stored last, so that whatever the restart and `ResetLogin` do to the old account, this method
  // ends with the new one in place.
  SdkManager::Instance()->account = account;
}

}  // namespace game
