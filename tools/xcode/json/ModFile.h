#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "xcode/json/TokenJsonCodec.h"

namespace xcode {

/// One item of a mod's link lists: a name, perhaps followed by ':' and a qualifier.
class LinkEntry {
 public:
  /// Throws `FormatError` for a text whose ':' leaves no name part.
  explicit LinkEntry(std::string_view text);

  std::string Name;
  bool Weak = false;
};

/// The section keys of a mod file, and the words it uses.
namespace ModKey {
constexpr std::string_view kGroupName = "group";
constexpr std::string_view kLinkEntries = "libraries";
constexpr std::string_view kLinkEntriesB = "frameworks";
constexpr std::string_view kProjectFiles = "files";
constexpr std::string_view kEmbedPaths = "embed";
constexpr std::string_view kSourceFolders = "folders";
constexpr std::string_view kExcludePatterns = "exclude";
constexpr std::string_view kFileSearchPaths = "librarySearchPaths";
constexpr std::string_view kExtraSearchPaths = "headerSearchPaths";
constexpr std::string_view kSettingValuesA = "compilerFlags";
constexpr std::string_view kSettingValuesB = "linkerFlags";
/// The same text as the root element of an XML property list.
constexpr std::string_view kPropertyListEntries = "plist";
constexpr std::string_view kSpareList = "notes";
constexpr std::string_view kQualifierMarker = ":";
constexpr std::string_view kWeakWord = "weak";
}  // namespace ModKey

/// A mod description: a JSON object whose members say what to add to a project. Loading checks that the
/// file holds a non-empty object; each accessor checks its own section's kind and throws `CastError` for
/// a section of the wrong kind.
class ModFile {
 public:
  /// An empty base folder means the folder of the file. Throws `IoError` for a missing file and
  /// `FormatError`, naming the file and the place, for one that is no non-empty JSON object.
  ModFile(const std::filesystem::path& path, const std::filesystem::path& baseFolder = {});

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::filesystem::path& BaseFolder() const { return baseFolder; }
  void SetBaseFolder(std::filesystem::path value) { baseFolder = std::move(value); }
  const std::filesystem::path& Path() const { return path; }

  /// The empty text when the section is absent; none when it holds null.
  std::optional<std::string> GroupName() const;
  /// Throws `FormatError` when the section is absent. The same list on every call.
  const std::vector<LinkEntry>& LinkEntries();

  /// Each is null when the section is absent or null.
  const JsonValue* LinkEntriesB() const { return ListSection(ModKey::kLinkEntriesB); }
  const JsonValue* ProjectFiles() const { return ListSection(ModKey::kProjectFiles); }
  const JsonValue* EmbedPaths() const { return ListSection(ModKey::kEmbedPaths); }
  const JsonValue* SourceFolders() const { return ListSection(ModKey::kSourceFolders); }
  const JsonValue* ExcludePatterns() const { return ListSection(ModKey::kExcludePatterns); }
  const JsonValue* FileSearchPaths() const { return ListSection(ModKey::kFileSearchPaths); }
  const JsonValue* ExtraSearchPaths() const { return ListSection(ModKey::kExtraSearchPaths); }
  const JsonValue* SettingValuesA() const { return ListSection(ModKey::kSettingValuesA); }
  const JsonValue* SettingValuesB() const { return ListSection(ModKey::kSettingValuesB); }
  const JsonValue* SpareList() const { return ListSection(ModKey::kSpareList); }
  const JsonValue* PropertyListEntries() const;

  /// The texts of a list section, checked one by one; throws `FormatError` when a required one is absent
  /// and `CastError`, naming the item, for an item that is no text.
  std::vector<std::string> Texts(std::string_view key, bool required) const;

 private:
  const JsonValue* Section(std::string_view key) const;
  const JsonValue* ListSection(std::string_view key) const;

  std::filesystem::path path;
  JsonValue table;
  std::optional<std::vector<LinkEntry>> linkEntries;
  std::string name;
  std::filesystem::path baseFolder;
};

}  // namespace xcode
