#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>

#include "core/Game.h"

namespace game {

/// Where a piece of content comes from.
enum class ContentKind {
  /// A registered name that is neither in a bundle nor a resource. Its task carries nothing.
  Unresolved = -1,
  /// A full address. Its task carries nothing.
  RemoteFile = 0,
  BundleAsset = 1,
  Resource = 2,
  /// A file under the content's base address, which is read from a copy in the data folder.
  LocalFile = 3,
  /// A version manifest. It can be downloaded, but has no task.
  Manifest = 4,
};

void Describe(TypeBuilder<ContentKind>& type);

/// Says what one load is. The texts that follow from the fields are worked out on first use and then kept,
/// whatever changes afterwards.
class ContentDescriptor {
 public:
  static constexpr int kDefaultPriority = 2;

  ContentDescriptor(ContentKind kind, std::string baseText, std::string file, std::string path,
                    const Type& type, int priority);

  static ContentDescriptor ForUnresolved(const std::string& path, const Type& type, int priority);
  static ContentDescriptor ForRemoteFile(const std::string& address, const Type& type, int priority);
  static ContentDescriptor ForBundle(std::string bundleFile, std::string assetName, const Type& type,
                                     int priority);
  static ContentDescriptor ForResource(const std::string& resourcePath, const Type& type, int priority);
  static ContentDescriptor ForLocalFile(std::string folder, const std::string& file, const Type& type,
                                        int priority);
  static ContentDescriptor ForManifest(std::string addressRoot, const std::string& file);

  /// `file` without its extension.
  const std::string& GetName() const;
  /// Where it lies on this device.
  const std::string& GetLocalPath() const;
  /// `baseText`, a separator and `file`.
  const std::string& GetRelativePath() const;
  /// The same from the fields as they are now.
  std::string GetDisplayPath() const;
  /// Where it is fetched from.
  const std::string& GetSource() const;
  /// The key by which the whole content layer knows it.
  const std::string& GetCombinedPath() const;
  /// The version of its local copy.
  const std::string& GetVersionText() const;

  bool IsPresentLocally() const;
  bool IsInStreamingBundles() const;

  bool operator==(const ContentDescriptor& other) const;
  std::weak_ordering operator<=>(const ContentDescriptor& other) const;

  ContentKind kind;
  /// The folder or the root of the address.
  std::string baseText;
  /// The bundle, or else the last part of the path.
  std::string file;
  /// The asset's name in its bundle, the resource path, the file or the full address, by kind.
  std::string path;
  /// The class to ask the engine for; never null.
  const Type* type;
  /// Smaller is served first.
  int priority;

 private:
  mutable std::optional<std::string> name;
  mutable std::optional<std::string> localPath;
  mutable std::optional<std::string> relativePath;
  mutable std::optional<std::string> source;
  mutable std::optional<std::string> key;
  mutable std::optional<std::string> versionText;
};

/// Without regard to case first; then lower case before upper.
std::weak_ordering CompareAsInDictionary(const std::string& a, const std::string& b);

}  // namespace game

template <>
struct std::hash<game::ContentDescriptor> {
  size_t operator()(const game::ContentDescriptor& descriptor) const {
    return std::hash<std::string>()(descriptor.GetCombinedPath());
  }
};
