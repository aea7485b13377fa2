/*
 * Reads the content list from JSON and keeps two views of it in step: the ordered `items`, and a
 * private map by name for look-ups. Parsing fills only the vector, so the map is rebuilt from it;
 * removing and adding then change both. Code that edits `items` directly must call `Rebuild`
 * before the next look-up.
 */
#include "content/ContentListStore.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Text.h"
#include "engine/assets/JsonUtility.h"

namespace game {

void ContentListItem::Describe(TypeBuilder<ContentListItem>& type) {
  type.Field("name", &ContentListItem::name)
      .Field("size", &ContentListItem::size)
      .Field("checksum", &ContentListItem::checksum)
      .Field("revision", &ContentListItem::revision);
}

void ContentListStore::Describe(TypeBuilder<ContentListStore>& type) {
  type.Field("version", &ContentListStore::version).Field("items", &ContentListStore::items);
}

ContentListStore ContentListStore::Parse(std::string_view json) {
  auto list = JsonUtility::FromJson<ContentListStore>(WithoutByteOrderMark(json));
  list.Rebuild();
  return list;
}

void ContentListStore::Rebuild() {
  itemsByName.clear();
  for (const ContentListItem& item : items) itemsByName[item.name] = item;
}

BundleVersions ContentListStore::MapOf(uint32_t ContentListItem::* number) const {
  BundleVersions map(items.size());
  for (const ContentListItem& item : items) map[item.name] = item.*number;
  return map;
}

const ContentListItem* ContentListStore::TryGet(const std::string& name) const {
  const auto found = itemsByName.find(name);
  return found == itemsByName.end() ? nullptr : &found->second;
}

bool ContentListStore::Remove(const std::string& name) {
  const auto removed = itemsByName.extract(name);
  // The extracted node keeps the item alive for the search in `items`, which compares all four
  // fields.
  if (removed) base::Remove(items, removed.mapped());
  return !removed.empty();
}

bool ContentListStore::AddOrUpdate(ContentListItem item) {
  if (const ContentListItem* old = TryGet(item.name)) {
    if (old->checksum == item.checksum && old->size == item.size) return false;
    item.revision = old->revision + 1;
    // Ends the life of `*old`, so its revision has to be read before: 4 becomes 5, whatever
    // revision the caller passed in.
    Remove(item.name);
    Log::Info("The bundle {} has changed: revision {}", item.name, item.revision);
  } else {
    Log::Info("The bundle {} is new: revision {}", item.name, item.revision);
  }
  // The map takes its copy first, because the move below gives up the contents of `item`.
  itemsByName[item.name] = item;
  items.push_back(std::move(item));
  return true;
}

}  // namespace game
