#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

/// A value of the phone's key-value store, as it was delivered: text, number text or Base64. A value that
/// the phone failed to deliver carries the error marker, and every read of it answers the empty answer.
class ServiceRecordB9 : public base::SharedObject {
 public:
  /// What the phone sends in place of a value it could not deliver.
  static constexpr std::string_view kErrorMarker = "#error";

  /// Writes one service log line for the error marker.
  ServiceRecordB9(std::string key, std::string value);

  const std::string& Key() const { return key; }
  const std::string& Value() const { return value; }
  bool IsError() const { return isError; }

  /// Nothing for an error.
  std::optional<std::string> GetText() const;
  /// 0 for an error; throws `FormatError` for a value that is no number.
  float GetFloat() const;
  /// Nothing for an error; throws `FormatError` for a value that is no Base64.
  std::optional<base::Bytes> GetBytes() const;

 private:
  std::string key;
  std::string value;
  bool isError = false;
};

using KeyValueList = std::vector<base::Shared<ServiceRecordB9>>;

/// Receives the phone's key-value store replies: one value ("key|value"), a failed value ("key"), lists
/// ("key|value|key|value...", closed by the end marker or not) and the outcome of store-wide operations. A
/// reply that does not read is one warning and raises nothing.
class ServiceWrapperB9 : public util::PluginMonoSingleton<ServiceWrapperB9> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperB9>& type);

  static base::Event<const CodeMessageResultList&>& OperationEvent();
  static base::Event<const ServiceRecordB9&>& ValueEvent();
  static base::Event<const KeyValueList&>& ValuesEvent();

  /// Throws `RangeError` for a key without its value, `FormatError` for no text.
  static KeyValueList ParseValues(std::string_view text);

  void Awake() override;

  void OnOperationDone();
  void OnOperationFailed();
  void OnValueReply(std::optional<std::string> text);
  void OnValueFailed(std::optional<std::string> text);
  void OnValuesReply(std::optional<std::string> text);

  /// Requests whose answers arrive above; the phone's part is absent here.
  void StoreValue(std::string_view key, std::string_view value);
  void FetchValue(std::string_view key);
  void FetchValues();
  void ClearStore();
};

}  // namespace mobile
