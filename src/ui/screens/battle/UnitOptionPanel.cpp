/*
 * Lets the player pick a value for each of two options and saves both in one request. Setup reads
 * the stored values into a working copy and a reference copy. Clicks change only the working copy,
 * and Redraw then makes the nodes match it. Confirm sends a request only when the two copies
 * differ, and the response closes the panel through OnSaved.
 */
#include "ui/screens/battle/UnitOptionPanel.h"

#include "base/Describe.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "views/UnitOptionPanelPrefabView.h"

namespace game {
namespace {

constexpr const char* kOptionNames[] = {"Attack", "Caution"};
constexpr int kValues[] = {1, 2, 3};
/// The rules keep a third option, which nothing reads.
constexpr int kThirdOption = 1;

}  // namespace

void UnitOptionPanel::Describe(TypeBuilder<UnitOptionPanel>& type) { type.Base<UIPanelBase>(); }

void UnitOptionPanel::Setup(int newCharacterId, int newUnitId, int newGroup) {
  characterId = newCharacterId;
  unitId = newUnitId;
  group = newGroup;
  for (int option = 0; option < Count(options); ++option) {
    options[option] = PlayerDataCache::Instance()->GetUnitByte(characterId, group, option);
  }
  // Confirm compares against this copy, so clicks that end on the stored values send nothing.
  storedOptions = options;
  Redraw();
}

void UnitOptionPanel::Initialise() {
  for (int option = 0; option < Count(options); ++option) {
    for (const int value : kValues) {
      BindClick(OptionNode("Choice", option, value), [this, option, value] {
        options[option] = value;
        Redraw();
      });
    }
  }
  BindClick(View().ConfirmButton(), &UnitOptionPanel::Confirm);
  AddResponseListener(RequestKind::SaveUnitOptions, {this, &UnitOptionPanel::OnSaved});
  AddEventListener(EventName::BattleEnded, {this, &UnitOptionPanel::CloseSelf});
}

Ref<ViewNode> UnitOptionPanel::OptionNode(std::string_view role, int option, int value) {
  // Option 0 with role "Choice" and value 2 gives "AttackChoice2", so the view's nodes must keep
  // to this naming.
  return View().GetNode(Format("{0}{1}{2}", kOptionNames[option], role, value));
}

void UnitOptionPanel::Redraw() {
  for (int option = 0; option < Count(options); ++option) {
    for (const int value : kValues) {
      // Each value shows either its choice or its marker. A stored 0 matches no value, so all
      // three choices show and no marker does.
      OptionNode("Choice", option, value)->SetActive(value != options[option]);
      OptionNode("Marker", option, value)->SetActive(value == options[option]);
    }
  }
}

void UnitOptionPanel::Confirm() {
  if (options == storedOptions) return CloseSelf();
  PlayerRequests::Request101(characterId, group, options[0], options[1], kThirdOption);
}

void UnitOptionPanel::OnSaved() {
  // The controller is checked before the battle is asked for the unit, which may be gone by the
  // time the response arrives.
  if (unitId > 0 && Root().HasGameplayController()) {
    if (const Ref<UnitModel> unit = Battle().GetUnit(unitId)) unit->ReloadAppearanceIndices();
  }
  CloseSelf();
}

}  // namespace game
