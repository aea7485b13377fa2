#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"
#include "services/sdk/SdkFacade.h"

namespace game {

/// Where the platform SDK's notices arrive, each as one text to a method of this name. Records come as JSON
/// text; one that does not read is dropped. A subclass says what each notice does.
class SdkCallbackReceiver : public Behaviour {
 public:
  static void Describe(TypeBuilder<SdkCallbackReceiver>& type);

  // The SDK's keys of its records.
  static constexpr char kMessageKey[] = "msg";
  static constexpr char kAccountIdKey[] = "uid";
  static constexpr char kUserNameKey[] = "userName";
  static constexpr char kChannelKey[] = "channel";
  static constexpr std::string_view kTokenKey = kSdkTokenKey;

  // The entries, by the SDK's names.
  void OnSdkNotice(std::string text);
  void OnSdkReady(std::string text);
  void OnSdkRestart(std::string text);
  void OnSdkInfo(std::string text);
  void OnSdkText(std::string text);
  void OnSdkReadyFailed(std::string json);
  void OnSdkLogout(std::string json);
  void OnSdkLogin(std::string json);
  void OnSdkAccountSwitched(std::string json);

  // The labels of the log lines of each notice.
  static constexpr char kPlainLabel[] = "notice";
  static constexpr char kReadyLabel[] = "ready";
  static constexpr char kReadyFailedLabel[] = "ready failed";
  static constexpr char kAccountLabel[] = "account";
  static constexpr char kClearedLabel[] = "signed out";
  static constexpr char kRestartLabel[] = "restart";
  static constexpr char kInfoLabel[] = "info";
  static constexpr char kNoticeLabel[] = "text";

 protected:
  virtual void OnPlainNotice() {}
  virtual void OnReady() {}
  virtual void OnReadyFailed(const SdkMessageRecord&) {}
  virtual void OnAccountReceived(const SdkAccountRecord&) {}
  virtual void OnAccountCleared(const SdkMessageRecord&) {}
  virtual void OnRestartRequested() {}
  virtual void OnAccountReplaced(const SdkAccountRecord&) {}
  virtual void OnInfoText(const std::string&) {}
  virtual void OnNoticeText(const std::string&) {}

  /// The fields of an account as its log line shows them.
  static std::string AccountValue(const SdkAccountRecord& account);
};

/// The game's receiver: it keeps what the SDK says in `SdkManager`, and starts over at the title when the
/// account changes under the player.
class SdkGameReceiver : public SdkCallbackReceiver {
 public:
  static void Describe(TypeBuilder<SdkGameReceiver>& type);

 protected:
  void OnPlainNotice() override;
  void OnReady() override;
  void OnReadyFailed(const SdkMessageRecord& message) override;
  void OnAccountReceived(const SdkAccountRecord& account) override;
  void OnAccountCleared(const SdkMessageRecord& message) override;
  void OnRestartRequested() override;
  void OnAccountReplaced(const SdkAccountRecord& account) override;
};

}  // namespace game
