/*
 * Splits text into grapheme clusters by asking utf8proc, between neighbouring code points, whether
 * a new one begins.
 */
#include "base/Graphemes.h"

#include <utf8proc.h>

#include "base/Text.h"

namespace base {

std::vector<std::string> SplitGraphemes(std::string_view text) {
  std::vector<std::string> graphemes;
  // Carried through the loop, because some breaks depend on more than two neighbours.
  utf8proc_int32_t state = 0;
  char32_t previous = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    if (graphemes.empty() || utf8proc_grapheme_break_stateful(previous, character, &state))
      graphemes.emplace_back();
    graphemes.back() += EncodeUtf8(character);
    previous = character;
  }
  return graphemes;
}

}  // namespace base
