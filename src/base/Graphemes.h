#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Cuts a text into what a reader takes for single characters: a letter stays with its accents.
std::vector<std::string> SplitGraphemes(std::string_view text);

}  // namespace base
