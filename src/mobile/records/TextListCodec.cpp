/*
 * Cuts a separated text into pieces and joins nullable items into one; a null item comes back from
 * `Split` as an empty piece, no longer distinct from an empty text.
 */
#include "mobile/records/TextListCodec.h"

#include <algorithm>

#include "base/Text.h"
#include "mobile/native/Separators.h"

namespace mobile::TextListCodec {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces = base::Split(text, separator);
  // Without a marker `find` gives `end()` and nothing is erased; otherwise the marker goes with
  // everything after it.
  pieces.erase(std::find(pieces.begin(), pieces.end(), kListEnd), pieces.end());
  return pieces;
}

std::string JoinList(const std::vector<std::optional<std::string>>& items, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += separator;
    if (items[i]) joined += *items[i];
  }
  return joined;
}

std::string JoinArray(const std::vector<std::optional<std::string>>* items, std::string_view separator) {
  return items ? JoinList(*items, separator) : std::string();
}

}  // namespace mobile::TextListCodec
