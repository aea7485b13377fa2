#pragma once

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

class ItemListEntryPrefabView;

/// A column of tabs, each with a text, an alert dot and a handler of its own. A click selects one and runs
/// its handler. An entry's value is the id of its text.
class ItemList : public WidgetOf<class ItemListPrefabView> {
 public:
  using Entry = ItemListEntryPrefabView;

  static void Describe(TypeBuilder<ItemList>& type);

  /// Null, with an error line, when there is no `entryPrefab`. `unlockId` is a rule for the entry's
  /// `ClickListener`.
  Ref<Entry> AddItem(ClickHandler handler, int textId, bool selected = false, bool showDot = false,
                     int unlockId = 0);
  /// For an entry that exists already. An empty handler only hides it; a null entry is ignored.
  void SetupEntry(Ref<Entry> entry, ClickHandler handler, int textId, bool selected = false,
                  bool showDot = false);
  /// The first with that value, or null.
  Ref<Entry> FindEntry(int value) const;

  /// Both select what matches, run its handler, and deselect the rest.
  void SelectByValue(int value);
  void RefreshEntries(GameObject& clicked);

  void RemoveByHandler(const ClickHandler& handler);
  /// Lets the list scroll if it has more than five entries, and gives their number.
  int UpdateScroll();
  ItemListPrefabView& GetView();

  Ref<GameObject> entryPrefab;

 private:
  void Register(Entry& entry, ClickHandler handler, int textId, bool selected, bool showDot);
  void SelectWhere(const std::function<bool(Entry&)>& matches);

  OrderedMap<Ref<Entry>, ClickHandler> entries;
};

}  // namespace game
