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
#include "base/Text.h"
#include "base/Value.h"
#include "mobile/hubs/BoardRecords.h"
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

/// A record of the record service, in the field order of its text form.
class SdkHubHRecord : public base::SharedObject {
 public:
  void SetDataAFromBase64(std::string_view text);
  void SetDataBFromBase64(std::string_view text);

  std::string Key;
  std::string TextA;
  std::string TextB;
  int32_t IntA = 0;
  int64_t LongA = 0;
  std::string TextC;
  int64_t LongB = 0;
  std::string TextD;
  int32_t IntB = 0;
  int32_t State = 0;
  int32_t IntC = 0;
  bool Flag = false;
  int32_t IntD = 0;
  int32_t IntE = 0;
  base::Bytes DataA;
  base::Bytes DataB;
  std::string TextE;
  std::vector<base::Shared<SdkProfileCard>> Members;
};

using SdkHubHRecordMap = base::OrderedMap<std::string, base::Shared<SdkHubHRecord>>;

class SdkHubHRecordMapResult : public SdkStatusResult {
 public:
  explicit SdkHubHRecordMapResult(const SdkStatusResult& status) : SdkStatusResult(status) {}
  std::optional<SdkHubHRecordMap> Records;
};

template <int N>
class SdkHubHRecordResult : public SdkStatusResult {
 public:
  explicit SdkHubHRecordResult(const SdkStatusResult& status) : SdkStatusResult(status) {}
  base::Shared<SdkHubHRecord> Record;
};
using SdkHubHRecordResultA = SdkHubHRecordResult<0>;
using SdkHubHRecordResultB = SdkHubHRecordResult<1>;
using SdkHubHRecordResultC = SdkHubHRecordResult<2>;

class SdkHubHKeyResult : public SdkStatusResult {
 public:
  explicit SdkHubHKeyResult(const SdkStatusResult& status) : SdkStatusResult(status) {}
  std::optional<std::string> Key;
};

class SdkHubHTextResult : public SdkStatusResult {
 public:
  SdkHubHTextResult(const SdkStatusResult& status, std::string text)
      : SdkStatusResult(status), Text(std::move(text)) {}
  std::string Text;
};

class SdkHubHRemovedKey {
 public:
  std::string Key;
};

/// The front of the record service: its requests, and the records its answers bring, each kept by key and
/// announced through one of twelve static events. A message that does not read caches nothing.
class SdkEventHubH : public util::PluginMonoSingleton<SdkEventHubH> {
 public:
  static constexpr std::string_view kDefaultText = "none";
  /// The status of a record that comes without one.
  static constexpr std::string_view kBareRecordCode = "0";
  static constexpr int32_t kChangedState = 4;

  static void Describe(base::TypeBuilder<SdkEventHubH>& type);

  static base::Event<const SdkHubHRecordMapResult&>& RecordListReceived();
  static base::Event<const SdkHubHRecordResultB&>& RecordBReceived();
  static base::Event<const SdkHubHKeyResult&>& RecordStateReceived();
  static base::Event<const SdkHubHTextResult&>& TextReceived();
  static base::Event<const SdkHubHRecordResultA&>& RecordAReceived();
  static base::Event<const SdkHubHRecordResultC&>& RecordCReceived();
  static base::Event<const SdkHubHRecordResultC&>& RecordC2Received();
  static base::Event<const SdkHubHRecordResultC&>& BareRecordCReceived();
  static base::Event<const SdkHubHRemovedKey&>& RecordRemoved();
  static base::Event<const SdkIntPair&>& PairReceived();
  static base::Event<const std::string&, const SdkHubHRecordResultB&>& TextAndRecordBReceived();
  static base::Event<const std::optional<std::string>&>& TextForwarded();

  /// Throw for a missing field or a field that does not convert.
  static base::Shared<SdkHubHRecord> ParseRecord(std::string_view text);
  static base::Shared<SdkHubHRecord> BuildRecord(const std::vector<std::string>& fields, size_t start);

  const SdkHubHRecordMap& Records() const { return records; }
  void CacheRecord(base::Shared<SdkHubHRecord> record);

  void Awake() override;
  void CallNative4(std::optional<std::string> text);
  void CallNative5(std::optional<std::string> text);
  void CallNative6(std::optional<std::string> text);
  void CallNative7(int32_t a, int32_t b, const base::Value& value);
  void CallNative8(std::optional<std::string> text);
  void CallNative9(std::optional<std::string> text);
  void CallNative10(std::optional<std::string> text);
  void CallNative11(std::optional<std::string> text);
  void CallNative12(std::optional<std::string> text, base::BytesView bytes,
                    const std::vector<SdkCardDetail>& details);
  void CallNative13(std::optional<std::string> text);
  void CallNative14(std::optional<std::string> a, std::optional<std::string> b);
  void CallNative15(std::optional<std::string> text);
  void CallNative16(int32_t number, const std::vector<int32_t>& numbers);
  void CallNative17(int32_t number);
  void CallNative18(std::optional<std::string> text);
  void CallNative1();
  void CallNative19();
  void CallNative20(std::optional<std::string> a, base::BytesView bytes, std::optional<std::string> b,
                    const std::vector<SdkCardDetail>& details);
  void CallNative21(int32_t a, int32_t b, bool flag);
  void CallNative22();
  void CallNative3(int32_t number);
  void CallNative2(int32_t number);

  void OnRecordList(std::optional<std::string> message);
  void OnRecordB(std::optional<std::string> message);
  void OnTextAndRecordB(std::optional<std::string> message);
  void OnRecordState(std::optional<std::string> message);
  void OnText(std::optional<std::string> message);
  void OnRecordA(std::optional<std::string> message);
  void OnRecordC(std::optional<std::string> message);
  void OnRecordC2(std::optional<std::string> message);
  void OnRecordRemoved(std::optional<std::string> message);
  void OnBareRecordC(std::optional<std::string> message);
  void OnPair(std::optional<std::string> message);

 private:
  template <class Result>
  void OnRecord(const std::optional<std::string>& message, base::Event<const Result&>& event,
                std::string_view where);

  SdkHubHRecordMap records;
};

}  // namespace mobile
