#include "xcode/json/ModFile.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

namespace xcode {

LinkEntry::LinkEntry(std::string_view text) {
  if (!base::ContainsText(text, ModKey::kQualifierMarker)) {
    Name = std::string(text);
    return;
  }
  const std::vector<std::string> parts = base::Split(text, ':');
  if (parts.size() < 2) throw base::FormatError(fmt::format("the link entry \"{}\" has no name", text));
  Name = parts[0];
  Weak = parts[1] == ModKey::kWeakWord;
}

ModFile::ModFile(const std::filesystem::path& path, const std::filesystem::path& baseFolder)
    : path(path), table(JsonValue::Table()) {
  if (!base::FileExists(path)) base::Log::Warning("The mod file {} is missing", path.string());
  name = path.stem().string();
  this->baseFolder = baseFolder.empty() ? path.parent_path() : baseFolder;
  const std::string text(base::WithoutByteOrderMark(base::ReadTextFile(path)));
  base::Log::Info("Mod {}: {}", name, text);
  JsonValue decoded = TokenJsonCodec::Decode(text);
  if (!TokenJsonCodec::DecodeSucceeded()) {
    throw base::FormatError(fmt::format("byte {}: not JSON, near \"{}\"", TokenJsonCodec::ErrorPosition(),
                                        TokenJsonCodec::ErrorExcerpt()));
  }
  if (!decoded.Is(JsonKind::Table)) {
    throw base::CastError(
        fmt::format("byte 0: a mod file holds a JSON object, not a {}", KindName(decoded.Kind())));
  }
  if (decoded.Items().empty()) throw base::FormatError("byte 0: the mod file's object has no members");
  table = std::move(decoded);
}

const JsonValue* ModFile::Section(std::string_view key) const {
  const JsonValue* section = table.Find(key);
  return section && !section->IsNull() ? section : nullptr;
}

const JsonValue* ModFile::ListSection(std::string_view key) const {
  const JsonValue* section = Section(key);
  if (section && !section->Is(JsonKind::List)) {
    throw base::CastError(
        fmt::format("section \"{}\": an array was expected, not a {}", key, KindName(section->Kind())));
  }
  return section;
}

const JsonValue* ModFile::PropertyListEntries() const {
  const JsonValue* section = Section(ModKey::kPropertyListEntries);
  if (section && !section->Is(JsonKind::Table)) {
    throw base::CastError(fmt::format("section \"{}\": an object was expected, not a {}",
                                      ModKey::kPropertyListEntries, KindName(section->Kind())));
  }
  return section;
}

std::optional<std::string> ModFile::GroupName() const {
  const JsonValue* section = table.Find(ModKey::kGroupName);
  if (!section) return std::string();
  if (section->IsNull()) return std::nullopt;
  if (!section->Is(JsonKind::Text)) {
    throw base::CastError(fmt::format("section \"{}\": a string was expected, not a {}", ModKey::kGroupName,
                                      KindName(section->Kind())));
  }
  return section->AsText();
}

std::vector<std::string> ModFile::Texts(std::string_view key, bool required) const {
  const JsonValue* section = ListSection(key);
  if (!section) {
    if (required) throw base::FormatError(fmt::format("section \"{}\" is missing", key));
    return {};
  }
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < section->Items().size(); ++i) {
    const JsonValue& item = section->Items()[i];
    if (!item.Is(JsonKind::Text)) {
      throw base::CastError(fmt::format("section \"{}\", item {}: a string was expected, not a {}", key, i,
                                        KindName(item.Kind())));
    }
    texts.push_back(item.AsText());
  }
  return texts;
}

const std::vector<LinkEntry>& ModFile::LinkEntries() {
  if (linkEntries) return *linkEntries;
  const std::vector<std::string> texts = Texts(ModKey::kLinkEntries, true);
  std::vector<LinkEntry> entries;
  entries.reserve(texts.size());
  for (const std::string& text : texts) {
    base::Log::Info("Link entry {}", text);
    entries.emplace_back(text);
  }
  linkEntries = std::move(entries);
  return *linkEntries;
}

}  // namespace xcode
