/*
 * Collects the texts in all languages by id, and checks that ids used elsewhere exist. The
 * constructor reads the texts files and notes errors text by text, so one bad entry does not hide
 * the others. After that the object does not change: Tables and CheckUses look ids up in it, and
 * Rows picks out one language.
 */
#include "pack/Texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/Parse.h"
#include "core/ObjectNames.h"

namespace tools {
namespace {

// Exactly the eight-digit numbers that begin with 80: 80000015 is a text id, 81000000 is not.
constexpr int64_t kFirstTextId = 80000000;
constexpr int64_t kLastTextId = 80999999;

/// The numbers of a text's "{0}" and "{1:00}".
std::set<std::string> Placeholders(const std::string& text) {
  // A set, so that a translation may reorder or repeat them: `{1} {0}` matches `{0} {1}`.
  std::set<std::string> numbers;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const size_t end = std::min(text.find_first_not_of("0123456789", open + 1), text.size());
    // `{1:00}` gives `1`; a brace without a digit after it, as in `{name}`, is passed over.
    if (end > open + 1) numbers.insert(text.substr(open + 1, end - open - 1));
  }
  return numbers;
}

}  // namespace

Texts::Texts(const SourceTree& sources, Theme& theme, Problems& problems) {
  for (const SourceFile* file : sources.OfKind(FileKind::Texts)) {
    problems.Try([&] {
      const Json document = file->Parse();
      for (const Json::Member& text : document.Members())
        problems.Try([&] { Add(text.key, text.value, theme); });
    });
  }
}

void Texts::Add(const std::string& idText, const Json& versions, Theme& theme) {
  // 0 lies outside the range, so a key that is no number fails the same test.
  const int id = TryParseInt(idText).value_or(0);
  if (!IsTextId(id))
    versions.Fail(fmt::format("\"{}\" is no text id: eight digits that begin with 80", idText));
  // Entered before its versions are checked, so a faulty text still counts as known and its uses
  // are not reported too.
  const auto [entry, isNew] = texts.try_emplace(id, Text{versions.Place()});
  Text& text = entry->second;
  if (!isNew) versions.Fail(fmt::format("the text {} is already defined at {}", id, text.place));
  // A single text serves for all languages.
  if (versions.IsText()) return text.versions.fill(theme.ApplyToMarkup(versions.AsText(), versions));

  if (versions.Items().size() > kLanguages.size()) versions.Fail("there are only five languages");
  // A list has to give every language, none of them empty. English comes first, so each later
  // version can be compared with it.
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (i >= versions.Size() || versions.At(i).AsText().empty()) {
      versions.Fail(fmt::format("the text {} lacks the language {}", id, game::LanguageName(kLanguages[i])));
    }
    text.versions[i] = theme.ApplyToMarkup(versions.At(i).AsText(), versions.At(i));
    if (Placeholders(text.versions[i]) != Placeholders(text.versions[0])) {
      versions.At(i).Fail(fmt::format("the text {} has other placeholders in {} than in English", id,
                                      game::LanguageName(kLanguages[i])));
    }
  }
}

bool Texts::IsTextId(int64_t number) { return number >= kFirstTextId && number <= kLastTextId; }

void Texts::Require(int64_t id, const Json& place) const {
  if (!Has(id)) place.Fail(fmt::format("unknown text id {}", id));
}

void Texts::CheckUses(const Json& document) const {
  if (document.IsInteger() && IsTextId(document.AsInt64())) Require(document.AsInt64(), document);
  if (document.IsArray()) {
    for (const Json& item : document.Items()) CheckUses(item);
  }
  if (!document.IsObject()) return;
  for (const Json::Member& member : document.Members()) {
    if (NodeKey::IsChild(member.key)) {
      // For a renamed object the error points at the new name.
      const Json* rename = member.value.Find("name");
      CheckObjectName(NodeKey::ChildName(member), rename ? *rename : member.value);
    }
    CheckUses(member.value);
  }
}

// Names without either prefix pass; after a prefix, anything but the id of a known text is an
// error.
void Texts::CheckObjectName(const std::string& name, const Json& place) const {
  for (const std::string_view prefix :
       {game::ViewNodeName::TextIdPrefix, game::ViewNodeName::SecondTextIdPrefix}) {
    if (!name.starts_with(prefix)) continue;
    const std::optional<int> id = TryParseInt(name.substr(prefix.size()));
    if (!id) place.Fail(fmt::format("a name that begins with \"{}\" must go on with a text id", prefix));
    Require(*id, place);
  }
}

Json Texts::Rows(game::Language language) const {
  // `language` has to be one of kLanguages, as its position there picks the version.
  const auto column = static_cast<size_t>(std::ranges::find(kLanguages, language) - kLanguages.begin());
  Json rows = Json::Array();
  for (const auto& [id, text] : texts) {
    Json& row = rows.Add({});
    row.Set("id", id);
    row.Set("text", text.versions[column]);
  }
  return rows;
}

}  // namespace tools
