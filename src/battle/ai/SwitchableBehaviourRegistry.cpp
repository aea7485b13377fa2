/*
 * Holds one TeamAiController for the player's side and one for the enemy's, and turns them on and
 * off. Initialize creates both and has to run once before a controller can be looked up. A switch
 * passes through SetEnabled to the controller, after which the player's is written to the
 * preferences. When a side's turn starts, the event handler lets its controller, if enabled, play
 * the phase.
 */
#include "battle/ai/SwitchableBehaviourRegistry.h"

#include "base/Describe.h"
#include "battle/GameplayModel.h"
#include "battle/ai/TeamAiController.h"
#include "core/PrefKey.h"
#include "core/settings/LocalSettingsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"

namespace game {
namespace {

std::string SwitchKey(int side) { return PrefKey::AutoBattleKeyPrefix + std::to_string(side); }

}  // namespace

void SwitchableBehaviourRegistry::Describe(TypeBuilder<SwitchableBehaviourRegistry>& type) {
  type.Base<GameBehaviour>();
}

void SwitchableBehaviourRegistry::Start() {
  AddEventListener(EventName::GameplayClock, {this, &SwitchableBehaviourRegistry::OnTeamTurnStarted});
}

void SwitchableBehaviourRegistry::Close() {
  if (!World::Current().IsQuitting()) {
    // The controllers lie on this object, and may have gone first.
    if (const Ref<TeamAiController> own = controllers.GetOr(Side::Player)) own->SetEnabled(false);
    // Written directly and not through SetEnabled, which needs a living controller.
    SaveSwitch(Side::Player, false);
  }
  GameBehaviour::Close();
}

void SwitchableBehaviourRegistry::Initialize() {
  if (!controllers.empty()) throw StateError("The sides' AI is set up already");
  for (const int side : {Side::Player, Side::Enemy}) {
    // The team must be set before RestoreSwitches, since switching on may start a phase at once
    // and CanStartTurn compares the phase with it.
    controllers.Add(side, GetGameObject().AddComponent<TeamAiController>())->team = side;
  }
  RestoreSwitches();
}

void SwitchableBehaviourRegistry::RestoreSwitches() {
  for (const int side : {Side::Player, Side::Enemy}) SetEnabled(side, LoadSwitch(side));
}

bool SwitchableBehaviourRegistry::LoadSwitch(int side) {
  // For the player any stored value other than 1 counts as off. The enemy's side is on without a
  // look at the preferences.
  return side != Side::Player || PlayerPrefs::GetInt(SwitchKey(side)) == 1;
}

void SwitchableBehaviourRegistry::SaveSwitch(int side, bool enabled) {
  if (side == Side::Player) PlayerPrefs::SetInt(SwitchKey(side), enabled ? 1 : 0);
}

void SwitchableBehaviourRegistry::SetEnabled(int side, bool enabled) {
  Get(side).SetEnabled(enabled);
  SaveSwitch(side, IsEnabled(side));
}

bool SwitchableBehaviourRegistry::IsEnabled(int side) const {
  const Ref<TeamAiController> controller = controllers.GetOr(side);
  return controller && controller->Enabled();
}

bool SwitchableBehaviourRegistry::IsIdle(int side) const { return Get(side).IsIdle(); }

TeamAiController& SwitchableBehaviourRegistry::Get(int side) const { return *controllers.Get(side); }

TeamAiController& SwitchableBehaviourRegistry::GetCurrent() const {
  return Get(GameplayModel::Instance().GetPhase());
}

void SwitchableBehaviourRegistry::OnTeamTurnStarted(const EventArgs& args) {
  TeamAiController& controller = Get(args.Get<int>(0));
  if (controller.Enabled()) {
    controller.CollectBrains();
    // Has to come before StartTurn, whose queue takes only brains in a state below Running: units
    // that finished the last phase would otherwise be left out.
    controller.AssignBrains();
    controller.StartTurn();
  } else if (LocalSettingsStore::GetBehaviourSwitch() &&
             GameplayModel::Instance().GetPhase() == Side::Player) {
    controller.PositionAll();
  }
}

}  // namespace game
