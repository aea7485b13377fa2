#include "mobile/records/LocalRecord.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"

namespace mobile {

LocalRecord LocalRecord::FromText(std::string_view joined) {
  constexpr std::string_view kWhere = "LocalRecord.FromText";
  const std::vector<std::string> pieces = base::Split(joined, kRecordSeparator);
  const int32_t id = RecordText::Int(RecordText::Piece(pieces, 0, kWhere), kWhere);
  const int64_t ticks = RecordText::Long(RecordText::Piece(pieces, 3, kWhere), kWhere);
  return LocalRecord(id, pieces[1], pieces[2], base::DateTime(ticks));
}

std::string LocalRecord::Encode() const {
  RequireNoSeparator(textA, "LocalRecord.Encode", {kRecordSeparator});
  RequireNoSeparator(textB, "LocalRecord.Encode", {kRecordSeparator});
  const std::string joined =
      fmt::format("{1}{0}{2}{0}{3}{0}{4}", kRecordSeparator, id, textA, textB, time.Ticks());
  return base::ToBase64(joined);
}

SdkStatusTextRecord::SdkStatusTextRecord(std::string_view statusText, std::string extraText)
    : SdkIntPair(kSecond, statusText) {
  if (Status() == -1) text = std::move(extraText);
}

}  // namespace mobile
