#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/ContentText.h"
#include "core/Game.h"

namespace game {

/// A number for each bundle, by its name.
using BundleVersions = std::unordered_map<std::string, uint32_t>;

struct ContentListItem {
  static void Describe(TypeBuilder<ContentListItem>& type);

  bool operator==(const ContentListItem&) const = default;

  std::string name;
  int64_t size = 0;
  uint32_t checksum = 0;
  /// Goes up by one each time the bundle changes.
  uint32_t revision = 0;
};

/// The content list: the bundles of a build. Where it names a bundle twice, the later item counts.
class ContentListStore {
 public:
  static void Describe(TypeBuilder<ContentListStore>& type);
  /// From the file's text, ready for look-ups. Throws `FormatError`.
  static ContentListStore Parse(std::string_view json);

  /// Makes the look-ups agree with `items`.
  void Rebuild();
  BundleVersions GetChecksumMap() const { return MapOf(&ContentListItem::checksum); }
  BundleVersions GetRevisionMap() const { return MapOf(&ContentListItem::revision); }
  /// Null for an unknown bundle.
  const ContentListItem* TryGet(const std::string& name) const;
  bool Remove(const std::string& name);
  /// A changed bundle moves to the end, with the next revision. False when its size and checksum are the
  /// same as before.
  bool AddOrUpdate(ContentListItem item);

  std::string version = ContentText::DefaultVersion;
  std::vector<ContentListItem> items;

 private:
  BundleVersions MapOf(uint32_t ContentListItem::* number) const;

  std::unordered_map<std::string, ContentListItem> itemsByName;
};

}  // namespace game
