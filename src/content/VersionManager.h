#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Text.h"
#include "base/Version.h"
#include "content/LoadRequest.h"
#include "util/Singletons.h"
#include "util/collections/ChangeCountRegistry.h"

namespace game {

/// The files under one address, with the version of each as its change count.
using VersionManifest = ChangeCountRegistry;

/// What the load of a manifest is expected to deliver.
class VersionManifestAsset : public ScriptableObject {
 public:
  Shared<VersionManifest> manifest;
};

/// A manifest to keep up to date.
struct VersionEntry {
  /// The root of the manifest's address, and the preference that holds the version fetched last.
  std::string key;
  /// The version that is wanted.
  int version = 0;
};

/// The versions of downloadable content: of the whole, of its manifests, and of the local copies of files.
class VersionManager : public Singleton<VersionManager> {
 public:
  /// Where downloadable files lie: the streaming assets, unless it is set. Ends with a separator.
  static const std::string& GetBaseUrl();
  static void SetBaseUrl(std::string_view url);
  static std::string GetUrl(const ContentDescriptor& descriptor);

  /// Read from the preferences on first use.
  static Version GetCurrentVersion();
  /// Nothing until it was read or set.
  static std::optional<Version> PeekCurrentVersion();
  /// For this run only.
  static void SetCurrentVersion(Version version);
  static std::string GetStoredVersionText();
  static void StoreVersionText(std::string_view text);
  static std::string GetAppVersion();

  // Local copies

  /// The content version under which the copy was written; the default for any other kind of content.
  static std::string ReadLocalVersion(const ContentDescriptor& descriptor);
  static bool IsLocalCopyOutdated(const ContentDescriptor& descriptor);
  /// Replaces the copy, and then its version file, each in one step. Throws `IoError`.
  static void WriteLocalCopy(BytesView bytes, const ContentDescriptor& descriptor);
  /// The same for a worker thread, which must not ask the world for the path and the version.
  static void WriteLocalCopy(BytesView bytes, const std::filesystem::path& file, Version version);
  static void DeleteLocalCopy(const ContentDescriptor& descriptor);

  // Manifests

  static int GetPreferenceInt(std::string_view key);
  /// The version of the entry's manifest that was fetched last.
  static int GetEntryMark(const VersionEntry& entry) { return GetPreferenceInt(entry.key); }
  static void StoreEntryMark(const VersionEntry& entry);

  void SetEntries(std::vector<VersionEntry> newEntries);
  /// Fetches the manifests that are missing or old, and tells `onDone` whether all are there now. Without
  /// entries it tells it false, and returns nothing.
  std::optional<std::vector<Shared<LoadRequest>>> UpdateAll(Callback<bool> onDone = {});
  /// Null when the manifest is up to date.
  Shared<LoadRequest> CheckEntry(const VersionEntry& entry, Callback<bool> onDone);
  Shared<LoadRequest> DownloadManifest(const VersionEntry& entry, Callback<bool> onDone);
  /// The end of a manifest's download; gives the task's load back. False when it carries no manifest.
  bool TakeManifest(const VersionEntry& entry, ContentTask& task);

  /// The names in the manifest of that key.
  std::optional<std::vector<std::string>> GetManifest(const std::string& key) const;
  /// Null when no manifest lists the file.
  const ChangeCountEntry* GetManifestRecord(const ContentDescriptor& descriptor) const;
  /// These two give 0 for what they do not know.
  int GetExpectedVersion(const ContentDescriptor& descriptor) const;
  int FindEntryVersion(std::string_view key) const;

  /// With the key, the old manifest or null, and the new one.
  Event<const std::string&, const Shared<VersionManifest>&, const Shared<VersionManifest>&> manifestChanged;
  /// Whether new entries are checked at once.
  bool autoCheck = false;

 private:
  /// The downloads under way, and one more while `UpdateAll` is still starting them.
  int pendingChecks = 0;
  std::vector<VersionEntry> entries;
  std::unordered_map<std::string, Shared<VersionManifest>> manifests;
};

}  // namespace game
