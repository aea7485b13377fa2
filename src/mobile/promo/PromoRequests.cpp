#include "mobile/promo/PromoRequests.h"

#include <algorithm>

#include "base/Text.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceUtil.h"

namespace mobile {

std::string_view PromoEnumAName(PromoEnumA unit) {
  switch (unit) {
    case PromoEnumA::Millisecond: return "Millisecond";
    case PromoEnumA::Second: return "Second";
    case PromoEnumA::Minute: return "Minute";
    case PromoEnumA::Hour: return "Hour";
    case PromoEnumA::Day: return "Day";
    case PromoEnumA::Week: return "Week";
    case PromoEnumA::Month: return "Month";
  }
  return "Unknown";
}

template <class Result>
PromoRequest<Result>::PromoRequest() : RequestId(IncrementPrefsCounter()) {}

template class PromoRequest<PromoResultA>;
template class PromoRequest<PromoResultB>;
template class PromoRequest<PromoSpanResult>;
template class PromoRequest<PromoResultJ>;
template class PromoRequest<PromoResultE>;
template class PromoRequest<CodeMessageResultList>;

namespace {

// An item: its kind, two numbers, and one key and value unless the fourth piece is empty.
base::Shared<PromoPoint> ReadItem(std::string_view text, std::string_view itemSeparator,
                                  std::string_view pairSeparator) {
  std::vector<std::string> pieces = base::Split(text, itemSeparator);
  RecordText::Piece(pieces, 3, "PromoItem");
  pieces.resize(4);
  return base::MakeShared<PromoPoint>(base::MakeShared<PromoRecordTable>(pieces[0]), pieces, pairSeparator);
}

// A group: its kind, then its items.
base::Shared<PromoSeries> ReadGroup(std::string_view text, std::string_view groupSeparator,
                                    std::string_view itemSeparator, std::string_view pairSeparator) {
  const std::vector<std::string> pieces = base::Split(text, groupSeparator);
  auto group = base::MakeShared<PromoSeries>(base::MakeShared<PromoRecordTable>(pieces[0]));
  for (size_t i = 1; i < pieces.size(); ++i)
    group->AddPoint(ReadItem(pieces[i], itemSeparator, pairSeparator));
  return group;
}

// A span record's seven pieces; the pieces after them are groups when `withGroups`.
base::Shared<PromoSpanRecord> ReadSpanRecord(std::string_view text, bool withGroups) {
  constexpr std::string_view kWhere = "PromoSpanRecord";
  const std::vector<std::string> pieces = base::Split(text, kPromoListSeparator);
  RecordText::Piece(pieces, 6, kWhere);
  auto record = base::MakeShared<PromoSpanRecord>();
  record->Start = RecordText::Long(pieces[0], kWhere);
  record->End = RecordText::Long(pieces[1], kWhere);
  record->TextB = pieces[2];
  record->TextA = pieces[3];
  record->TextC = pieces[4];
  record->Constant = base::MakeShared<PromoConstants>(pieces[5]);
  record->TextD = pieces[6];
  for (size_t i = 7; withGroups && i < pieces.size(); ++i)
    record->Groups.push_back(
        ReadGroup(pieces[i], kPromoGroupSeparator, kPromoItemSeparator, kPromoKeyValueSeparator));
  return record;
}

}  // namespace

PromoResultB PromoRequestB::ParseReply(const std::vector<std::string>& parts) const {
  constexpr std::string_view kWhere = "PromoRequestB.ParseReply";
  const int32_t code = RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere);
  const std::string& message = RecordText::Piece(parts, 2, kWhere);
  if (code != 0) return PromoResultB(RequestId, code, message);
  PromoResultB result(RequestId, HasSecondEntry);
  if (HasSecondEntry) {
    ParseBucketReply(parts, result);
  } else {
    ParseGroupReply(parts, result);
  }
  return result;
}

void PromoRequestB::ParseBucketReply(const std::vector<std::string>& parts, PromoResultB& result) const {
  for (size_t i = 3; i < parts.size(); ++i) {
    const std::vector<std::string> pieces = base::Split(parts[i], kPromoListSeparator);
    RecordText::Piece(pieces, 2, "PromoBucket");
    auto bucket = base::MakeShared<PromoBucket>(RecordText::Int(pieces[0], "PromoBucket"));
    bucket->SetTimes(RecordText::Long(pieces[1], "PromoBucket"), RecordText::Long(pieces[2], "PromoBucket"));
    for (size_t j = 3; j < pieces.size(); ++j)
      bucket->AddSeries(
          ReadGroup(pieces[j], kPromoGroupSeparator, kPromoItemSeparator, kPromoKeyValueSeparator));
    result.Buckets.push_back(std::move(bucket));
  }
}

