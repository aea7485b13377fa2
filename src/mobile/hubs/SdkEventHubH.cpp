#include "mobile/hubs/SdkEventHubH.h"

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/hubs/SdkEventHubB.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

using RecordText::Int;
using RecordText::Long;
using RecordText::Piece;

struct HubHStatics {
  base::Event<const SdkHubHRecordMapResult&> recordListReceived;
  base::Event<const SdkHubHRecordResultB&> recordBReceived;
  base::Event<const SdkHubHKeyResult&> recordStateReceived;
  base::Event<const SdkHubHTextResult&> textReceived;
  base::Event<const SdkHubHRecordResultA&> recordAReceived;
  base::Event<const SdkHubHRecordResultC&> recordCReceived;
  base::Event<const SdkHubHRecordResultC&> recordC2Received;
  base::Event<const SdkHubHRecordResultC&> bareRecordCReceived;
  base::Event<const SdkHubHRemovedKey&> recordRemoved;
  base::Event<const SdkIntPair&> pairReceived;
  base::Event<const std::string&, const SdkHubHRecordResultB&> textAndRecordBReceived;
  base::Event<const std::optional<std::string>&> textForwarded;
};

HubHStatics& Statics() { return engine::WorldState<HubHStatics>(); }

struct DetailArrays {
  std::vector<std::string> texts;
  std::vector<int32_t> seconds, firsts, thirds;
};

DetailArrays ArraysOf(const std::vector<SdkCardDetail>& details) {
  DetailArrays arrays;
  for (const SdkCardDetail& detail : details) {
    arrays.texts.push_back(detail.Text);
    arrays.seconds.push_back(detail.B);
    arrays.firsts.push_back(detail.A);
    arrays.thirds.push_back(detail.C);
  }
  return arrays;
}

}  // namespace

void SdkHubHRecord::SetDataAFromBase64(std::string_view text) {
  DataA = RecordText::Base64(text, "SdkHubHRecord");
}
void SdkHubHRecord::SetDataBFromBase64(std::string_view text) {
  DataB = RecordText::Base64(text, "SdkHubHRecord");
}

void SdkEventHubH::Describe(base::TypeBuilder<SdkEventHubH>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnRecordList", &SdkEventHubH::OnRecordList)
      .Method("OnRecordB", &SdkEventHubH::OnRecordB)
      .Method("OnTextAndRecordB", &SdkEventHubH::OnTextAndRecordB)
      .Method("OnRecordState", &SdkEventHubH::OnRecordState)
      .Method("OnText", &SdkEventHubH::OnText)
      .Method("OnRecordA", &SdkEventHubH::OnRecordA)
      .Method("OnRecordC", &SdkEventHubH::OnRecordC)
      .Method("OnRecordC2", &SdkEventHubH::OnRecordC2)
      .Method("OnRecordRemoved", &SdkEventHubH::OnRecordRemoved)
      .Method("OnBareRecordC", &SdkEventHubH::OnBareRecordC)
      .Method("OnPair", &SdkEventHubH::OnPair);
}

base::Event<const SdkHubHRecordMapResult&>& SdkEventHubH::RecordListReceived() {
  return Statics().recordListReceived;
}
base::Event<const SdkHubHRecordResultB&>& SdkEventHubH::RecordBReceived() {
  return Statics().recordBReceived;
}
base::Event<const SdkHubHKeyResult&>& SdkEventHubH::RecordStateReceived() {
  return Statics().recordStateReceived;
}
base::Event<const SdkHubHTextResult&>& SdkEventHubH::TextReceived() { return Statics().textReceived; }
base::Event<const SdkHubHRecordResultA&>& SdkEventHubH::RecordAReceived() {
  return Statics().recordAReceived;
}
base::Event<const SdkHubHRecordResultC&>& SdkEventHubH::RecordCReceived() {
  return Statics().recordCReceived;
}
base::Event<const SdkHubHRecordResultC&>& SdkEventHubH::RecordC2Received() {
  return Statics().recordC2Received;
}
base::Event<const SdkHubHRecordResultC&>& SdkEventHubH::BareRecordCReceived() {
  return Statics().bareRecordCReceived;
}
base::Event<const SdkHubHRemovedKey&>& SdkEventHubH::RecordRemoved() { return Statics().recordRemoved; }
base::Event<const SdkIntPair&>& SdkEventHubH::PairReceived() { return Statics().pairReceived; }
base::Event<const std::string&, const SdkHubHRecordResultB&>& SdkEventHubH::TextAndRecordBReceived() {
  return Statics().textAndRecordBReceived;
}
base::Event<const std::optional<std::string>&>& SdkEventHubH::TextForwarded() {
  return Statics().textForwarded;
}

