/*
 * Drives one hero's switch for automatic play and the icons around it. `Setup` ties the object to
 * an index, the HUD's view and a unit, and the refresh methods read those three, so it has to run
 * before them. A click flips a mark stored per character in the player's data, and the state is
 * then read back from the unit.
 */
#include "ui/screens/battle/RosterUnitToggle.h"

#include "base/Describe.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "core/ui/UiUtil.h"
#include "data/rows/CharacterRows.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/ClickListener.h"
#include "ui/framework/ViewRegistry.h"

namespace game {

void RosterUnitToggle::Describe(TypeBuilder<RosterUnitToggle>& type) { type.Base<GameBehaviour>(); }

void RosterUnitToggle::Awake() {
  ClickListener::Attach(GetGameObject()).onClick = {this, &RosterUnitToggle::Toggle};
  AddEventListener(EventName::UnitDied, {this, &RosterUnitToggle::OnUnitStateChanged});
}

void RosterUnitToggle::Setup(int newIndex, Ref<ViewRegistry> hudView, Ref<UnitModel> newUnit) {
  index = newIndex;
  view = hudView;
  unit = newUnit;
  UiUtil::SetActiveIfChanged(GetGameObject(), bool(unit));
  // Without a unit or a view there are no nodes to fill.
  if (!unit || !view) return;
  GetNode("Lock")->SetActive(IsLocked());
  RefreshIcons();
  RefreshState();
}

Ref<ViewNode> RosterUnitToggle::GetNode(std::string_view role) const {
  // The role and the index make up the name: `On` at index 2 is `AutoOn2`.
  return view ? view->GetNode(Format("Auto{0}{1}", role, index)) : nullptr;
}

// The controller is checked first because `Battle()` is asked just when one exists.
bool RosterUnitToggle::IsLocked() { return Root().HasGameplayController() && Battle().HasModeCode100(); }

void RosterUnitToggle::RefreshIcons() {
  for (const char* role : {"Face", "FallenFace"}) {
    UiUtil::LoadSpriteInto(GetNode(role)->GetImage(), unit->look->iconName);
  }
}

void RosterUnitToggle::RefreshState() {
  const bool available = unit->IsActive();
  const bool on = unit->IsAutoPlayAllowed();
  GetNode("Available")->SetActive(available);
  GetNode("Unavailable")->SetActive(!available);
  // On and off are both hidden for a unit that is not active; otherwise exactly one of them shows.
  GetNode("On")->SetActive(available && on);
  GetNode("Off")->SetActive(available && !on);
}

void RosterUnitToggle::Toggle() {
  if (!unit || !unit->IsActive() || IsLocked()) return;
  const int characterId = unit->GetCharacterId();
  PlayerDataCache::SetMark(characterId, PlayerDataCache::IsMarkSet(characterId) ? 0 : 1);
  RefreshState();
}

void RosterUnitToggle::OnUnitStateChanged(const EventArgs& args) {
  // The event reaches the toggles of other heroes too, so the argument's type is tested before it
  // is read and compared with this unit.
  if (unit && args.Count() > 0 && args[0].Is<Ref<UnitModel>>() && args.Get<Ref<UnitModel>>(0) == unit) {
    RefreshState();
  }
}

}  // namespace game