void PromoRequestB::ParseGroupReply(const std::vector<std::string>& parts, PromoResultB& result) const {
  for (size_t i = 3; i < parts.size(); ++i) {
    result.Groups.push_back(
        ReadGroup(parts[i], kPromoListSeparator, kPromoGroupSeparator, kPromoItemSeparator));
  }
}

PromoResultC PromoRequestC::ParseReply(const std::vector<std::string>& parts) const {
  constexpr std::string_view kWhere = "PromoRequestC.ParseReply";
  const int32_t code = RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere);
  if (code != 0) return PromoResultC(RequestId, code, RecordText::Piece(parts, 2, kWhere));
  PromoResultC result(RequestId);
  for (size_t i = 3; i < parts.size(); ++i)
    result.Records.push_back(ReadSpanRecord(parts[i], /*withGroups=*/true));
  return result;
}

PromoResultG PromoRequestG::ParseReply(const std::vector<std::string>& parts) const {
  constexpr std::string_view kWhere = "PromoRequestG.ParseReply";
  const int32_t code = RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere);
  if (code != 0) return PromoResultG(RequestId, code, RecordText::Piece(parts, 2, kWhere));
  PromoResultG result(RequestId);
  for (size_t i = 2; i < parts.size(); ++i)
    result.Records.push_back(ReadSpanRecord(parts[i], /*withGroups=*/false));
  return result;
}

PromoResultJ PromoRequestJ::ParseReply(const std::vector<std::string>& parts) const {
  constexpr std::string_view kWhere = "PromoRequestJ.ParseReply";
  const int32_t code = RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere);
  const std::string& message = RecordText::Piece(parts, 2, kWhere);
  if (code != 0) return PromoResultJ(RequestId, code, message);
  PromoResultJ result(RequestId);
  for (size_t i = 3; i < parts.size(); ++i) {
    if (!parts[i].empty()) result.Kinds.push_back(base::MakeShared<PromoRecordTable>(parts[i]));
  }
  return result;
}

PromoResultA PromoRequestA::ParseReply(const std::vector<std::string>& parts) const {
  constexpr std::string_view kWhere = "PromoRequestA.ParseReply";
  const int32_t code = RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere);
  if (code != 0) return PromoResultA(RequestId, code, RecordText::Piece(parts, 2, kWhere));
  PromoResultA result(RequestId);
  auto series = base::MakeShared<PromoSeries>(Entry);
  for (size_t i = 4; i < parts.size(); ++i) {
    const std::vector<std::string> pieces = base::Split(parts[i], kPromoListSeparator);
    RecordText::Piece(pieces, 3, kWhere);
    const std::vector<std::string> first(pieces.begin(), pieces.begin() + 4);
    series->AddPoint(base::MakeShared<PromoPoint>(base::MakeShared<PromoRecordTable>(first[0]), first,
                                                  kPromoFieldSeparator));
  }
  result.Entries = std::move(series);
  return result;
}

PromoResultE PromoRequestE::ParseReply(const std::vector<std::string>& parts) const {
  constexpr std::string_view kWhere = "PromoRequestE.ParseReply";
  const int32_t code = RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere);
  const std::string& message = RecordText::Piece(parts, 2, kWhere);
  if (code != 0) return PromoResultE(RequestId, code, message);
  PromoResultE result(RequestId);
  for (size_t i = 3; i < parts.size(); ++i)
    result.Entries.push_back(base::MakeShared<PromoSource>(base::Split(parts[i], kPromoFieldSeparator)));
  return result;
}

base::OrderedMap<std::string, std::string> PromoTextTriple::ToTable() const {
  base::OrderedMap<std::string, std::string> table;
  table.Add("first", Text1);
  table.Add("second", Text2);
  table.Add("third", Text3);
  return table;
}

PromoRequestD::PromoRequestD() : RequestId(IncrementPrefsCounter()) {}

void PromoRequestD::RaiseData(const std::vector<std::string>& parts) {
  const PromoPoint point(Item, parts, kPromoFieldSeparator);
  Third.Invoke(RequestId, point);
}

PromoRequestDBuilder& PromoRequestDBuilder::SetItem(base::Shared<PromoRecordTable> item) {
  request->Item = std::move(item);
  return *this;
}

PromoRequestDBuilder& PromoRequestDBuilder::SetPair(int64_t pairLong, PromoEnumA pairInt) {
  request->PairLong = pairLong;
  request->PairInt = pairInt;
  return *this;
}

PromoTimeRequest::PromoTimeRequest() : RequestId(IncrementPrefsCounter()) {}

PromoTimeRequestBuilder& PromoTimeRequestBuilder::SetTimeRange(int64_t start, int64_t end, int32_t unit) {
  request->StartTime = start;
  request->EndTime = end;
  request->TimeUnit = unit;
  return *this;
}

