#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "util/Singletons.h"

namespace mobile {

class ServiceRecordB4;

/// The result codes of a record message; the receiver passes the number on as it came.
enum class RecordResultCode : int32_t { None = 0, Accepted, Declined, Pending, Expired, Blocked, Failed };

/// Which of the two entry and list messages a record arrived by.
enum class EntryKind : int32_t { Second = 0, First = 1, Other = 2 };

/// A text, a player and two numbers: "ignored|text|player id|number|number".
class ServiceEntryA : public base::SharedObject {
 public:
  /// Throws `RangeError` for fewer than five fields and `FormatError` for a number that does not read.
  static base::Shared<ServiceEntryA> Parse(std::string_view message);

  std::string text;
  /// Null for a player the service has not described.
  base::Shared<ServiceRecordB4> record;
  int32_t numberA = 0;
  int32_t numberB = 0;
};

/// Receives the phone's messages about the service's players: a player with a code, an entry, a list.
/// A message that does not read gives one warning and no event.
class ServiceWrapperA2 : public util::PluginMonoSingleton<ServiceWrapperA2> {
 public:
  static constexpr std::string_view kListSeparator = ",";

  static void Describe(base::TypeBuilder<ServiceWrapperA2>& type);

  static base::Event<const base::Shared<ServiceRecordB4>&, RecordResultCode>& RecordCodeReceived();
  static base::Event<EntryKind, const base::Shared<ServiceEntryA>&>& EntryReceived();
  static base::Event<EntryKind, const std::vector<std::string>&,
                     const std::vector<base::Shared<ServiceRecordB4>>&>&
  RecordListReceived();

  void Awake() override;
  /// "ignored|player id|code".
  void OnRecordCode(std::optional<std::string> message);
  void OnEntryFirst(std::optional<std::string> message);
  void OnEntrySecond(std::optional<std::string> message);
  /// Player ids between commas, which the list end may close.
  void OnRecordListFirst(std::optional<std::string> message);
  void OnRecordListSecond(std::optional<std::string> message);

 private:
  void ReceiveEntry(std::string_view where, const std::optional<std::string>& message, EntryKind kind);
  void ReceiveList(std::string_view where, const std::optional<std::string>& message);
};

}  // namespace mobile
