/*
 * Works out which address a bundle is read from and which revision of it is wanted. `GetBundleUrl`
 * takes the shipped folder when the shipped revision equals the current one, and otherwise asks
 * the resolvers and then falls back on `baseUrl`. `IsCached` and `GetBundlesToDownload` build on
 * that choice. Shipped copies are recognised only once `LoadStreamingVersions` has filled its
 * tables and `versionTable` is set.
 */
#include <algorithm>
#include <filesystem>

#include "base/Collections.h"
#include "content/VersionManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/AssetPath.h"
#include "engine/application/Application.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Caching.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/web/WebRequest.h"
#include "util/files/PathUtil.h"

namespace game {
namespace {

using AssetBundlePaths::WithSeparator;

constexpr char kServerAddressResource[] = "BundleServerAddress";

// A missing or empty table is logged as an error, while a name that a filled table lacks gives 0
// silently. A caller cannot tell that 0 from a real revision 0.
uint32_t VersionIn(const std::optional<BundleVersions>& table, std::string_view tableName,
                   const std::string& name) {
  if (!table || table->empty()) {
    Debug::LogError(fmt::format("There are no {} to look up {} in", tableName, name));
    Debug::LogError(fmt::format("Taking {} to be of version 0", name));
    return 0;
  }
  const auto found = table->find(name);
  return found == table->end() ? 0 : found->second;
}

}  // namespace

std::optional<std::string> AssetBundlePaths::GetPlatformNameFor(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::MacPlayer: return "Mac";
    case RuntimePlatform::DesktopPlayer: return AssetPath::DesktopPlatformName;
    case RuntimePlatform::IPhonePlayer: return "iOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::WebPlayer: return "Web";
  }
  return std::nullopt;
}

std::optional<std::string> AssetBundlePaths::GetPlatformName() {
  return GetPlatformNameFor(Application::Platform());
}

// Empty on a platform without bundles, so addresses built from it then lack a folder name.
std::string AssetBundlePaths::ManifestBundleName() { return GetPlatformName().value_or(""); }

std::string AssetBundlePaths::GetPlatformFolder() {
  return WithSeparator(AssetPath::BundleRootFolder) + ManifestBundleName();
}

// Adds nothing to a text that already ends with the separator, so it can be applied repeatedly. An
// empty text becomes a lone separator.
std::string AssetBundlePaths::WithSeparator(std::string_view url) {
  return std::string(url) + (url.ends_with(ContentText::Separator) ? "" : ContentText::Separator);
}

std::string AssetBundlePaths::Normalize(std::string_view url) {
  return Replace(url, ContentText::AltSeparator, ContentText::Separator);
}

std::string AssetBundleManager::GetStreamingAssetsUrl() {
  return PathUtil::ToPlatformFileUrl(Application::StreamingAssetsPath().string());
}

std::string AssetBundleManager::GetStreamingBundleRoot() {
  return WithSeparator(GetStreamingAssetsUrl()) + AssetPath::BundleRootFolder;
}

std::string AssetBundleManager::GetStreamingBundleFolderUrl() {
  // The inner call joins the two parts; the outer one lets callers append a file name directly.
  return WithSeparator(WithSeparator(GetStreamingAssetsUrl()) + AssetBundlePaths::GetPlatformFolder());
}

std::string AssetBundleManager::GetContentPlatformFolder() {
  // Joins the two parts as they are, adding neither a separator nor the platform's name.
  return VersionManager::GetBaseUrl() + AssetPath::BundleRootFolder;
}

std::string AssetBundleManager::GetWorkingFolderUrl() {
  const std::filesystem::path folder = std::filesystem::current_path() / AssetPath::BundleRootFolder;
  // A path from the file system may use the platform's own separator, so it is brought to the one
  // used in addresses.
  return AssetBundlePaths::Normalize(PathUtil::ToPlatformFileUrl(folder.string()));
}

bool AssetBundleManager::IsLocalUrl(std::string_view url) {
  // The second test catches shipped files whose address starts with another scheme. It compares
  // with a normalized path, so `url` should be normalized too, as `IsCached` does.
  return url.starts_with(ContentText::FileScheme) ||
         ContainsText(url, AssetBundlePaths::Normalize(Application::StreamingAssetsPath().string()));
}

void AssetBundleManager::SetBaseUrl(std::string_view url) {
  // On Android, "base" becomes "base", "Android" and a closing separator, with one separator
  // between the two.
  baseUrl = WithSeparator(url) + AssetBundlePaths::ManifestBundleName() + ContentText::Separator;
}

