/*
 * Decides which downloaded content is still current. The content version is read from the
 * preferences once and then held in the world state, and each local copy has a version file beside
 * it to compare with that. Manifests take another path: `UpdateAll` checks every entry,
 * `DownloadManifest` fetches what is missing or old, and `TakeManifest` stores the result and
 * announces it. `pendingChecks` links these steps, as the outcome is told only once it is back at
 * zero.
 */
#include "content/VersionManager.h"

#include <algorithm>
#include <utility>

#include "base/Files.h"
#include "content/ContentTaskManager.h"
#include "content/ContentText.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/AssetPath.h"
#include "core/PrefKey.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct VersionState {
  std::optional<Version> currentVersion;
  std::optional<std::string> baseUrl;
};

VersionState& State() { return WorldState<VersionState>(); }

// The suffix goes after the whole file name, extension included, so `a.bin` and `a.txt` keep
// separate version files.
fs::path VersionFileOf(fs::path copy) { return copy += ContentText::VersionSuffix; }

}  // namespace

const std::string& VersionManager::GetBaseUrl() {
  if (!State().baseUrl) SetBaseUrl(AssetBundleManager::GetStreamingAssetsUrl());
  return *State().baseUrl;
}

// An empty address counts as set: `GetBaseUrl` does not go back to the streaming assets, and
// `GetUrl` then gives the bare relative path.
void VersionManager::SetBaseUrl(std::string_view url) {
  State().baseUrl = url.empty() ? std::string() : AssetBundlePaths::WithSeparator(url);
}

std::string VersionManager::GetUrl(const ContentDescriptor& descriptor) {
  return GetBaseUrl() + descriptor.GetRelativePath();
}

// Once it is known, a later `StoreVersionText` does not change it; only `SetCurrentVersion` does.
Version VersionManager::GetCurrentVersion() {
  if (!PeekCurrentVersion()) SetCurrentVersion(Version::Parse(GetStoredVersionText()));
  return *PeekCurrentVersion();
}

std::optional<Version> VersionManager::PeekCurrentVersion() { return State().currentVersion; }

void VersionManager::SetCurrentVersion(Version version) { State().currentVersion = version; }

std::string VersionManager::GetStoredVersionText() {
  return PlayerPrefs::GetString(PrefKey::ContentVersion, ContentText::DefaultVersion);
}

void VersionManager::StoreVersionText(std::string_view text) {
  PlayerPrefs::SetString(PrefKey::ContentVersion, text);
}

std::string VersionManager::GetAppVersion() { return Application::GetVersion(); }

std::string VersionManager::ReadLocalVersion(const ContentDescriptor& descriptor) {
  if (descriptor.kind != ContentKind::LocalFile) return ContentText::DefaultVersion;
  const fs::path file = VersionFileOf(descriptor.GetLocalPath());
  return FileExists(file) ? ReadTextFile(file) : ContentText::DefaultVersion;
}

// Peeks at the current version and does not load it. While it is unknown, no copy counts as
// outdated. With 1.3 as the current version, a copy of 1.2 is outdated and one of 1.3 is not.
bool VersionManager::IsLocalCopyOutdated(const ContentDescriptor& descriptor) {
  const Version local = Version::Parse(ReadLocalVersion(descriptor));
  const std::optional<Version> current = PeekCurrentVersion();
  Log::Info("{} is of version {}; the current one is {}", descriptor.path, local.ToString(),
            current ? current->ToString() : "not known");
  return current && local < *current;
}

void VersionManager::WriteLocalCopy(BytesView bytes, const ContentDescriptor& descriptor) {
  WriteLocalCopy(bytes, descriptor.GetLocalPath(), GetCurrentVersion());
}

void VersionManager::WriteLocalCopy(BytesView bytes, const fs::path& file, Version version) {
  // The content goes first. If the second write fails, new bytes lie beside the old version and
  // are at worst fetched again; the other order could leave old bytes marked as new.
  WriteFile(file, bytes);
  WriteFile(VersionFileOf(file), version.ToString());
}

void VersionManager::DeleteLocalCopy(const ContentDescriptor& descriptor) {
  RemoveFile(descriptor.GetLocalPath());
  // `ReadLocalVersion` looks only at this file, so leaving it would make a deleted copy seem to be
  // there still.
  RemoveFile(VersionFileOf(descriptor.GetLocalPath()));
}

int VersionManager::GetPreferenceInt(std::string_view key) { return PlayerPrefs::GetInt(key); }

