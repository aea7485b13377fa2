#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "mobile/services/wrappers/ResultRecords.h"
#include "util/Singletons.h"

namespace mobile {

/// Receives the phone's saved-data replies: items ("name|textA|textB|date", further fields ignored), lists of
/// items (joined by the record separator, closed by the end marker or not), and outcomes and payloads of one
/// named item ("name^^error text" or "name^^Base64"). Every item seen stays in the table under its name; a
/// later item of the same name replaces it there. A reply that does not read, or that names an item the table
/// does not hold, is one warning, raises nothing and changes nothing.
class ServiceWrapperB5 : public util::PluginMonoSingleton<ServiceWrapperB5> {
 public:
  using Table = std::map<std::string, base::Shared<ServiceRecordB6>, std::less<>>;

  static void Describe(base::TypeBuilder<ServiceWrapperB5>& type);

  static base::Event<const base::Shared<SavedNameResult>&>& NameResultEvent();
  static base::Event<const base::Shared<SavedRecordResult>&>& RecordResultEvent();
  static base::Event<const base::Shared<SavedListResultA>&>& ListResultEventA();
  static base::Event<const base::Shared<SavedListResultB>&>& ListResultEventB();
  /// Every item seen, by name.
  static const Table& Records();

  /// Reads one item text and stores the record in the table. Throws `RangeError` for fewer than four
  /// fields and `FormatError` for a date that does not read, storing nothing then.
  static base::Shared<ServiceRecordB6> ParseRecord(std::string_view text);
  /// Reads a list text; the records are stored only once the whole list has read. Throws as `ParseRecord`.
  static std::vector<base::Shared<ServiceRecordB6>> ParseList(std::string_view text);

  void Awake() override;

  void OnNameReply(std::optional<std::string> text);
  void OnNameFailed(std::optional<std::string> text);
  void OnRecordReply(std::optional<std::string> text);
  void OnRecordFailed(std::optional<std::string> text);
  void OnListReplyA(std::optional<std::string> text);
  void OnListReplyB(std::optional<std::string> text);
  void OnListFailedA(std::optional<std::string> text);
  void OnListFailedB(std::optional<std::string> text);
  void OnDataReply(std::optional<std::string> text);
  void OnDataFailed(std::optional<std::string> text);

  /// Requests whose answers arrive above; the phone's part is absent here.
  void ListRecordsA();
  void ListRecordsB();
  void DescribeRecord(std::string_view name);
  void LoadRecord(std::string_view name);
  void DeleteRecord(std::string_view name);
};

}  // namespace mobile
