#include "mobile/records/StatusResults.h"

#include "base/Errors.h"
#include "mobile/native/SdkNativeCalls.h"
#include "mobile/records/RecordText.h"

namespace mobile {

std::string SdkStatusCodeName(int32_t code) {
  switch (static_cast<SdkStatusCode>(code)) {
    case SdkStatusCode::Success: return "Success";
    case SdkStatusCode::Failed: return "Failed";
    case SdkStatusCode::Cancelled: return "Cancelled";
    case SdkStatusCode::NotReady: return "NotReady";
    case SdkStatusCode::NotSignedIn: return "NotSignedIn";
    case SdkStatusCode::NetworkError: return "NetworkError";
    case SdkStatusCode::TimedOut: return "TimedOut";
    case SdkStatusCode::NotSupported: return "NotSupported";
  }
  return std::to_string(code);
}

SdkStatusResult SdkStatusResult::FromText(const std::optional<std::string_view>& text) {
  return SdkStatusResult(text ? RecordText::Int(*text, "SdkStatusResult.FromText") : 0);
}

SdkIntPair::SdkIntPair(std::string_view a, std::string_view b)
    : first(RecordText::Int(b, "SdkIntPair")), second(RecordText::Int(a, "SdkIntPair")) {}

void SdkPairRecord::ReportMatch(const base::Value& other) const {
  if (other.IsNull()) throw base::NullError("SdkPairRecord.ReportMatch: there is no object to compare");
  SdkNativeCalls::PairMatchReport(other == first ? 0 : 1);
}

}  // namespace mobile