void VersionManager::StoreEntryMark(const VersionEntry& entry) {
  PlayerPrefs::SetInt(entry.key, entry.version);
  PlayerPrefs::Save();
}

void VersionManager::SetEntries(std::vector<VersionEntry> newEntries) {
  entries = std::move(newEntries);
  if (autoCheck) UpdateAll();
}

std::optional<std::vector<Shared<LoadRequest>>> VersionManager::UpdateAll(Callback<bool> onDone) {
  if (entries.empty()) {
    onDone(false);
    return std::nullopt;
  }

  const auto allOk = MakeShared<bool>(true);
  // Runs once for each entry and once more at the end. Take two entries, one of them up to date:
  // the count is 1 while the loop runs, so the first answer reports nothing. The download raises
  // it to 2, the end of the loop lowers it to 1, and the finished download brings it to 0 and
  // reports.
  const Callback<bool> onChecked = {this, [this, allOk, onDone](bool ok) {
                                      *allOk = *allOk && ok;
                                      if (pendingChecks <= 0) onDone(*allOk);
                                    }};
  std::vector<Shared<LoadRequest>> requests;
  ++pendingChecks;
  // Goes through a copy, since a callback may call `SetEntries` and replace the list during the
  // loop.
  for (const VersionEntry& entry : std::vector(entries)) {
    if (Shared<LoadRequest> request = CheckEntry(entry, onChecked)) requests.push_back(std::move(request));
  }
  --pendingChecks;
  // Leaves the result as it is, but reports it when no download is outstanding, for example when
  // every entry was up to date.
  onChecked(true);
  return requests;
}

Shared<LoadRequest> VersionManager::CheckEntry(const VersionEntry& entry, Callback<bool> onDone) {
  // The mark outlives the run but the manifests are held only in memory. With mark 5 and wanted
  // version 5, the first check of a run therefore still downloads.
  const bool upToDate = GetEntryMark(entry) >= entry.version && manifests.contains(entry.key);
  if (!upToDate) return DownloadManifest(entry, std::move(onDone));
  onDone(true);
  return nullptr;
}

Shared<LoadRequest> VersionManager::DownloadManifest(const VersionEntry& entry, Callback<bool> onDone) {
  const auto onLoaded = [this, entry, onDone](const Shared<ContentTask>& task) {
    // Lowered before the callback, which reads the count to see whether this was the last
    // download.
    --pendingChecks;
    onDone(task != ContentTask::Empty() && TakeManifest(entry, *task));
  };
  // Raised before the request, so that the count is right even if the answer comes at once.
  ++pendingChecks;
  return ContentTaskManager::Instance()->Request(
      ContentDescriptor::ForManifest(entry.key, AssetPath::VersionManifestFile), {this, onLoaded},
      RequestTag::VersionManifest);
}

bool VersionManager::TakeManifest(const VersionEntry& entry, ContentTask& task) {
  const auto asset = task.Asset().As<VersionManifestAsset>();
  const Shared<VersionManifest> manifest = asset ? asset->manifest : nullptr;
  // The manifest is already held by its own shared pointer here, so the load can be given back,
  // also when there is no manifest.
  task.ReleaseLoad(RequestTag::VersionManifest);
  if (!manifest) return false;

  const Shared<VersionManifest> old = std::exchange(manifests[entry.key], manifest);
  // Marked only once the manifest is in place: after a failed download the old mark stays, and the
  // next check tries again.
  StoreEntryMark(entry);
  manifestChanged(entry.key, old, manifest);
  return true;
}

std::optional<std::vector<std::string>> VersionManager::GetManifest(const std::string& key) const {
  const auto found = manifests.find(key);
  return found == manifests.end() ? std::nullopt : std::optional(found->second->GetKeys());
}

const ChangeCountEntry* VersionManager::GetManifestRecord(const ContentDescriptor& descriptor) const {
  const auto found = manifests.find(descriptor.baseText);
  return found == manifests.end() ? nullptr : found->second->Find(descriptor.file);
}

int VersionManager::GetExpectedVersion(const ContentDescriptor& descriptor) const {
  // A manifest's own version comes from the entries, that of any other file from the manifest that
  // lists it.
  if (descriptor.kind == ContentKind::Manifest) return FindEntryVersion(descriptor.baseText);
  const ChangeCountEntry* record = GetManifestRecord(descriptor);
  return record ? record->changeCount : 0;
}

int VersionManager::FindEntryVersion(std::string_view key) const {
  const auto found = std::ranges::find(entries, key, &VersionEntry::key);
  return found == entries.end() ? 0 : found->version;
}

}  // namespace game
