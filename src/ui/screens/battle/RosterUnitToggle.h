#pragma once

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace game {

class ViewNode;
class ViewRegistry;

/// One hero's switch in automatic play. Its nodes are in the HUD's view, and end in its index.
class RosterUnitToggle : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<RosterUnitToggle>& type);

  /// Without a unit it hides.
  void Setup(int newIndex, Ref<ViewRegistry> hudView, Ref<UnitModel> newUnit);
  void RefreshIcons();
  void RefreshState();
  void Toggle();
  /// The stage plays itself, so the switch is stuck at on.
  static bool IsLocked();

 protected:
  void Awake() override;

 private:
  Ref<ViewNode> GetNode(std::string_view role) const;
  void OnUnitStateChanged(const EventArgs& args);

  int index = 0;
  Ref<ViewRegistry> view;
  Ref<UnitModel> unit;
};

}  // namespace game
