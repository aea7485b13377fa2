/*
 * Reads the offered languages from constant rows within an id range, derives their flag and name,
 * and applies a change of language.
 */
#include "ui/screens/hub/OfferedLanguages.h"

#include "core/ConstantId.h"
#include "core/root/GameRoot.h"
#include "data/ConfigTables.h"
#include "data/rows/SystemRows.h"

namespace game {
namespace {

// The language's number is added to this, so number 2 reads text 80708402; renumbering the
// languages would shift their names.
constexpr int kFirstOwnNameText = 80708400;

}  // namespace

std::vector<Language> ListOfferedLanguages() {
  std::vector<Language> languages;
  for (const auto& row : ConfigTables::GetTable<ConstantRow>()) {
    if (row->id < ConstantId::FirstOfferedLanguage || row->id > ConstantId::LastOfferedLanguage) continue;
    const std::optional<Language> language = ParseLanguage(row->value);
    if (language && GameRoot::IsInListSetting(row->channelList)) languages.push_back(*language);
  }
  return languages;
}

std::string FlagSpriteOf(Language language) { return "Flag" + LanguageName(language); }

std::string OwnNameOf(Language language) {
  return GameRoot::GetText(kFirstOwnNameText + static_cast<int>(language));
}

void SwitchLanguage(Language language) {
  GameRoot::Instance().SetLanguage(language);
  // The language must be set before the restart.
  GameRoot::RestartToTitleB();
}

}  // namespace game