PromoTimeRequestBuilder& PromoTimeRequestBuilder::AddKind(base::Shared<PromoRecordTable> kind) {
  const auto same = [&](const base::Shared<PromoRecordTable>& kept) { return SameConstant(kept, kind); };
  if (std::ranges::none_of(request->Kinds, same)) request->Kinds.push_back(std::move(kind));
  return *this;
}

PromoTimeRequestBuilder& PromoTimeRequestBuilder::AddName(std::string name) {
  if (std::ranges::find(request->Names, name) == request->Names.end())
    request->Names.push_back(std::move(name));
  return *this;
}

PromoTimeRequestBuilder& PromoTimeRequestBuilder::ClearNames() {
  request->Names.clear();
  return *this;
}

PromoRequestABuilder& PromoRequestABuilder::SetEntry(base::Shared<PromoRecordTable> entry) {
  request->Entry = std::move(entry);
  return *this;
}

PromoRequestBBuilder& PromoRequestBBuilder::SetTimeRange(int64_t start, int64_t end, PromoEnumA unit) {
  request->StartTime = start;
  request->EndTime = end;
  request->TimeUnit = unit;
  return *this;
}

PromoRequestBBuilder& PromoRequestBBuilder::SetEntries(base::Shared<PromoRecordTable> first,
                                                       base::Shared<PromoRecordTable> second) {
  request->FirstEntry = std::move(first);
  request->SecondEntry = std::move(second);
  request->HasSecondEntry = true;
  return *this;
}

PromoRequestBBuilder& PromoRequestBBuilder::SetEntry(base::Shared<PromoRecordTable> first) {
  request->FirstEntry = std::move(first);
  request->HasSecondEntry = false;
  return *this;
}

PromoRequestBBuilder& PromoRequestBBuilder::SetExtraNumber(int32_t number) {
  request->ExtraNumber = number;
  return *this;
}

PromoRequestBBuilder& PromoRequestBBuilder::SetRange(int32_t first, PromoEnumA second, int32_t mode) {
  request->RangeFirst = first;
  request->RangeSecond = second;
  request->RangeMode = mode;
  return *this;
}

PromoRequestCBuilder& PromoRequestCBuilder::SetSpan(int64_t first, int64_t second, PromoEnumA kind) {
  request->SpanFirst = first;
  request->SpanSecond = second;
  request->SpanKind = kind;
  return *this;
}

PromoRequestCBuilder& PromoRequestCBuilder::SetText(std::string text) {
  request->Text = std::move(text);
  return *this;
}

PromoRequestCBuilder& PromoRequestCBuilder::SetItem(base::Shared<PromoConstants> item) {
  request->Item = std::move(item);
  return *this;
}

PromoRequestGBuilder& PromoRequestGBuilder::SetText(std::string text) {
  request->Text = std::move(text);
  return *this;
}

PromoRequestJBuilder& PromoRequestJBuilder::SetValue(base::Shared<PromoConstants> value) {
  request->Value = std::move(value);
  return *this;
}

PromoRequestEBuilder& PromoRequestEBuilder::AddEntry(base::Shared<PromoRecordTable> entry) {
  const auto same = [&](const base::Shared<PromoRecordTable>& kept) { return SameConstant(kept, entry); };
  if (std::ranges::none_of(request->Entries, same)) request->Entries.push_back(std::move(entry));
  return *this;
}

PromoRequestEBuilder& PromoRequestEBuilder::AddKind(PromoEnumB kind) {
  if (std::ranges::find(request->Kinds, kind) == request->Kinds.end()) request->Kinds.push_back(kind);
  return *this;
}

PromoRequestFBuilder& PromoRequestFBuilder::SetText1(std::string text) {
  request->Text1 = std::move(text);
  return *this;
}

PromoRequestFBuilder& PromoRequestFBuilder::SetText2(std::string text) {
  request->Text2 = std::move(text);
  return *this;
}

PromoRequestFBuilder& PromoRequestFBuilder::SetText3(std::string text) {
  request->Text3 = std::move(text);
  return *this;
}

PromoRequestFBuilder& PromoRequestFBuilder::SetPair(int64_t pairLong, PromoEnumA pairInt) {
  request->PairLong = pairLong;
  request->PairInt = pairInt;
  return *this;
}

PromoRequestFBuilder& PromoRequestFBuilder::SetConstant(base::Shared<PromoConstants> constant) {
  request->Constant = std::move(constant);
  return *this;
}

PromoRequestHBuilder& PromoRequestHBuilder::SetValue(base::Shared<PromoConstants> value) {
  request->Value = std::move(value);
  return *this;
}

PromoRequestKBuilder& PromoRequestKBuilder::SetValue(base::Shared<PromoConstants> value) {
  request->Value = std::move(value);
  return *this;
}

}  // namespace mobile