base::Shared<SdkHubHRecord> SdkEventHubH::ParseRecord(std::string_view text) {
  return BuildRecord(base::Split(text, kFieldSeparator[0]), 0);
}

base::Shared<SdkHubHRecord> SdkEventHubH::BuildRecord(const std::vector<std::string>& fields, size_t start) {
  constexpr std::string_view kWhere = "SdkEventHubH.BuildRecord";
  auto field = [&](size_t position) -> const std::string& { return Piece(fields, start + position, kWhere); };
  auto record = base::MakeShared<SdkHubHRecord>();
  record->Key = field(0);
  record->TextA = field(1);
  record->TextB = field(2);
  record->IntA = Int(field(3), kWhere);
  record->LongA = Long(field(4), kWhere);
  record->TextC = field(5);
  record->LongB = Long(field(6), kWhere);
  record->TextD = field(7);
  record->IntB = Int(field(8), kWhere);
  record->State = Int(field(9), kWhere);
  record->IntC = Int(field(10), kWhere);
  record->Flag = ReadFlag(field(11), kWhere);
  record->IntD = Int(field(12), kWhere);
  record->IntE = Int(field(13), kWhere);
  record->SetDataAFromBase64(field(14));
  record->SetDataBFromBase64(field(15));
  record->TextE = field(16);
  record->Members = SdkEventHubE::ParseCardList(fields, start + 17);
  return record;
}

void SdkEventHubH::CacheRecord(base::Shared<SdkHubHRecord> record) {
  const std::string key = record->Key;
  records.Set(key, std::move(record));
}

void SdkEventHubH::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
  SdkEventHubD::Instance();
}

void SdkEventHubH::CallNative4(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringD(std::move(t));
}
void SdkEventHubH::CallNative5(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringE(t);
  TextForwarded().Invoke(t);
}
void SdkEventHubH::CallNative6(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringF(std::move(t));
}
void SdkEventHubH::CallNative7(int32_t a, int32_t b, const base::Value& value) {
  MainNativeCallsD::CallWith3C(a, b, value);
}
void SdkEventHubH::CallNative8(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringG(std::move(t));
}
void SdkEventHubH::CallNative9(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringH(std::move(t));
}
void SdkEventHubH::CallNative10(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringI(std::move(t));
}
void SdkEventHubH::CallNative11(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringI(std::move(t));
}
void SdkEventHubH::CallNative12(std::optional<std::string> text, base::BytesView bytes,
                                const std::vector<SdkCardDetail>& details) {
  const DetailArrays arrays = ArraysOf(details);
  MainNativeCallsD::CallWith6(std::move(text), base::ToBase64(bytes), arrays.texts, arrays.seconds,
                              arrays.firsts, arrays.thirds);
}
void SdkEventHubH::CallNative13(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringJ(std::move(t));
}
void SdkEventHubH::CallNative14(std::optional<std::string> a, std::optional<std::string> b) {
  MainNativeCallsD::CallWith2Strings(std::move(a), std::move(b));
}
void SdkEventHubH::CallNative15(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringK(std::move(t));
}
void SdkEventHubH::CallNative16(int32_t number, const std::vector<int32_t>& numbers) {
  MainNativeCallsD::CallWith2B(number, numbers);
}
void SdkEventHubH::CallNative17(int32_t number) { MainNativeCallsD::CallWithIntValueC(number); }
void SdkEventHubH::CallNative18(std::optional<std::string> t) {
  MainNativeCallsD::CallWithStringL(std::move(t));
}
void SdkEventHubH::CallNative1() { MainNativeCallsD::Call0B(); }
void SdkEventHubH::CallNative19() { MainNativeCallsD::Call0C(); }
void SdkEventHubH::CallNative20(std::optional<std::string> a, base::BytesView bytes,
                                std::optional<std::string> b, const std::vector<SdkCardDetail>& details) {
  const DetailArrays arrays = ArraysOf(details);
  MainNativeCallsD::CallWith7(std::move(a), base::ToBase64(bytes), std::move(b), arrays.texts, arrays.seconds,
                              arrays.firsts, arrays.thirds);
}
void SdkEventHubH::CallNative21(int32_t a, int32_t b, bool flag) { MainNativeCallsD::CallWith3D(a, b, flag); }
void SdkEventHubH::CallNative22() { MainNativeCallsD::Call0D(); }
void SdkEventHubH::CallNative3(int32_t number) { MainNativeCallsD::CallWithIntValueD(number); }
void SdkEventHubH::CallNative2(int32_t number) { MainNativeCallsD::CallWithIntValueE(number); }

