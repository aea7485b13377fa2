#include "mobile/records/RecordText.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace mobile::RecordText {

const std::string& Piece(const std::vector<std::string>& pieces, size_t index, std::string_view where) {
  if (index >= pieces.size())
    throw base::RangeError(
        fmt::format("{}: the text has {} pieces, piece {} is missing", where, pieces.size(), index + 1));
  return pieces[index];
}

int32_t Int(std::string_view text, std::string_view where) {
  if (const auto number = base::TryParseInt(text)) return *number;
  throw base::FormatError(fmt::format("{}: \"{}\" is not a 32-bit whole number", where, text));
}

int64_t Long(std::string_view text, std::string_view where) {
  if (const auto number = base::TryParseLong(text)) return *number;
  throw base::FormatError(fmt::format("{}: \"{}\" is not a 64-bit whole number", where, text));
}

base::DateTime Date(std::string_view text, std::string_view where) {
  if (const auto date = base::DateTime::TryParse(text)) return *date;
  throw base::FormatError(fmt::format("{}: \"{}\" is not a date", where, text));
}

base::Bytes Base64(std::string_view text, std::string_view where) {
  try {
    return base::FromBase64(text);
  } catch (const base::Error& error) {
    throw base::FormatError(fmt::format("{}: bad Base64: {}", where, error.what()));
  }
}

}  // namespace mobile::RecordText
