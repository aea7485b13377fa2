/*
 * Reads promo records from reply parts that are already split, taking each field from a fixed
 * place. The numbers are parsed in the initializer lists, so a bad one stops the record before its
 * constructor body runs.
 */
#include "mobile/promo/PromoRecords.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "mobile/records/RecordText.h"

namespace mobile {

PromoPoint::PromoPoint(base::Shared<PromoRecordTable> kind, const std::vector<std::string>& parts,
                       std::string_view separator)
    : startTime(RecordText::Long(RecordText::Piece(parts, 1, "PromoPoint"), "PromoPoint")),
      endTime(RecordText::Long(RecordText::Piece(parts, 2, "PromoPoint"), "PromoPoint")),
      kind(std::move(kind)) {
  for (size_t i = 3; i < parts.size(); ++i) {
    // An empty part, such as two separators in a row leave behind, is not an error.
    if (parts[i].empty()) continue;
    const std::vector<std::string> pieces = base::Split(parts[i], separator);
    if (pieces.size() < 2)
      throw base::FormatError(fmt::format("PromoPoint: the value \"{}\" has no separator", parts[i]));
    if (values.Find(pieces[0]))
      throw base::FormatError(fmt::format("PromoPoint: the value {} comes twice", pieces[0]));
    values.Set(pieces[0], pieces[1]);
  }
}

// Members are initialized in declaration order, so the read of part 6 comes before `texts`. It
// fails for fewer than seven parts, which keeps the unchecked indexes 0 to 5 in range.
PromoSource::PromoSource(const std::vector<std::string>& parts)
    : kind(base::MakeShared<PromoRecordTable>(RecordText::Piece(parts, 1, "PromoSource"))),
      sourceType(RecordText::Int(RecordText::Piece(parts, 6, "PromoSource"), "PromoSource")),
      texts{parts[0], parts[2], parts[3], parts[4], parts[5]} {}

}  // namespace mobile
