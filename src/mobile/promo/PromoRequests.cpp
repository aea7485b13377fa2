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
template class PromoRequest<PromoResultE>;
template class PromoRequest<CodeMessageResultList>;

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

PromoRequestABuilder& PromoRequestABuilder::SetEntry(base::Shared<PromoRecordTable> entry) {
  request->Entry = std::move(entry);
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
