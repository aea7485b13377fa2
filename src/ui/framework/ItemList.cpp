/*
 * Keeps an ordered map from each entry to its handler and runs the tab selection over it. The
 * listener of an entry is bound to `RefreshEntries`, not to the caller's handler, so a click and
 * `SelectByValue` both end in `SelectWhere`, which updates the looks and calls the handler from
 * the map. The value of an entry is stored in the tags of its object.
 */
#include "ui/framework/ItemList.h"

#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "engine/ui/ScrollRect.h"
#include "views/ItemListEntryPrefabView.h"
#include "views/ItemListPrefabView.h"

namespace game {
namespace {

/// More than these scroll.
constexpr int kEntriesInView = 5;

int ValueOf(ItemList::Entry& entry) {
  return GameBehaviour::GetValueTags(entry.GetGameObject()).GetInt(ObjectValueTags::kEntryValueTagKey);
}

void ShowSelected(ItemList::Entry& entry, bool selected) {
  UiUtil::SetActiveIfChanged(entry.Selected()->GetGameObject(), selected);
  UiUtil::SetActiveIfChanged(entry.Unselected()->GetGameObject(), !selected);
}

}  // namespace

void ItemList::Describe(TypeBuilder<ItemList>& type) {
  type.Base<GameBehaviour>().Field("entryPrefab", &ItemList::entryPrefab);
}

ItemListPrefabView& ItemList::GetView() { return View(); }

Ref<ItemList::Entry> ItemList::AddItem(ClickHandler handler, int textId, bool selected, bool showDot,
                                       int unlockId) {
  if (!entryPrefab) {
    Log::Error("The item list {} has no prefab for its entries", Name());
    return nullptr;
  }
  GameObject& object = InstantiateUnder(*entryPrefab, View().ListContent()->GetTransform());
  BindClickWithUnlock(object, unlockId, &ItemList::RefreshEntries);
  Entry& entry = object.GetOrAddComponent<Entry>();
  Register(entry, std::move(handler), textId, selected, showDot);
  // `SetupEntry` has no such call, so a list built from existing entries has to call
  // `UpdateScroll` itself if it may need to scroll.
  UpdateScroll();
  return entry;
}

void ItemList::SetupEntry(Ref<Entry> entry, ClickHandler handler, int textId, bool selected, bool showDot) {
  if (!entry) return;
  UiUtil::SetActiveIfChanged(entry->GetGameObject(), static_cast<bool>(handler));
  if (!handler) return;
  BindClick(entry->GetGameObject(), &ItemList::RefreshEntries);
  Register(*entry, std::move(handler), textId, selected, showDot);
}

void ItemList::Register(Entry& entry, ClickHandler handler, int textId, bool selected, bool showDot) {
  entries.Set(Ref(entry), std::move(handler));
  GetValueTags(entry.GetGameObject()).SetInt(ObjectValueTags::kEntryValueTagKey, textId);
  ShowSelected(entry, selected);
  UiUtil::SetActiveIfChanged(entry.AlertDot()->GetGameObject(), showDot);
  UiUtil::SetActiveIfChanged(entry.Extra()->GetGameObject(), false);
  UiUtil::SetTextById(entry.SelectedLabel()->GetText(), textId);
  UiUtil::SetTextById(entry.UnselectedLabel()->GetText(), textId);
}

Ref<ItemList::Entry> ItemList::FindEntry(int value) const {
  for (const auto& [entry, handler] : entries) {
    if (entry && ValueOf(*entry) == value) return entry;
  }
  return nullptr;
}

void ItemList::SelectByValue(int value) {
  // Entries that share the value are all selected and each runs its handler, whereas `FindEntry`
  // stops at the first.
  SelectWhere([value](Entry& entry) { return ValueOf(entry) == value; });
}

void ItemList::RefreshEntries(GameObject& clicked) {
  SelectWhere([&clicked](Entry& entry) { return &entry.GetGameObject() == &clicked; });
}

void ItemList::SelectWhere(const std::function<bool(Entry&)>& matches) {
  // A copy, as a handler may change the list.
  const auto present = entries;
  for (const auto& [entry, handler] : present) {
    if (!entry) continue;
    const bool selected = matches(*entry);
    ShowSelected(*entry, selected);
    // The handler runs inside the loop, so entries further down have not been updated yet and may
    // still look selected to it.
    if (selected) handler(entry->GetGameObject());
  }
}

void ItemList::RemoveByHandler(const ClickHandler& handler) {
  for (const Ref<Entry>& entry : entries.Keys()) {
    // Every entry with an equal handler goes, not just the first.
    if (entries.Get(entry) != handler) continue;
    entries.Remove(entry);
    if (entry) DestroyDetached(entry->GetGameObject());
  }
}

int ItemList::UpdateScroll() {
  const int count = static_cast<int>(entries.size());
  // Five entries stay fixed, and a sixth turns scrolling on.
  View().ListScroll()->GetScrollRect()->vertical = count > kEntriesInView;
  return count;
}

}  // namespace game
