#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/Singletons.h"
#include "util/callbacks/ConcurrentEvent.h"

namespace util {

/// The answers the web client's first native library gives, by name.
enum class BridgeResultA { Success = 0, Cancelled = 1, Failed = 2, Timeout = 3, NotSignedIn = 4 };
/// The answers of the second one.
enum class BridgeResultB { Ok = 0, Pending = 1, Refused = 2, NetworkError = 3, Unavailable = 4, Unknown = 5 };

/// Talks to the first of the web client's native libraries: calls go to its class through the native seam,
/// and answers come back by object and method name, as the name of a result. Nothing is sent on the desktop.
class NativeBridgeReceiverA : public MonoSingleton<NativeBridgeReceiverA> {
 public:
  static void Describe(TypeBuilder<NativeBridgeReceiverA>& type);

  /// The object the native side addresses, and the class it listens on.
  static constexpr char kObjectName[] = "NativeBridgeReceiverA";
  static constexpr char kNativeClass[] = "com.lanternwatch.bridge.BridgeA";
  static constexpr char kSendMethod[] = "send";
  static constexpr char kFlagMethod[] = "setFlag";
  /// The code of an answer that names no result.
  static constexpr int kFailureCode = -1;

  /// (code, the answer as it came).
  ConcurrentEvent<int, std::string> ResultWithMessage;
  /// (code, the result's name).
  ConcurrentEvent<int, std::string> ResultWithName;

  static void SendText(std::string text);
  static void SendFlag(bool value);
  void OnAnswerMessage(std::string answer);
  void OnAnswerName(std::string answer);
  /// The code of the result the answer names, in any letter case; none, and the failure code, for another.
  static bool TryParseResult(std::string_view answer, int& code);

 protected:
  void Awake() override;
};

/// Talks to the second native library, which is set going when the receiver wakes.
class NativeBridgeReceiverB : public MonoSingleton<NativeBridgeReceiverB> {
 public:
  static void Describe(TypeBuilder<NativeBridgeReceiverB>& type);

  static constexpr char kObjectName[] = "NativeBridgeReceiverB";
  static constexpr char kNativeClass[] = "com.lanternwatch.bridge.BridgeB";
  static constexpr char kInitialiseMethod[] = "initialise";
  static constexpr int kFailureCode = -9999;

  ConcurrentEvent<int, std::string> ResultWithMessage;
  /// (code, the result's name; empty for a code that names none).
  ConcurrentEvent<int, std::string> ResultWithName;

  static void Initialise();
  /// Six texts and a value, in this order, to the method `NativeBridgeReceiverA::SendText` uses.
  static void SendRecord(std::string a, std::string b, std::string c, std::string d, std::string e,
                         std::string f, Value extra);
  void OnAnswerMessage(std::string answer);
  void OnAnswerName(std::string answer);
  /// As A's, and a failure is logged.
  static bool TryParseResult(std::string_view answer, int& code);

 protected:
  void Awake() override;
};

}  // namespace util
