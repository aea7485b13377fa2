/*
 * Builds the descriptor of a load from each kind of source, and works out the texts that follow
 * from its fields. A factory fills the public fields; the getters then derive the name, the paths,
 * the source, the key and the version on first call and keep them in the mutable optionals. The
 * key is built on the source, and equality, order and hash on the key, so the fields should be
 * final before a descriptor is compared or put into a map.
 */
#include "content/ContentDescriptor.h"

#include <tuple>
#include <utility>

#include "base/Describe.h"
#include "base/Text.h"
#include "content/ContentTask.h"
#include "content/ContentText.h"
#include "content/VersionManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/downloads/DownloadQueue.h"

namespace game {
namespace {

// Without a separator `find_last_of` gives `npos`, and adding 1 wraps to 0, so "Star.svg" comes
// back whole. A path that ends in a separator gives an empty name.
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

template <class Compute>
const std::string& Once(std::optional<std::string>& kept, Compute compute) {
  // A later change to a field does not reach a text that is kept already, and a copied descriptor
  // takes the kept texts along. The returned reference points into the descriptor and must not
  // outlive it.
  if (!kept) kept = compute();
  return *kept;
}

}  // namespace

void Describe(TypeBuilder<ContentKind>& type) {
  type.Enumerator("Unresolved", ContentKind::Unresolved)
      .Enumerator("RemoteFile", ContentKind::RemoteFile)
      .Enumerator("BundleAsset", ContentKind::BundleAsset)
      .Enumerator("Resource", ContentKind::Resource)
      .Enumerator("LocalFile", ContentKind::LocalFile)
      .Enumerator("Manifest", ContentKind::Manifest);
}

ContentDescriptor::ContentDescriptor(ContentKind kind, std::string baseText, std::string file,
                                     std::string path, const Type& type, int priority)
    : kind(kind),
      baseText(std::move(baseText)),
      file(std::move(file)),
      path(std::move(path)),
      type(&type),
      priority(priority) {}

ContentDescriptor ContentDescriptor::ForUnresolved(const std::string& path, const Type& type, int priority) {
  return {ContentKind::Unresolved, path, FileNameOf(path), path, type, priority};
}

ContentDescriptor ContentDescriptor::ForRemoteFile(const std::string& address, const Type& type,
                                                   int priority) {
  return {ContentKind::RemoteFile, address, FileNameOf(address), address, type, priority};
}

ContentDescriptor ContentDescriptor::ForBundle(std::string bundleFile, std::string assetName,
                                               const Type& type, int priority) {
  return {ContentKind::BundleAsset,
          ContentText::EmptyBase,
          std::move(bundleFile),
          std::move(assetName),
          type,
          priority};
}

ContentDescriptor ContentDescriptor::ForResource(const std::string& resourcePath, const Type& type,
                                                 int priority) {
  return {
      ContentKind::Resource, ContentText::EmptyBase, FileNameOf(resourcePath), resourcePath, type, priority};
}

ContentDescriptor ContentDescriptor::ForLocalFile(std::string folder, const std::string& file,
                                                  const Type& type, int priority) {
  return {ContentKind::LocalFile, std::move(folder), file, file, type, priority};
}

ContentDescriptor ContentDescriptor::ForManifest(std::string addressRoot, const std::string& file) {
  return {ContentKind::Manifest, std::move(addressRoot), file, file, TypeOf<Object>(), kDefaultPriority};
}

const std::string& ContentDescriptor::GetName() const {
  return Once(name, [&] {
    const std::string fileName = FileNameOf(file);
    // Cuts at the last dot, so "Star.big.svg" gives "Star.big". Without a dot the whole name
    // stays.
    return fileName.substr(0, fileName.rfind('.'));
  });
}

const std::string& ContentDescriptor::GetLocalPath() const {
  return Once(localPath, [&] { return ContentTask::GetCachePath(*this); });
}

const std::string& ContentDescriptor::GetRelativePath() const {
  return Once(relativePath, [&] { return GetDisplayPath(); });
}

std::string ContentDescriptor::GetDisplayPath() const { return baseText + ContentText::Separator + file; }

const std::string& ContentDescriptor::GetSource() const {
  return Once(source, [&] { return DownloadQueue::GetSourceUrl(*this); });
}

const std::string& ContentDescriptor::GetCombinedPath() const {
  // The three texts are joined without separators, and neither `type` nor `priority` is added
  // here. For a local file, `file` and `path` are equal, so the name goes in twice.
  return Once(key, [&] { return GetSource() + file + path; });
}

const std::string& ContentDescriptor::GetVersionText() const {
  return Once(versionText, [&] { return VersionManager::ReadLocalVersion(*this); });
}

bool ContentDescriptor::IsPresentLocally() const { return DownloadQueue::IsPresent(*this); }

bool ContentDescriptor::IsInStreamingBundles() const {
  return kind == ContentKind::BundleAsset && GetSource() == AssetBundleManager::GetStreamingAssetsUrl();
}

bool ContentDescriptor::operator==(const ContentDescriptor& other) const {
  return GetCombinedPath() == other.GetCombinedPath();
}

std::weak_ordering ContentDescriptor::operator<=>(const ContentDescriptor& other) const {
  return CompareAsInDictionary(GetCombinedPath(), other.GetCombinedPath());
}

std::weak_ordering CompareAsInDictionary(const std::string& a, const std::string& b) {
  // The originals are crossed over. For "star" and "Star" the lowered texts tie, and then "Star"
  // is compared with "star"; it is less, since capitals have the smaller codes, and that puts
  // "star" first. Only identical texts come out as equivalent.
  return std::tuple(ToLower(a), b) <=> std::tuple(ToLower(b), a);
}

}  // namespace game
