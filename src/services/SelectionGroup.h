#pragma once

#include <vector>

#include "core/Game.h"

namespace engine {
class Graphic;
}

namespace game {

class SelectionMember;

/// A choice of one among several members.
class SelectionGroup : public Behaviour {
 public:
  static void Describe(TypeBuilder<SelectionGroup>& type);

  /// Once for each member.
  void Register(SelectionMember& member);
  /// Inactive members keep their look.
  void Select(const SelectionMember& chosen);

 private:
  std::vector<Ref<SelectionMember>> members;
};

/// While selected it shows its highlight, and its graphic takes no pointer hits.
class SelectionMember : public Behaviour {
 public:
  static void Describe(TypeBuilder<SelectionMember>& type);

  Ref<SelectionGroup> group;
  Ref<GameObject> highlight;  ///< May be null.

  void Select() { group->Select(*this); }
  void SetSelected(bool selected);

 protected:
  void Awake() override;

 private:
  Ref<Graphic> graphic;
};

}  // namespace game
