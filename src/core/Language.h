#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace game {

/// The names are stored in the preferences and appended to content names.
enum class Language { ChineseSimplified, ChineseTraditional, English, Japanese, Korean };

void Describe(base::TypeBuilder<Language>& type);

std::string LanguageName(Language language);
/// Ignores case.
std::optional<Language> ParseLanguage(std::string_view name);

}  // namespace game
