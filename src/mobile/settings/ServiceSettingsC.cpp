#include "mobile/settings/ServiceSettingsC.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/WorldState.h"
#include "mobile/services/ServiceUtil.h"

namespace mobile {
namespace {

struct FileBackedName {
  FileBackedKind kind;
  std::string_view name;
};

// In ascending order of value.
constexpr FileBackedName kFileBackedNames[] = {
    {FileBackedKind::Audio, "Audio"},
    {FileBackedKind::Banner, "Banner"},
    {FileBackedKind::Calendar, "Calendar"},
    {FileBackedKind::Camera, "Camera"},
    {FileBackedKind::Contacts, "Contacts"},
    {FileBackedKind::Files, "Files"},
    {FileBackedKind::Friends, "Friends"},
    {FileBackedKind::Gallery, "Gallery"},
    {FileBackedKind::Leaderboard, "Leaderboard"},
    {FileBackedKind::Location, "Location"},
    {FileBackedKind::Messages, "Messages"},
    {FileBackedKind::Microphone, "Microphone"},
    {FileBackedKind::Notifications, "Notifications"},
    {FileBackedKind::Payments, "Payments"},
    {FileBackedKind::Photos, "Photos"},
    {FileBackedKind::Profile, "Profile"},
    {FileBackedKind::Sharing, "Sharing"},
    {FileBackedKind::Storage, "Storage"},
    {FileBackedKind::Video, "Video"},
};

struct DescribedName {
  DescribedKind kind;
  std::string_view name;
  /// Empty for none.
  std::string_view description;
};

constexpr DescribedName kDescribedNames[] = {
    {DescribedKind::Basic, "Basic", ""},
    {DescribedKind::Social, "Social", "Friends and sharing"},
    {DescribedKind::Store, "Store", "Purchases"},
    {DescribedKind::Rewards, "Rewards", ""},
    {DescribedKind::Analytics, "Analytics", "Usage reports"},
};

constexpr FileBackedKind kDefaultKinds[] = {
    FileBackedKind::Leaderboard, FileBackedKind::Audio,         FileBackedKind::Banner,
    FileBackedKind::Calendar,    FileBackedKind::Contacts,      FileBackedKind::Files,
    FileBackedKind::Friends,     FileBackedKind::Gallery,       FileBackedKind::Location,
    FileBackedKind::Messages,    FileBackedKind::Notifications, FileBackedKind::Payments,
    FileBackedKind::Photos,      FileBackedKind::Profile,       FileBackedKind::Sharing,
    FileBackedKind::Storage,
};

std::string_view NameOf(FileBackedKind kind) {
  for (const FileBackedName& entry : kFileBackedNames) {
    if (entry.kind == kind) return entry.name;
  }
  throw base::ArgumentError(fmt::format("{} is no file-backed kind", static_cast<int32_t>(kind)));
}

const DescribedName& EntryOf(DescribedKind kind) {
  for (const DescribedName& entry : kDescribedNames) {
    if (entry.kind == kind) return entry;
  }
  throw base::ArgumentError(fmt::format("{} is no described kind", static_cast<int32_t>(kind)));
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string LowerExtension(const std::filesystem::path& path) {
  return Lower(path.filename().extension().string());
}

template <class Entry>
auto FindFirst(const std::vector<base::Shared<Entry>>& list, auto matches) -> base::Shared<Entry> {
  const auto found =
      std::ranges::find_if(list, [&](const base::Shared<Entry>& entry) { return matches(*entry); });
  return found == list.end() ? nullptr : *found;
}

// Member names that the lists use, each taken out once.
void TakeOut(std::vector<std::string>& working, std::string_view name) {
  if (const auto found = std::ranges::find(working, name); found != working.end()) working.erase(found);
}

struct Defaults {
  std::vector<base::Shared<FileBackedEntry>> entries;
};

}  // namespace

std::string FileBackedEntry::Name() const { return std::string(NameOf(kind)); }

std::string FileBackedEntry::FileName() const {
  return Name() + std::string(SettingsCatalog::kKindFileExtension);
}

FileBackedKind FileBackedEntry::SetFromFileName(std::string_view fileName) {
  const std::string name = Lower(base::Replace(fileName, SettingsCatalog::kKindFileExtension, ""));
  for (const FileBackedName& entry : kFileBackedNames) {
    if (Lower(entry.name) == name) return kind = entry.kind;
  }
  throw base::ArgumentError(fmt::format("FileBackedEntry.SetFromFileName: {} names no kind", fileName));
}

std::string DescribedEntry::Description() const { return SettingsCatalog::DescriptionOf(kind); }

void KeyedItem::Link(const base::Shared<KeyedItem>& other) {
  ServiceSettingsAssetC& settings = ServiceSettingsAssetC::Instance();
  const auto replaces = [&](const KeyedItem& linked) {
    if (kind == 5) return linked.key == other->key;
    return kind == 4 && other->kind == 0 && linked.kind == 0 && linked.text2 == other->text2;
  };
  if (kind == 5 || (kind == 4 && other->kind == 0)) {
    for (const std::string& name : std::vector<std::string>(names)) {
      const base::Shared<KeyedItem> linked = settings.FindLinkedItem(name);
      if (linked && replaces(*linked)) {
        settings.RemoveItem(linked, names);
        break;
      }
    }
  }
  std::string name = std::to_string(IncrementPrefsCounter());
  settings.itemLinks.push_back(base::MakeShared<ItemLink>(other, name));
  names.push_back(std::move(name));
}

void ServiceSettingsAssetC::Describe(base::TypeBuilder<ServiceSettingsAssetC>& type) {
  type.Base<engine::ScriptableObject>()
      .Field("leadingFlag", &ServiceSettingsAssetC::leadingFlag)
      .Field("names", &ServiceSettingsAssetC::names);
}

bool ServiceSettingsAssetC::HasFileBackedEntry(FileBackedKind kind) {
  return bool(FindFileBackedEntry(kind));
}

base::Shared<FileBackedEntry> ServiceSettingsAssetC::FindFileBackedEntry(FileBackedKind kind) {
  return FindFirst(Instance().fileBackedEntries,
                   [&](const FileBackedEntry& entry) { return entry.kind == kind; });
}

base::Shared<FileBackedEntry> ServiceSettingsAssetC::GetOrAddFileBackedEntry(FileBackedKind kind,
                                                                             bool flagged) {
  if (base::Shared<FileBackedEntry> found = FindFileBackedEntry(kind)) return found;
  return Instance().fileBackedEntries.emplace_back(base::MakeShared<FileBackedEntry>(kind, flagged));
}

bool ServiceSettingsAssetC::HasDescribedEntry(std::string_view description) {
  return bool(FindFirst(Instance().describedEntries,
                        [&](const DescribedEntry& entry) { return entry.Description() == description; }));
}

base::Shared<DescribedEntry> ServiceSettingsAssetC::FindDescribedEntry(DescribedKind kind) {
  return FindFirst(Instance().describedEntries,
                   [&](const DescribedEntry& entry) { return entry.kind == kind; });
}

base::Shared<DescribedEntry> ServiceSettingsAssetC::GetOrAddDescribedEntry(DescribedKind kind) {
  if (base::Shared<DescribedEntry> found = FindDescribedEntry(kind)) return found;
  return Instance().describedEntries.emplace_back(base::MakeShared<DescribedEntry>(kind));
}

bool ServiceSettingsAssetC::HasKeyedItem(std::string_view key) { return bool(FindKeyedItem(key)); }

base::Shared<KeyedItem> ServiceSettingsAssetC::FindKeyedItem(std::string_view key) {
  return FindFirst(Instance().keyedItems, [&](const KeyedItem& item) { return item.key == key; });
}

void ServiceSettingsAssetC::AddNamedItem(std::string name) {
  auto item = base::MakeShared<NamedItem>();
  item->name = std::move(name);
  namedItems.push_back(std::move(item));
}

void ServiceSettingsAssetC::PutKeyedItem(base::Shared<KeyedItem> item) {
  std::erase_if(keyedItems, [&](const base::Shared<KeyedItem>& kept) { return kept->key == item->key; });
  keyedItems.push_back(std::move(item));
}

void ServiceSettingsAssetC::AddLink(std::string name, base::Shared<KeyedItem> item) {
  itemLinks.push_back(base::MakeShared<ItemLink>(std::move(item), std::move(name)));
}

std::optional<std::string> ServiceSettingsAssetC::FindLinkName(const KeyedItem& item) const {
  for (const base::Shared<ItemLink>& link : itemLinks) {
    if (link->item->Equals(item)) return link->name;
  }
  return std::nullopt;
}

base::Shared<KeyedItem> ServiceSettingsAssetC::FindLinkedItem(std::string_view name) const {
  for (const base::Shared<ItemLink>& link : itemLinks) {
    if (link->name == name) return link->item;
  }
  return nullptr;
}

void ServiceSettingsAssetC::RemoveItem(const base::Shared<KeyedItem>& item,
                                       std::vector<std::string>& linkNames) {
  std::vector<base::Shared<KeyedItem>>& shared = Instance().keyedItems;
  if (const auto found = std::ranges::find(shared, item); found != shared.end()) {
    shared.erase(found);
    return;
  }
  const auto link = std::ranges::find_if(
      itemLinks, [&](const base::Shared<ItemLink>& candidate) { return candidate->item->Equals(*item); });
  if (link == itemLinks.end()) return;
  const std::string name = (*link)->name;
  itemLinks.erase(link);
  if (const auto named = std::ranges::find(linkNames, name); named != linkNames.end()) linkNames.erase(named);
}

const std::vector<base::Shared<FileBackedEntry>>& SettingsCatalog::DefaultFileBackedEntries() {
  std::vector<base::Shared<FileBackedEntry>>& entries = engine::WorldState<Defaults>().entries;
  if (entries.empty()) {
    for (const FileBackedKind kind : kDefaultKinds)
      entries.push_back(base::MakeShared<FileBackedEntry>(kind, false));
  }
  return entries;
}

std::vector<base::Shared<FileBackedEntry>> SettingsCatalog::RemainingFileBackedEntries() {
  std::vector<std::string> working;
  for (const FileBackedName& entry : kFileBackedNames) working.emplace_back(entry.name);
  for (const auto& entry : ServiceSettingsAssetC::Instance().fileBackedEntries)
    TakeOut(working, entry->Name());
  for (const auto& entry : DefaultFileBackedEntries()) TakeOut(working, entry->Name());
  std::vector<base::Shared<FileBackedEntry>> remaining;
  for (const FileBackedName& entry : kFileBackedNames) {
    if (std::ranges::find(working, entry.name) != working.end())
      remaining.push_back(base::MakeShared<FileBackedEntry>(entry.kind, false));
  }
  return remaining;
}

std::vector<std::string> SettingsCatalog::RemainingFileBackedNames() {
  std::vector<std::string> names;
  for (const auto& entry : RemainingFileBackedEntries()) names.push_back(entry->Name());
  return names;
}

std::vector<int> SettingsCatalog::RemainingFileBackedIndices() {
  std::vector<int> indices(RemainingFileBackedNames().size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
  return indices;
}

std::vector<base::Shared<DescribedEntry>> SettingsCatalog::RemainingDescribedEntries() {
  std::vector<std::string> working;
  for (const DescribedName& entry : kDescribedNames) working.emplace_back(entry.name);
  for (const auto& entry : ServiceSettingsAssetC::Instance().describedEntries)
    TakeOut(working, EntryOf(entry->kind).name);
  std::vector<base::Shared<DescribedEntry>> remaining;
  for (const DescribedName& entry : kDescribedNames) {
    if (std::ranges::find(working, entry.name) != working.end())
      remaining.push_back(base::MakeShared<DescribedEntry>(entry.kind));
  }
  return remaining;
}

std::vector<std::string> SettingsCatalog::RemainingDescriptions() {
  std::vector<std::string> descriptions;
  for (const auto& entry : RemainingDescribedEntries()) descriptions.push_back(entry->Description());
  return descriptions;
}

std::string SettingsCatalog::DescriptionOf(DescribedKind kind) {
  const DescribedName& entry = EntryOf(kind);
  return std::string(entry.description.empty() ? entry.name : entry.description);
}

DescribedKind SettingsCatalog::ParseDescription(std::string_view text) {
  for (const DescribedName& entry : kDescribedNames) {
    if (DescriptionOf(entry.kind) == text) return entry.kind;
  }
  throw base::ArgumentError(fmt::format("No settings kind is shown as \"{}\"", text));
}

std::vector<std::string> SettingsCatalog::ScanKindFiles(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (LowerExtension(entry.path()) != kKindFileExtension) continue;
    (entry.is_directory() ? folders : files).push_back(entry.path().filename().string());
  }
  files.insert(files.end(), folders.begin(), folders.end());
  return files;
}

std::vector<std::string> SettingsCatalog::ScanSecondaryFiles(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    const std::string extension = LowerExtension(entry.path());
    if (std::ranges::find(kSecondaryExtensions, extension) != std::end(kSecondaryExtensions))
      files.push_back(entry.path().filename().string());
  }
  return files;
}

}  // namespace mobile
