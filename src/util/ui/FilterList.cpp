/*
 * Runs a list of pooled items that a drop-down and a search text narrow. `Awake` finds the needed
 * children and hooks up both controls, so it must run before the other methods, which follow the
 * references it sets. Either control's change leads to `Refresh`, which works out the visible
 * items anew and switches their objects on or off.
 */
#include "util/ui/FilterList.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "util/pools/PrefabSpawner.h"
#include "util/scene/TransformUtil.h"

namespace util {
namespace {

template <class T>
T& RequireChild(const Component& list, std::string_view name) {
  const auto child = TransformUtil::FindChild(list, name);
  const auto component = child ? child->GetComponent<T>() : nullptr;
  // Covers both a missing child and one without the component, so a badly built list fails in
  // `Awake` with the name it lacks.
  if (!component) throw NullError(fmt::format("The list has no {} named {}", TypeOf<T>().name, name));
  return *component;
}

}  // namespace

void FilterListItem::Describe(TypeBuilder<FilterListItem>& type) { type.Base<Behaviour>(); }
void FilterList::Describe(TypeBuilder<FilterList>& type) { type.Base<Behaviour>(); }

void FilterList::Awake() {
  itemTemplate = RequireChild<FilterListItem>(*this, kTemplateName);
  itemTemplate->GetGameObject().SetActive(false);

  filterDropdown = RequireChild<Dropdown>(*this, kDropdownName);
  filterDropdown->ClearOptions();
  // The captions come from the template's own item type, the same type whose `Matches` later
  // receives the chosen index.
  filterDropdown->AddOptions(itemTemplate->GetFilterOptions());
  filterDropdown->onValueChanged += {this, &FilterList::OnFilterChanged};

  searchField = RequireChild<InputField>(*this, kSearchName);
  searchField->onValueChanged += {this, &FilterList::OnSearchChanged};
  scroll = RequireChild<ScrollRect>(*this, kScrollName);
}

GameObject& FilterList::SpawnCopy() const {
  return *PrefabSpawner::Spawn(itemTemplate->GetGameObject(), TemplateParent());
}

bool FilterList::Remove(FilterListItem& item) {
  PrefabSpawner::Recycle(item.GetGameObject());
  // Taken out here too, so `VisibleItems` does not hold a recycled item until the next `Refresh`.
  // Only the full list decides the result.
  base::Remove(visibleItems, item);
  return base::Remove(items, item);
}

void FilterList::Clear() {
  visibleItems.clear();
  // The list is emptied before the first object is recycled, so code that this sets off already
  // sees no items.
  for (const auto& item : std::exchange(items, {})) {
    if (item) PrefabSpawner::Recycle(item->GetGameObject());
  }
}

void FilterList::Refresh() {
  visibleItems = GetFiltered(items);
  // Walks a copy, so that a handler run by `SetActive` may add or remove items without breaking
  // the loop.
  for (const auto& item : Items(items)) {
    if (item) item->GetGameObject().SetActive(Contains(visibleItems, item));
  }
}

FilterList::Items FilterList::GetFiltered(const Items& candidates) const {
  const std::string search = searchField->GetText();
  return Where(candidates, [&](const auto& item) {
    // The drop-down has a say only together with a search text. Empty references never pass.
    return item && (search.empty() || item->Matches(filterDropdown->GetValue(), search));
  });
}

}  // namespace util
