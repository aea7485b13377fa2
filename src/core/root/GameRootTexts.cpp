/*
 * Chooses the language and turns text ids into finished text. ChooseLanguage runs at the start of
 * Init, before any table is needed, from the stored name or else the system's language.
 * RestrictLanguageToPlatform needs the constant table and can correct that choice later. GetText
 * looks a row up, fills in its arguments and expands its escapes, and the coloured variants wrap
 * the result in a tag. The font and asset paths are put together from the language in force at the
 * time of the call.
 */
#include "base/Collections.h"
#include "base/Text.h"
#include "core/AssetPath.h"
#include "core/ConstantId.h"
#include "core/RowIds.h"
#include "core/root/GameRoot.h"
#include "core/root/TextEscapes.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/settings/LocalSettingsStore.h"
#include "data/ConfigTables.h"
#include "data/rows/SystemRows.h"
#include "engine/application/Application.h"
#include "engine/math/Random.h"

namespace game {
namespace {

constexpr std::string_view kTextTableName = "Text";
constexpr std::string_view kMissingTextPrefix = "#";

/// By quality; the first is for every other value.
constexpr std::string_view kQualityColors[] = {"#f4e9cf", "#9db0bd", "#7fd083",
                                               "#62b6ee", "#b98af0", "#f2b84b"};

std::string InColor(std::string_view color, std::string_view text) {
  // A colour may come with or without its hash sign: "ffcc00" and "#ffcc00" give the same tag.
  return fmt::format("<color={}{}>{}</color>", color.starts_with('#') ? "" : "#", color, text);
}

std::vector<Language> OfferedLanguages() {
  std::vector<Language> offered;
  for (const auto& row : ConfigTables::GetTable<ConstantRow>()) {
    // The offered languages are constants with ids in one closed range, so both end ids count.
    if (row->id < ConstantId::FirstOfferedLanguage || row->id > ConstantId::LastOfferedLanguage) continue;
    if (!GameRoot::IsInListSetting(row->channelList)) continue;
    const std::optional<Language> language = ParseLanguage(row->value);
    // A bad name stops the whole list instead of being passed over, so a mistake in the table is
    // noticed.
    if (!language) throw FormatError(fmt::format("The constant {} names no language", row->id));
    offered.push_back(*language);
  }
  return offered;
}

}  // namespace

Language GameRoot::ChooseLanguage() {
  const std::string stored = LocalSettingsStore::GetLanguageName();
  if (const std::optional<Language> language = ParseLanguage(stored)) return *language;
  // An empty name only means that nothing has been chosen yet, so it gives no warning.
  if (!stored.empty()) Log::Warning("The stored language \"{}\" is unknown; using the system's", stored);
  return GetSystemLanguageIndex();
}

Language GameRoot::GetSystemLanguageIndex() {
  switch (Application::GetSystemLanguage()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return Language::ChineseSimplified;
    case SystemLanguage::ChineseTraditional: return Language::ChineseTraditional;
    case SystemLanguage::English: return Language::English;
    case SystemLanguage::Japanese: return Language::Japanese;
    case SystemLanguage::Korean: return Language::Korean;
    default: return GameSettingsAsset::Instance().defaultLanguage;
  }
}

void GameRoot::SetLanguage(Language newLanguage) {
  language = newLanguage;
  LocalSettingsStore::SetLanguageName(LanguageName(language));
}

void GameRoot::RestrictLanguageToPlatform() {
  const std::vector<Language> offered = OfferedLanguages();
  if (offered.empty()) {
    Log::Error("No language is offered on this platform");
    return;
  }
  // Keeps the present language if it is offered and otherwise takes the first in table order.
  // Either way the result is stored, so a language that came from the system becomes the player's
  // setting.
  SetLanguage(Contains(offered, language) ? language : offered.front());
}

std::string GameRoot::GetText(int textId, const TextArgs& args) {
  if (textId == 0) return {};
  const Shared<TextRow> row = ConfigTables::GetRow<TextRow>(textId);
  // A missing row shows its id in place of the text, such as "#512", so that the gap can be traced
  // on screen.
  std::string text = row ? row->text : fmt::format("{}{}", kMissingTextPrefix, textId);
  // Without arguments the text is not treated as a format, so braces in it stay as written.
  if (!args.empty()) text = FormatList(text, args);
  // Escapes are expanded after the arguments are in, so those inside an argument are expanded as
  // well.
  return TextEscapes::ExpandLineBreaks(TextEscapes::ExpandHardSpaces(text));
}

std::string GameRoot::GetMarkedText(std::string_view color, int textId, const TextArgs& args) {
  return InColor(color, GetText(textId, args));
}

bool GameRoot::HasTextRow(int textId) { return static_cast<bool>(ConfigTables::FindRow<TextRow>(textId)); }

int GameRoot::GetRandomTipId() {
  // The tips must have consecutive ids from the first one on, as many as the constant says, or the
  // offset could land on an id that is no tip.
  return TextId::FirstTip + Random::Range(0, ConfigTables::GetIntConstant(ConstantId::TipCount));
}

std::string GameRoot::FormatByKind(const FormatArg& value, int quality) {
  // Quality 3 gives "#62b6ee", while one outside the table, such as 9, falls back to the first
  // colour.
  return InColor(kQualityColors[HasIndex(kQualityColors, quality) ? quality : 0], ToText(value));
}

std::string GameRoot::GetKindLabel(int kind) {
  switch (kind) {
    case 1: return "BackdropMeadow";
    case 2: return "BackdropForest";
    case 3: return "BackdropPeaks";
    default: return "BackdropValley";
  }
}

std::string GameRoot::GetLanguageFontPath() {
  return AssetPath::LanguageFontPrefix + LanguageName(Instance().language);
}

std::string GameRoot::GetLanguageAssetPath() {
  return AssetPath::LanguageAssetPrefix + LanguageName(Instance().language);
}

bool GameRoot::IsLanguageTable(std::string_view tableName) { return tableName == kTextTableName; }

}  // namespace game
