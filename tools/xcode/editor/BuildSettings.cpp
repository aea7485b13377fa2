// The build settings of configurations: list settings that gain values once each, and a setting on named
// configurations.

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Text.h"
#include "xcode/editor/ProjectEditor.h"

namespace xcode {

namespace {

namespace SettingKey {
constexpr std::string_view kFolderSearchPaths = "FRAMEWORK_SEARCH_PATHS";
constexpr std::string_view kFileSearchPaths = "LIBRARY_SEARCH_PATHS";
constexpr std::string_view kExtraSearchPaths = "HEADER_SEARCH_PATHS";
constexpr std::string_view kSettingA = "OTHER_CFLAGS";
constexpr std::string_view kSettingB = "OTHER_LDFLAGS";
}  // namespace SettingKey

// Given to SetSetting as the configuration name, this selects all configurations.
constexpr std::string_view kAllConfigurations = "All";
/// Settings hold stored texts, so the quote that the build system reads is a backslash pair.
constexpr std::string_view kQuote = "\\\"";
constexpr std::string_view kRecursiveSuffix = "/**";
// In a quoted recursive path the closing quote stands before the suffix, which must stay outside
// the quotes to keep its meaning.
constexpr std::string_view kQuotedRecursiveSuffix = "\\\"/**";

ProjectList One(std::string_view value) { return ProjectList({ProjectValue(value)}); }

/// The list under the key, made from a single text or made new.
ProjectList& ListSetting(ProjectDictionary& settings, std::string_view key) {
  ProjectValue* present = settings.Find(key);
  // A setting that was a single text keeps it as the first item of the new list, so a project that
  // has -ObjC as plain text does not lose it when a second flag arrives.
  if (!present) {
    settings.Add(key, NewList());
  } else if (present->IsText()) {
    *present = ProjectValue(NewList({*present}));
  }
  // Looked up again, since `present` is null when the key was added just now.
  return settings.At(key).AsList();
}

}  // namespace

// Gives a reference into the configuration's own data, so what callers add through it becomes part
// of the project. A configuration without settings gains an empty dictionary first.
ProjectDictionary& BuildConfigurationObject::EnsureSettings() {
  if (!ContainsKey(ProjectKey::kBuildSettings)) Add(ProjectKey::kBuildSettings, NewDictionary());
  return Data().At(ProjectKey::kBuildSettings).AsDictionary();
}

// Adds the values that the list lacks and tells whether there were any. Without values the key is
// not created, though the settings dictionary may be.
bool BuildConfigurationObject::AddToListSetting(const ProjectList& values, std::string_view key, bool quote) {
  ProjectDictionary& settings = EnsureSettings();
  bool changed = false;
  for (const ProjectValue& item : values.Items()) {
    std::string value = item.AsText();
    ProjectList& list = ListSetting(settings, key);
    // The build system splits list items at spaces, so a path with a space is quoted even when the
    // caller did not ask for it.
    if (base::ContainsText(value, " ")) quote = true;
    if (quote) {
      value = value.ends_with(kRecursiveSuffix)
                  ? std::string(kQuote) + base::Replace(value, kRecursiveSuffix, kQuotedRecursiveSuffix)
                  : std::string(kQuote) + value + std::string(kQuote);
    }
    // The comparison comes after quoting, because the list holds the quoted form; comparing the
    // plain value would add a path with a space again on each run.
    if (list.Contains(value)) continue;
    list.Add(value);
    changed = true;
  }
  return changed;
}

bool BuildConfigurationObject::AddToListSettingOne(std::string_view value, std::string_view key) {
  return AddToListSetting(One(value), key, false);
}

bool BuildConfigurationObject::AddFolderSearchPaths(const ProjectList& values) {
  return AddToListSetting(values, SettingKey::kFolderSearchPaths, false);
}

bool BuildConfigurationObject::AddExtraSearchPaths(const ProjectList& values) {
  return AddToListSetting(values, SettingKey::kExtraSearchPaths, false);
}

bool BuildConfigurationObject::AddFileSearchPaths(const ProjectList& values) {
  base::Log::Info("Adding library search paths {}", values.Describe());
  return AddToListSetting(values, SettingKey::kFileSearchPaths, false);
}

// Works like AddToListSetting but leaves spaces alone. Compiler and linker flags may hold several
// words, and quotes around them would turn them into one argument.
bool BuildConfigurationObject::AppendUnquoted(const ProjectList& values, std::string_view key) {
  ProjectDictionary& settings = EnsureSettings();
  bool changed = false;
  for (const ProjectValue& item : values.Items()) {
    const std::string& value = item.AsText();
    ProjectList& list = ListSetting(settings, key);
    // Flags are compared as whole texts, so "-lz" is still added beside an item "-lz -lc++".
    if (list.Contains(value)) continue;
    list.Add(value);
    changed = true;
  }
  return changed;
}

bool BuildConfigurationObject::AppendSettingA(const ProjectList& values) {
  return AppendUnquoted(values, SettingKey::kSettingA);
}

bool BuildConfigurationObject::AppendSettingA(std::string_view value) { return AppendSettingA(One(value)); }

bool BuildConfigurationObject::AppendSettingB(const ProjectList& values) {
  return AppendUnquoted(values, SettingKey::kSettingB);
}

bool BuildConfigurationObject::AppendSettingB(std::string_view value) { return AppendSettingB(One(value)); }

// A setting held as text is replaced, while a list is kept and extended: setting b turns the text
// a into the list (b), but the list (a) into (a, b). This differs from ListSetting, which keeps
// the text. The result is false when a list had the value already.
bool BuildConfigurationObject::SetOrAppend(std::string_view key, std::string_view value) {
  base::Log::Info("Setting {} {}", key, value);
  if (!ContainsKey(ProjectKey::kBuildSettings)) base::Log::Info("The configuration gains its build settings");
  ProjectDictionary& settings = EnsureSettings();
  ProjectValue* present = settings.Find(key);
  if (present && present->IsText()) {
    *present = ProjectValue(NewList());
  } else if (!present) {
    base::Log::Info("A new setting {}", key);
    settings.Add(key, NewList());
  }
  ProjectList& list = settings.At(key).AsList();
  if (list.Contains(value)) return false;
  base::Log::Info("Appending to {}: {}", key, value);
  list.Add(value);
  return true;
}

// Gives a new dictionary, so keys added to it or removed from it do not change the configuration.
// The result is empty when the configuration has no settings dictionary, which differs from having
// one without entries.
std::optional<SortedProjectDictionary> BuildConfigurationObject::Settings() const {
  const ProjectValue* settings = Data().Find(ProjectKey::kBuildSettings);
  if (!settings) return std::nullopt;
  SortedProjectDictionary sorted;
  sorted.AppendAll(settings->AsDictionary());
  return sorted;
}

// The values go to every configuration of the project. The project counts as modified, and the
// result is true, even when the configurations had the values already; the other methods here that
// add a list of values do the same.
bool ProjectEditor::AddFolderSearchPaths(const ProjectList& values) {
  for (const auto& configuration : BuildConfigurations().Objects())
    configuration->AddFolderSearchPaths(values);
  modified = true;
  return true;
}

bool ProjectEditor::AddExtraSearchPaths(const ProjectList& values) {
  base::Log::Info("Adding header search paths {}", values.Describe());
  for (const auto& configuration : BuildConfigurations().Objects())
    configuration->AddExtraSearchPaths(values);
  modified = true;
  return true;
}

bool ProjectEditor::AddFileSearchPaths(const ProjectList& values) {
  base::Log::Info("Adding library search paths {}", values.Describe());
  for (const auto& configuration : BuildConfigurations().Objects()) configuration->AddFileSearchPaths(values);
  modified = true;
  return true;
}

bool ProjectEditor::AddSettingValuesA(const ProjectList& values) {
  for (const auto& configuration : BuildConfigurations().Objects()) configuration->AppendSettingA(values);
  modified = true;
  return true;
}

bool ProjectEditor::AddSettingValuesB(const ProjectList& values) {
  // Each configuration drops the values it has already, so one that lacks a flag gains it while
  // the others stay as they are.
  for (const auto& configuration : BuildConfigurations().Objects()) configuration->AppendSettingB(values);
  modified = true;
  return true;
}

bool ProjectEditor::SetSetting(std::string_view key, std::string_view value,
                               std::string_view configurationName) {
  base::Log::Info("Setting {} {} {}", key, value, configurationName);
  for (const auto& configuration : BuildConfigurations().Objects()) {
    const std::string& name = configuration->Data().At(ProjectKey::kName).AsText();
    // Names must match exactly, and a name that no configuration has changes nothing. A match
    // marks the project as modified even when the value was there before.
    if (name == configurationName || configurationName == kAllConfigurations) {
      configuration->SetOrAppend(key, value);
      modified = true;
    }
  }
  return modified;
}

}  // namespace xcode