void SdkEventHubH::OnRecordList(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubH.OnRecordList";
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> pieces = base::Split(RequireText(message, kWhere), kRecordSeparator);
    SdkHubHRecordMapResult result(SdkStatusResult::FromText(pieces[0]));
    if (pieces.size() > 1) {
      result.Records.emplace();
      for (size_t i = 1; i < pieces.size() && pieces[i] != kListEnd; ++i) {
        base::Shared<SdkHubHRecord> record = ParseRecord(pieces[i]);
        const std::string key = record->Key;
        if (!result.Records->TryAdd(key, std::move(record))) {
          throw base::FormatError(std::string(kWhere) + ": the key " + key + " comes twice");
        }
      }
    }
    return result;
  });
  if (!read) return;
  if (read->Records) {
    for (const auto& [key, record] : *read->Records) CacheRecord(record);
  }
  RecordListReceived().Invoke(*read);
}

template <class Result>
void SdkEventHubH::OnRecord(const std::optional<std::string>& message, base::Event<const Result&>& event,
                            std::string_view where) {
  const auto read = ReadMessage(where, [&] {
    const std::vector<std::string> fields = Fields(message, where);
    Result result(SdkStatusResult::FromText(fields[0]));
    if (fields.size() > 1) result.Record = BuildRecord(fields, 1);
    return result;
  });
  if (!read) return;
  if (read->Record) CacheRecord(read->Record);
  event.Invoke(*read);
}

void SdkEventHubH::OnRecordB(std::optional<std::string> m) {
  OnRecord(m, RecordBReceived(), "SdkEventHubH.OnRecordB");
}
void SdkEventHubH::OnRecordA(std::optional<std::string> m) {
  OnRecord(m, RecordAReceived(), "SdkEventHubH.OnRecordA");
}
void SdkEventHubH::OnRecordC(std::optional<std::string> m) {
  OnRecord(m, RecordCReceived(), "SdkEventHubH.OnRecordC");
}
void SdkEventHubH::OnRecordC2(std::optional<std::string> m) {
  engine::Debug::Log("Second record C arriving");
  OnRecord(m, RecordC2Received(), "SdkEventHubH.OnRecordC2");
  engine::Debug::Log("Second record C handled");
}

void SdkEventHubH::OnTextAndRecordB(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubH.OnTextAndRecordB";
  engine::Debug::Log("Text and record arriving");
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    SdkHubHRecordResultB result(SdkStatusResult::FromText(fields[0]));
    std::string text(kDefaultText);
    if (fields.size() > 1) {
      text = fields[1];
      result.Record = BuildRecord(fields, 2);
    }
    return std::make_pair(text, result);
  });
  if (!read) return;
  if (read->second.Record) CacheRecord(read->second.Record);
  engine::Debug::Log(std::string("Text and record succeeded: ") +
                     (read->second.IsSuccess() ? "True" : "False"));
  TextAndRecordBReceived().Invoke(read->first, read->second);
}

void SdkEventHubH::OnRecordState(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubH.OnRecordState";
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    SdkHubHKeyResult result(SdkStatusResult::FromText(fields[0]));
    if (fields.size() > 1) result.Key = fields[1];
    return result;
  });
  if (!read) return;
  if (read->Key) {
    if (base::Shared<SdkHubHRecord>* record = records.Find(*read->Key)) (*record)->State = kChangedState;
  }
  RecordStateReceived().Invoke(*read);
}

void SdkEventHubH::OnText(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubH.OnText";
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    return SdkHubHTextResult(SdkStatusResult::FromText(fields[0]), Piece(fields, 1, kWhere));
  });
  if (read) TextReceived().Invoke(*read);
}

void SdkEventHubH::OnRecordRemoved(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubH.OnRecordRemoved";
  const auto key = ReadMessage(kWhere, [&] { return RequireText(message, kWhere); });
  if (!key) return;
  records.Remove(*key);
  RecordRemoved().Invoke(SdkHubHRemovedKey{*key});
}

void SdkEventHubH::OnBareRecordC(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubH.OnBareRecordC";
  const auto read = ReadMessage(kWhere, [&] {
    SdkHubHRecordResultC result(SdkStatusResult::FromText(kBareRecordCode));
    result.Record = BuildRecord(Fields(message, kWhere), 0);
    return result;
  });
  if (!read) return;
  CacheRecord(read->Record);
  RecordCReceived().Invoke(*read);
  BareRecordCReceived().Invoke(*read);
}

void SdkEventHubH::OnPair(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubH.OnPair";
  const auto pair = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    return SdkIntPair(fields[0], Piece(fields, 1, kWhere));
  });
  if (pair) PairReceived().Invoke(*pair);
}

}  // namespace mobile
