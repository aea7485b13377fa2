#pragma once

#include "battle/ai/AiLog.h"
#include "battle/ai/UnitBrain.h"
#include "graph/tasks/Task.h"

namespace game {

/// An action of a unit's behaviour tree. Only graphs name the subclasses, so those are in GameTasks.cpp.
class GameActionTask : public graph::ActionTaskOf<UnitBrain> {
 public:
  static void Describe(TypeBuilder<GameActionTask>& type);

 protected:
  static constexpr AiLog kLog{"AiAction"};
  UnitBrain& Brain() const { return *Agent(); }
};

/// A condition of such a tree; see GameConditions.cpp.
class GameConditionTask : public graph::ConditionTaskOf<UnitBrain> {
 public:
  static void Describe(TypeBuilder<GameConditionTask>& type);

 protected:
  static constexpr AiLog kLog{"AiCondition"};
  UnitBrain& Brain() const { return *Agent(); }
  /// Logs the question with its answer, and passes that on.
  bool Answer(std::string_view question, bool answer) const;
};

void RegisterGameActionTasks();
void RegisterGameConditionTasks();

}  // namespace game
