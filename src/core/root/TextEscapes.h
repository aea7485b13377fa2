#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"

/// What a text may write with a backslash, for translators whose tools cannot hold the character itself.
namespace game::TextEscapes {

inline std::string ExpandHardSpaces(std::string_view text) { return base::Replace(text, "\\_", "\u00A0"); }
inline std::string ExpandLineBreaks(std::string_view text) { return base::Replace(text, "\\n", "\n"); }

}  // namespace game::TextEscapes
