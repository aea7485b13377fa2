#pragma once

#include <string_view>

#include "base/Collections.h"
#include "core/GameBehaviour.h"

namespace game {

/// Gives each element a child of `container`, and calls `fill(view, element)`. Children are reused by
/// position, missing ones are made from the preloaded `prefab`, and the rest are hidden.
template <class CellView, class Elements, class Fill>
void FillCells(Transform& container, std::string_view prefab, const Elements& elements, Fill fill) {
  int index = 0;
  for (const auto& element : elements) {
    const Ref<GameObject> cell = index < container.ChildCount()
                                     ? Ref(container.GetChild(index).GetGameObject())
                                     : GameBehaviour::InstantiateUnder(prefab, container);
    if (!cell) return;
    cell->SetActive(true);
    fill(cell->GetOrAddComponent<CellView>(), element);
    ++index;
  }
  for (; index < container.ChildCount(); ++index) container.GetChild(index).GetGameObject().SetActive(false);
}

/// A row of item cells for pairs of an id and a count; cells beyond them are hidden.
template <class Pairs>
void FillItemCells(Transform& container, const Pairs& items, bool checked = false) {
  int index = 0;
  for (const auto& [id, count] : items) {
    GameBehaviour::GetItemCell(container.GetGameObject(), id, count, /*clickable=*/true, /*selectMode=*/false,
                               {}, checked, index++);
  }
  for (; index < container.ChildCount(); ++index) container.GetChild(index).GetGameObject().SetActive(false);
}

}  // namespace game
