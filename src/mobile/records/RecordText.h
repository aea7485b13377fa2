#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Text.h"

// What the record parsers share: a failure names the record and the operation that refused the text.
namespace mobile::RecordText {

/// The piece at a place counted from 0; throws `RangeError` naming `where` when the text has too few.
const std::string& Piece(const std::vector<std::string>& pieces, size_t index, std::string_view where);
/// A decimal number, white space and a sign allowed; throws `FormatError` naming `where`.
int32_t Int(std::string_view text, std::string_view where);
int64_t Long(std::string_view text, std::string_view where);
/// A date and time as the invariant culture writes it; throws `FormatError` naming `where`.
base::DateTime Date(std::string_view text, std::string_view where);
/// Standard Base64 with padding; throws `FormatError` naming `where`.
base::Bytes Base64(std::string_view text, std::string_view where);

}  // namespace mobile::RecordText
