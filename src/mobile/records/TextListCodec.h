#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lists of texts in one text, as native replies carry them: pieces joined by a separator text, optionally
// closed by the layer's end marker (`kListEnd`).
namespace mobile::TextListCodec {

/// The pieces between every occurrence of the separator, empty ones kept, up to the first piece that is the
/// end marker.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The items with the separator between them; a null item adds nothing but its separators. Never writes the
/// end marker.
std::string JoinList(const std::vector<std::optional<std::string>>& items, std::string_view separator);
/// The same; the empty text for no array.
std::string JoinArray(const std::vector<std::optional<std::string>>* items, std::string_view separator);

}  // namespace mobile::TextListCodec
