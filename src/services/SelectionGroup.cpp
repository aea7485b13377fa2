/*
 * Lets one member of a group be selected at a time. Members register themselves on waking, and a
 * member's `Select` goes to the group, which then calls `SetSelected` on the active ones.
 */
#include "services/SelectionGroup.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/ui/Graphic.h"

namespace game {

void SelectionGroup::Describe(TypeBuilder<SelectionGroup>& type) { type.Base<Behaviour>(); }

void SelectionGroup::Register(SelectionMember& member) { AddUnique(members, member); }

void SelectionGroup::Select(const SelectionMember& chosen) {
  // Drops the references that have become null.
  std::erase_if(members, std::logical_not());
  // Walks a copy, so a change to `members` during the calls cannot upset the loop; hence the
  // second null check.
  for (const Ref<SelectionMember>& member : ToVector(members)) {
    if (member && member->GetGameObject().ActiveInHierarchy()) member->SetSelected(member.Get() == &chosen);
  }
}

void SelectionMember::Describe(TypeBuilder<SelectionMember>& type) {
  type.Base<Behaviour>()
      .Field("group", &SelectionMember::group)
      .Field("highlight", &SelectionMember::highlight)
      .Method("Select", &SelectionMember::Select);
}

void SelectionMember::Awake() {
  graphic = GetComponent<Graphic>();
  group->Register(*this);
}

void SelectionMember::SetSelected(bool selected) {
  if (highlight) highlight->SetActive(selected);
  if (graphic) graphic->SetRaycastTarget(!selected);
}

}  // namespace game
