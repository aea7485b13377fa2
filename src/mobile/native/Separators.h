#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

// The texts that the native half and this layer agree on. The native half reads these exact forms, so a value
// that holds one of them cannot be sent unescaped: callers refuse it (`RequireNoSeparator`).
namespace mobile {

/// Between the fields of a native answer or of a joined list. One character, so that splitting at its first
/// character and at the whole text agree.
inline constexpr std::string_view kFieldSeparator = "|";
/// Between the records of a list answer, and between the pieces of a stored record. Split as a whole text.
inline constexpr std::string_view kRecordSeparator = "^^";
/// Between the items of a list inside one field.
inline constexpr std::string_view kListSeparator = ",";
/// The field that closes a list of records or pairs.
inline constexpr std::string_view kListEnd = "#end";
/// The text of a flag field that is set.
inline constexpr std::string_view kFlagSetText = "set";

/// Between the fields of a promo request text or reply, and between a key and its value in an option text.
inline constexpr std::string_view kPromoFieldSeparator = "~";
/// Between the entries of a promo request's lists and the fields of some promo replies.
inline constexpr std::string_view kPromoListSeparator = ";";
/// Between two key/value pairs of a promo option text.
inline constexpr std::string_view kPromoPairSeparator = "&";
/// The three deeper levels of a promo reply: groups, the items of a group, and an item's key and value. The
/// two top levels are the field and list separators.
inline constexpr std::string_view kPromoGroupSeparator = ",";
inline constexpr std::string_view kPromoItemSeparator = ":";
inline constexpr std::string_view kPromoKeyValueSeparator = "=";

/// The items, each followed by the field separator, with every trailing separator character cut off, so
/// that empty last items vanish too. Nothing is escaped.
std::string JoinList(const std::vector<std::string>& items);
/// The text cut at every field separator character, empty fields kept: the empty text gives one empty item.
std::vector<std::string> SplitList(std::string_view text);

/// Throws `ArgumentError` naming the operation when the value holds one of the separators.
void RequireNoSeparator(std::string_view value, std::string_view operation,
                        std::initializer_list<std::string_view> separators);

}  // namespace mobile
