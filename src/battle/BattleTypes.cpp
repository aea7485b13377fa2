/*
 * Registers the battle's controller, scene and AI types, the action and condition tasks and the
 * map editor's types in one call, and has RegisterFieldTypes add the components of the field
 * first.
 */
#include "battle/BattleTypes.h"

#include "base/Describe.h"
#include "battle/BattleSceneView.h"
#include "battle/FieldTypes.h"
#include "battle/ai/GameTasks.h"
#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "battle/ai/TeamAiController.h"
#include "battle/controller/BattleController.h"
#include "battle/editor/MapEditorTypes.h"

namespace game {

void RegisterBattleTypes() {
  RegisterFieldTypes();
  RegisterTypes<BattleController, BattleSceneView, SwitchableBehaviourRegistry, TeamAiController,
                UnitBrain>();
  RegisterGameActionTasks();
  RegisterGameConditionTasks();
  RegisterMapEditorTypes();
}

}  // namespace game
