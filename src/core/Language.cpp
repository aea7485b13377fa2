/*
 * Converts between `Language` values and their names through one table of enumerators, which
 * Describe fills and both conversions read.
 */
#include "core/Language.h"

#include "base/Describe.h"

namespace game {

void Describe(base::TypeBuilder<Language>& type) {
  // Renaming an entry changes what LanguageName returns and what ParseLanguage accepts.
  type.Enumerator("ChineseSimplified", Language::ChineseSimplified)
      .Enumerator("ChineseTraditional", Language::ChineseTraditional)
      .Enumerator("English", Language::English)
      .Enumerator("Japanese", Language::Japanese)
      .Enumerator("Korean", Language::Korean);
}

std::string LanguageName(Language language) {
  return base::TypeOf<Language>().EnumeratorName(static_cast<int>(language));
}

// "japanese" gives `Language::Japanese`; a name that is not in the table gives nullopt.
std::optional<Language> ParseLanguage(std::string_view name) {
  const auto value = base::TypeOf<Language>().FindEnumerator(name, /*ignoreCase=*/true);
  return value ? std::optional(static_cast<Language>(*value)) : std::nullopt;
}

}  // namespace game