void AssetBundleManager::SetBaseUrlFromResource() {
  const Ref<TextAsset> address = Resources::Load<TextAsset>(kServerAddressResource);
  if (!address || IsBlank(address->GetText())) {
    return Log(LogType::Error, fmt::format("The resource {} is missing or empty", kServerAddressResource));
  }
  // Trimmed because a line break at the end of the text would otherwise land in the middle of the
  // address. A blank text has returned above and leaves `baseUrl` as it was.
  SetBaseUrl(Trim(address->GetText()));
}

void AssetBundleManager::RemoveUrlResolver(const UrlResolver& resolver) {
  // Searches from the back, so of equal resolvers the one added last goes: A, B, A becomes A, B.
  // `base()` points one past the match, hence the `prev`.
  const auto last = std::find(urlResolvers.rbegin(), urlResolvers.rend(), resolver);
  if (last != urlResolvers.rend()) urlResolvers.erase(std::prev(last.base()));
}

std::string AssetBundleManager::GetBaseUrl(const std::string& name) const {
  // Loops over a copy, so that a resolver may add or remove resolvers while it runs. The first one
  // added that gives an answer wins.
  for (const UrlResolver& resolve : std::vector(urlResolvers)) {
    if (std::optional<std::string> url = resolve(name)) return *url;
  }
  return baseUrl;
}

std::string AssetBundleManager::GetBundleUrl(const std::string& name) const {
  // With current revision 7 and shipped revision 7 the shipped folder is used, and no resolver is
  // asked. With current revision 8 the address comes from `GetBaseUrl`.
  return WithSeparator(IsShippedCurrent(name) ? GetStreamingBundleFolderUrl() : GetBaseUrl(name)) + name;
}

Routine AssetBundleManager::LoadStreamingVersions(Callback<const std::exception&> onError) {
  const std::string url = GetStreamingBundleFolderUrl() + AssetPath::ContentListFile;
  const Shared<WWW> fetch = WWW::Fetch(url);
  co_await fetch;
  try {
    if (!fetch->GetError().empty()) throw IoError(fetch->GetError());
    // Assigned only after the whole list has been parsed, so a failed fetch or parse leaves the
    // earlier tables in place.
    shippedVersions = ContentListStore::Parse(fetch->Text()).GetRevisionMap();
    streamingVersions = shippedVersions;
  } catch (const Error& failure) {
    Debug::LogError(failure.what());
    onError(IoError(fmt::format("The content list {} could not be read: {}", url, failure.what())));
  }
}

uint32_t AssetBundleManager::GetVersion(const std::string& name) const {
  return VersionIn(versionTable, "current versions", name);
}

uint32_t AssetBundleManager::GetRemoteVersion(const std::string& name) const {
  return VersionIn(remoteVersions, "remote versions", name);
}

bool AssetBundleManager::IsStreamingVersion(const std::string& name, uint32_t version) const {
  if (!streamingVersions || streamingVersions->empty()) {
    Debug::LogError("The versions of the shipped bundles are not known");
    return false;
  }
  const auto found = streamingVersions->find(name);
  // A bundle missing from the shipped list does not match even version 0, which `GetVersion` also
  // gives for an unknown name.
  return found != streamingVersions->end() && found->second == version;
}

bool AssetBundleManager::IsShippedCurrent(const std::string& name) const {
  // Testing `versionTable` first avoids the logged errors before any versions are set; until then
  // no shipped copy counts as current.
  return versionTable && IsStreamingVersion(name, GetVersion(name));
}

bool AssetBundleManager::IsCached(const std::string& name) const {
  if (!IsManifestReady()) return false;
  const std::string url = AssetBundlePaths::Normalize(GetBundleUrl(name));
  // A local address needs no version check. For any other, the cache must hold exactly the current
  // version under this same normalized address.
  return IsLocalUrl(url) || Caching::IsVersionCached(url, GetVersion(name));
}

std::vector<std::string> AssetBundleManager::GetBundlesToDownload() const {
  if (!manifest) Log(LogType::Error, "There is no bundle manifest to tell what must be downloaded");
  // Without a ready manifest `IsCached` is false for all names, so the whole of `allBundles` is
  // returned.
  const auto missing = Where(allBundles, [this](const std::string& name) { return !IsCached(name); });
  for (const std::string& name : missing) Log(LogType::Log, "To download: " + name);
  return missing;
}

std::vector<std::string> AssetBundleManager::GetChangedBundles(const AssetBundleManifest& newManifest,
                                                               const AssetBundleManifest& oldManifest) {
  // Walks the new manifest only, so a bundle that exists just in the old one is not reported.
  return Where(newManifest.GetAllAssetBundles(), [&](const std::string& name) {
    Log(LogType::Log, "Comparing " + name);
    return newManifest.GetAssetBundleHash(name) != oldManifest.GetAssetBundleHash(name);
  });
}

}  // namespace game
