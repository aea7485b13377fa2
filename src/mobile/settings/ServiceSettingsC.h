#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Shared.h"
#include "mobile/settings/SettingsAsset.h"

namespace mobile {

/// Kinds that are each kept in a file of their own, named after the kind.
enum class FileBackedKind : int32_t {
  Audio = 6,
  Banner = 8,
  Calendar = 11,
  Camera = 15,
  Contacts = 20,
  Files = 22,
  Friends = 23,
  Gallery = 25,
  Leaderboard = 28,
  Location = 29,
  Messages = 33,
  Microphone = 40,
  Notifications = 50,
  Payments = 63,
  Photos = 64,
  Profile = 69,
  Sharing = 79,
  Storage = 81,
  Video = 90,
};

/// Kinds that may carry a description to show.
enum class DescribedKind : int32_t {
  Basic = 0,
  Social = 1,
  Store = 2,
  Rewards = 3,
  Analytics = 4,
};

struct FileBackedEntry : base::SharedObject {
  FileBackedEntry(FileBackedKind kind, bool flagged) : kind(kind), flagged(flagged) {}

  /// The kind's member name.
  std::string Name() const;
  /// The member name with `SettingsCatalog::kKindFileExtension`.
  std::string FileName() const;
  /// The kind that the file name names in any letter case, once the extension is taken out. Throws
  /// `ArgumentError` for no such member, and keeps the kind then.
  FileBackedKind SetFromFileName(std::string_view fileName);
  void Mark() { marked = true; }

  bool marked = false;
  FileBackedKind kind;
  bool unused = false;
  bool flagged;
};

struct DescribedEntry : base::SharedObject {
  explicit DescribedEntry(DescribedKind kind) : kind(kind) {}
  std::string Description() const;

  DescribedKind kind;
};

struct NamedItem : base::SharedObject {
  bool enabled = true;
  std::string name;
  int32_t itemKind = 1;
};

struct KeyedItem;

/// A name for a keyed item.
struct ItemLink : base::SharedObject {
  ItemLink(base::Shared<KeyedItem> item, std::string name) : item(std::move(item)), name(std::move(name)) {}

  base::Shared<KeyedItem> item;
  std::string name;
};

/// An item that the settings find by its key. Two items are equal when their key, kind and second text are.
struct KeyedItem : base::SharedObject {
  bool flagA = true;
  bool flagB = true;
  std::string key;
  int32_t kind = 0;
  std::string text2;
  base::Shared<base::SharedObject> reference;
  bool flagC = true;
  /// The names of the links this item made.
  std::vector<std::string> names;

  bool Equals(const KeyedItem& other) const {
    return key == other.key && kind == other.kind && text2 == other.text2;
  }
  /// Links the other item to this one under the next request number, first dropping the earlier link it
  /// replaces: for kind 5 the one to an item of the same key, for kind 4 and another of kind 0 the one to an
  /// item of kind 0 with the same second text.
  void Link(const base::Shared<KeyedItem>& other);
};

/// A label with texts.
struct TextListEntry : base::SharedObject {
  explicit TextListEntry(std::string label) : label(std::move(label)) {}
  void AddItem(std::string item) { items.push_back(std::move(item)); }

  std::string label;
  std::vector<std::string> items;
  bool active = true;
};

/// The settings of the file-backed and described kinds and of the keyed items. Lookups that find nothing give
/// null or false.
class ServiceSettingsAssetC : public SettingsAsset<ServiceSettingsAssetC> {
 public:
  static constexpr std::string_view kResourceName = "ServiceSettingsAssetC";
  static void Describe(base::TypeBuilder<ServiceSettingsAssetC>& type);

  static bool HasFileBackedEntry(FileBackedKind kind);
  static base::Shared<FileBackedEntry> FindFileBackedEntry(FileBackedKind kind);
  /// The entry of the kind, else a new one; a found entry keeps its own `flagged`.
  static base::Shared<FileBackedEntry> GetOrAddFileBackedEntry(FileBackedKind kind, bool flagged);
  static bool HasDescribedEntry(std::string_view description);
  static base::Shared<DescribedEntry> FindDescribedEntry(DescribedKind kind);
  static base::Shared<DescribedEntry> GetOrAddDescribedEntry(DescribedKind kind);
  static bool HasKeyedItem(std::string_view key);
  static base::Shared<KeyedItem> FindKeyedItem(std::string_view key);

  void AddNamedItem(std::string name);
  /// Drops every item of the same key, then appends this one.
  void PutKeyedItem(base::Shared<KeyedItem> item);
  void AddLink(std::string name, base::Shared<KeyedItem> item);
  /// The name of the first link to an equal item.
  std::optional<std::string> FindLinkName(const KeyedItem& item) const;
  base::Shared<KeyedItem> FindLinkedItem(std::string_view name) const;
  /// Takes the item out of the shared settings' keyed items; failing that, takes out this asset's first link
  /// to an equal item, and its name out of the names.
  void RemoveItem(const base::Shared<KeyedItem>& item, std::vector<std::string>& names);

  bool leadingFlag = true;
  std::vector<base::Shared<FileBackedEntry>> fileBackedEntries;
  std::vector<base::Shared<DescribedEntry>> describedEntries;
  std::vector<base::Shared<NamedItem>> namedItems;
  std::vector<base::Shared<KeyedItem>> keyedItems;
  std::vector<base::Shared<ItemLink>> itemLinks;
  std::vector<std::string> names;
};

/// What the kinds' entries may be, beside what the shared settings hold.
namespace SettingsCatalog {

inline constexpr std::string_view kKindFileExtension = ".kind";
inline constexpr std::string_view kSecondaryExtensions[] = {".bytes", ".cfg"};

/// The sixteen default entries, made once for the world.
const std::vector<base::Shared<FileBackedEntry>>& DefaultFileBackedEntries();
/// New entries of every file-backed kind that neither the shared settings nor the defaults use, by value.
std::vector<base::Shared<FileBackedEntry>> RemainingFileBackedEntries();
std::vector<std::string> RemainingFileBackedNames();
std::vector<int> RemainingFileBackedIndices();
std::vector<base::Shared<DescribedEntry>> RemainingDescribedEntries();
std::vector<std::string> RemainingDescriptions();
/// The kind's description, or its member name when it has none.
std::string DescriptionOf(DescribedKind kind);
/// Throws `ArgumentError` when no kind shows that text.
DescribedKind ParseDescription(std::string_view text);
/// The names of the files, then the folders, under the folder whose extension in lower case is the kind-file
/// extension.
std::vector<std::string> ScanKindFiles(const std::filesystem::path& folder);
/// The names of the files under the folder with one of the secondary extensions.
std::vector<std::string> ScanSecondaryFiles(const std::filesystem::path& folder);

}  // namespace SettingsCatalog

}  // namespace mobile
