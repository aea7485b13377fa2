#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/scene/Routine.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/social/AccountTokenRequests.h"
#include "util/Singletons.h"

namespace mobile {

/// A text the native side sent, with the result it came with (null when it came with none).
class HubTextResult {
 public:
  explicit HubTextResult(std::string payload) : payload(std::move(payload)) {}
  HubTextResult(base::Shared<CodeMessageResult> result, std::string payload)
      : result(std::move(result)), payload(std::move(payload)) {}

  const base::Shared<CodeMessageResult>& Result() const { return result; }
  const std::string& Payload() const { return payload; }

 private:
  base::Shared<CodeMessageResult> result;
  std::string payload;
};

class HubRecordA {
 public:
  std::string a, b, c, d;
};

class HubRecordB {
 public:
  std::string a, b, c, d, e;
  int32_t m = 0;
  int32_t n = 0;
};

/// What `SdkNativeMessageHub::GetText` asks the native side for.
enum class HubTextKind : int32_t { AccountName = 0, AccountId = 1, DeviceName = 2 };

/// The receiver of the native half's social and account answers, and the place that starts those operations.
/// It keeps three configuration texts and publishes what the answers bring through ten static events.
class SdkNativeMessageHub : public util::PluginMonoSingleton<SdkNativeMessageHub> {
 public:
  static constexpr std::string_view kDefaultTextMessage = "text received";
  /// The result an account state other than a sign-in code brings, as "code|message".
  static constexpr std::string_view kNoCodeResult = "-1|the account sent no sign-in code";
  /// The state of an account answer that carries a sign-in code.
  static constexpr int32_t kCodeState = 1;
  static constexpr std::string_view kPairFormat = "{0}{1}{2}";
  static constexpr std::string_view kPairTerminator = ";";
  static constexpr std::string_view kPairsLogPrefix = "Native pairs: ";
  static constexpr std::string_view kStateLogPrefix = "Account state: ";

  static void Describe(base::TypeBuilder<SdkNativeMessageHub>& type);

  static base::Event<const HubTextResult&>& TextResultReceived();
  static base::Event<const std::string&>& MessageAReceived();
  static base::Event<const std::string&>& MessageBReceived();
  static base::Event<const std::string&>& MessageCReceived();
  static base::Event<const HubRecordA&>& RecordAReceived();
  static base::Event<const std::vector<std::string>&>& PartsReceived();
  static base::Event<const HubRecordB&>& RecordBReceived();
  static base::Event<const SocialRequestState&>& RequestStateReceived();
  static base::Event<const SocialResultA&>& ResultAReceived();
  static base::Event<const SocialResultB&>& ResultBReceived();

  /// The text `SendPairs` sends: each key and value with the field separator between, each pair closed by
  /// `kPairTerminator`, and the list end marker last. Throws `ArgumentError` for a key or value that holds
  /// the field separator or the terminator, which would pair the native side's keys with the wrong values.
  static std::string PairText(const base::OrderedMap<std::string, std::string>& pairs);

  void Awake() override;

  void Configure(std::string a, std::string b, std::string c);
  const std::string& KeyA() const { return keyA; }
  const std::string& KeyB() const { return keyB; }
  const std::string& KeyC() const { return keyC; }

  void SendPairs(std::optional<std::string> name, const base::OrderedMap<std::string, std::string>& pairs);
  /// The native dialog with the settings' dialog style.
  void ShowDialog(std::optional<std::string> title, std::optional<std::string> message);
  void ShowMessage(std::optional<std::string> title, std::optional<std::string> message);
  /// Empty: the native query does not exist on this platform.
  std::string GetText(HubTextKind kind) const;
  /// None: the native query does not exist on this platform.
  std::optional<int32_t> QueryState() const;

  /// The account requests, made and not started; their records are raised as `RequestStateReceived`,
  /// `ResultAReceived` and `ResultBReceived`. A: trade sign-in code `a` with client id `b`, secret `c` and
  /// return address `d`; B: renew token `c` with client id `a` and secret `b`; C: a user code for client `v`.
  engine::Routine RequestRoutineA(std::string a, std::string b, std::string c, std::string d);
  engine::Routine RequestRoutineB(std::string a, std::string b, std::string c);
  engine::Routine RequestRoutineC(std::string v);
  /// Starts routine B on the hub with (b, c, a): the first value is the renewal token.
  void StartRequestB(std::string a, std::string b, std::string c);
  void StartRequestC(std::string v);

  static void RequestA1(std::optional<std::string> text);
  static void RequestA2(std::optional<std::string> text);
  static void Command1();
  static void Command2();
  static void Command3();
  static void Command4();
  static void Command5();
  static void Command6();
  static void Command7();
  static void Command8();
  static void Command9();
  static void SendText1(std::optional<std::string> text);
  static void SendText2(std::optional<std::string> text);
  void SendText2Here(std::optional<std::string> text);

  void OnTextResult(std::optional<std::string> message);
  void OnTextResultWithDefault(std::optional<std::string> message);
  void OnMessageA(std::optional<std::string> message);
  void OnMessageB(std::optional<std::string> message);
  void OnMessageC(std::optional<std::string> message);
  void OnRecordA(std::optional<std::string> message);
  void OnParts(std::optional<std::string> message);
  void OnRecordB(std::optional<std::string> message);
  /// "state|code": state 1 trades the code for tokens with the hub's keys (B the client id, C the secret, A
  /// the return address); any other state raises `RequestStateReceived` with `kNoCodeResult`.
  void OnRequestStateText(std::optional<std::string> message);

 private:
  std::string keyA;
  std::string keyB;
  std::string keyC;
};

}  // namespace mobile
