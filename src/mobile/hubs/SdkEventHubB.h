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
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

/// A handle of an object on the native side, known there by its number.
class SdkRequest : public base::SharedObject {
 public:
  /// Takes the next request number and announces the object with the text.
  explicit SdkRequest(std::optional<std::string> text);

  void CallNative1(std::optional<std::string> text);
  void CallNative2(std::optional<std::string> text);
  void CallNative3(std::optional<std::string> text);
  void CallNative4(std::optional<std::string> text);
  void SetNumber(int32_t number);
  /// Keys and values each joined by the field separator, in the same order. Throws `ArgumentError`, and
  /// sends nothing, when a key or value holds the separator.
  void SetPairs(const base::OrderedMap<std::string, std::string>& pairs);

  int32_t Id() const { return id; }

 private:
  int32_t id;
};

/// A record of hub B's answer.
class SdkHubBRecord {
 public:
  SdkHubBRecord() = default;
  SdkHubBRecord(std::string a, std::string b, bool flag)
      : textA(std::move(a)), textB(std::move(b)), flag(flag) {}

  const std::string& TextA() const { return textA; }
  const std::string& TextB() const { return textB; }
  bool Flag() const { return flag; }

 private:
  std::string textA;
  std::string textB;
  bool flag = false;
};

/// A status with the fields of an answer.
class SdkPartsResult : public SdkStatusResult {
 public:
  explicit SdkPartsResult(const SdkStatusResult& status) : SdkStatusResult(status) {}
  explicit SdkPartsResult(std::vector<std::string> parts) : parts(std::move(parts)) {}
  const std::vector<std::string>& Parts() const { return parts; }

 private:
  std::vector<std::string> parts;
};

/// A status with a record.
class SdkHubBRecordResult : public SdkStatusResult {
 public:
  explicit SdkHubBRecordResult(const SdkStatusResult& status) : SdkStatusResult(status) {}
  explicit SdkHubBRecordResult(SdkHubBRecord record) : record(std::move(record)) {}
  const SdkHubBRecord& Record() const { return record; }

 private:
  SdkHubBRecord record;
};

/// Sends requests off and turns the native side's answers into two static events.
class SdkEventHubB : public util::PluginMonoSingleton<SdkEventHubB> {
 public:
  /// The code an error receiver reports when the native side sent none.
  static constexpr SdkStatusCode kMissingErrorCode = SdkStatusCode::Failed;

  static void Describe(base::TypeBuilder<SdkEventHubB>& type);

  static base::Event<const SdkPartsResult&>& PartsReady();
  static base::Event<const SdkHubBRecordResult&>& RecordReady();

  void Awake() override;
  void CallNative1(bool flag);
  void CallNative2(const SdkRequest& request);

  void OnPartsMessage(std::optional<std::string> message);
  void OnPartsError(std::optional<std::string> message);
  void OnRecordMessage(std::optional<std::string> message);
  void OnRecordError(std::optional<std::string> message);
};

/// The status of an error answer: its code, or `kMissingErrorCode` for none. Throws `FormatError` for a text
/// that is no number.
SdkStatusResult ErrorStatus(const std::optional<std::string>& message, SdkStatusCode missing);

/// "true" or "false" in any case, white space around allowed; throws `FormatError` naming `where` otherwise.
bool ReadFlag(std::string_view text, std::string_view where);

}  // namespace mobile
