#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

enum class SdkStateKind : int32_t { Account = 0, Network = 1, Storage = 2, Notifications = 3 };
enum class SdkStateValue : int32_t { Unknown = 0, Off = 1, On = 2, Limited = 3 };

/// The member name of a kind or value, or its number when it has none.
std::string StateKindName(SdkStateKind kind);
std::string StateValueName(SdkStateValue value);

/// A state the native side reported: what was asked, and its state.
class SdkStatePair {
 public:
  SdkStatePair(SdkStateKind kind, SdkStateValue state) : queryKind(kind), queryState(state) {}

  SdkStateKind QueryKind() const { return queryKind; }
  SdkStateValue QueryState() const { return queryState; }

 private:
  SdkStateKind queryKind;
  SdkStateValue queryState;
};

/// Asks the native side for a state and hears it back as the names (or numbers) of a kind and a value.
class SdkStateQuery : public util::PluginMonoSingleton<SdkStateQuery> {
 public:
  static constexpr std::string_view kLogPrefix = "Native state answer: ";

  static void Describe(base::TypeBuilder<SdkStateQuery>& type);

  static base::Event<const SdkStatePair&>& StateReceived();

  void Awake() override;
  void Request(int32_t value);
  /// `Request` with the settings' state query value.
  void RequestDefault();
  void OnStateText(std::optional<std::string> message);
};

/// A detail the native side reports; the receiver keeps one and refills it with every message.
class SdkDetailRecord {
 public:
  std::string a, b, c, d, e;
  int64_t number = 0;
};

class SdkDetailReceiver : public util::PluginMonoSingleton<SdkDetailReceiver> {
 public:
  static void Describe(base::TypeBuilder<SdkDetailReceiver>& type);

  /// Raised with the receiver's own record, which the next message overwrites.
  static base::Event<const SdkDetailRecord&>& DetailReceived();

  const SdkDetailRecord& Detail() const { return detail; }
  void RequestDetail();
  /// Five fields; the fourth is also read as a number. A malformed message leaves the record as it was.
  void OnDetailText(std::optional<std::string> message);

 private:
  SdkDetailRecord detail;
};

/// Passes the pair of numbers the native side sends to its handler.
class SdkPairReceiver : public util::PluginMonoSingleton<SdkPairReceiver> {
 public:
  static constexpr std::string_view kAwakeLine = "Pair receiver ready";

  static void Describe(base::TypeBuilder<SdkPairReceiver>& type);

  void Awake() override;
  /// Nothing to prepare on this platform.
  void Prepare();
  void OnPairText(std::optional<std::string> message);

  base::Event<const SdkIntPair&> PairReceived;
};

}  // namespace mobile
