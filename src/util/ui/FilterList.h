#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "util/Util.h"

namespace engine {
class Dropdown;
class InputField;
class ScrollRect;
}  // namespace engine

namespace util {

class FilterListItem : public Behaviour {
 public:
  static void Describe(TypeBuilder<FilterListItem>& type);

  /// The captions of the list's drop-down.
  virtual std::vector<std::string> GetFilterOptions() const { return {}; }
  /// Asked only for a search text that is not empty.
  virtual bool Matches(int /*option*/, std::string_view /*search*/) const { return false; }
};

/// A list of copies of a hidden template, narrowed by a drop-down and a search field.
class FilterList : public Behaviour {
 public:
  /// The names of the descendants that it needs.
  static constexpr char kTemplateName[] = "Template Item";
  static constexpr char kDropdownName[] = "Filter";
  static constexpr char kSearchName[] = "Search";
  static constexpr char kScrollName[] = "List";

  using Items = std::vector<Ref<FilterListItem>>;

  static void Describe(TypeBuilder<FilterList>& type);

  /// The new item shows until the next `Refresh`, whatever the filter says.
  template <std::derived_from<FilterListItem> T>
  T& AddItem() {
    GameObject& object = SpawnCopy();
    T& item = object.GetOrAddComponent<T>();
    object.SetActive(true);
    items.emplace_back(item);
    return item;
  }

  /// False when the item was not listed; its object is given up in any case.
  bool Remove(FilterListItem& item);
  void Clear();

  /// Shows the items that pass the filter, and hides the others.
  void Refresh();
  /// Without a search text all pass.
  Items GetFiltered(const Items& candidates) const;

  const Items& AllItems() const { return items; }
  /// As of the last `Refresh`.
  const Items& VisibleItems() const { return visibleItems; }
  Ref<Transform> TemplateParent() const { return itemTemplate->GetTransform().Parent(); }

 protected:
  void Awake() override;

 private:
  GameObject& SpawnCopy() const;
  void OnFilterChanged() { Refresh(); }
  void OnSearchChanged() { Refresh(); }

  Ref<Dropdown> filterDropdown;
  Ref<InputField> searchField;
  Ref<ScrollRect> scroll;
  Ref<FilterListItem> itemTemplate;
  Items items;
  Items visibleItems;
};

}  // namespace util
