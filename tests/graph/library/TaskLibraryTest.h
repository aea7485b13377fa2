#pragma once

#include <string>

#include "../GraphTest.h"
#include "graph/serializer/GraphSerializer.h"

namespace graph {

/// Runs the ready-made tasks on an agent with a blackboard, from the JSON that graphs hold.
class TaskLibraryTest : public GraphTest {
 protected:
  template <class T = ActionTask>
  static Shared<T> Load(const std::string& json) {
    return GraphSerializer::Deserialize<Shared<T>>(json);
  }

  Status Tick(ActionTask& action) { return action.Execute(agent, agent); }
  Status Tick(ActionTask& action, Component& on) { return action.Execute(on, agent); }
  bool Check(ConditionTask& condition) { return condition.Check(agent, agent); }
  bool Check(ConditionTask& condition, Component& on) { return condition.Check(on, agent); }

  /// Ticks once a frame until the action ends; the frames it took, or -1 after `frames`.
  int TickUntilDone(ActionTask& action, int frames = 1000) {
    for (int frame = 0; frame < frames; ++frame) {
      if (Tick(action) != Status::Running) return frame;
      RunFrames(1);
    }
    return -1;
  }

  template <class T>
  T Variable(std::string_view name) {
    return agent.GetVariableValueOf<T>(name);
  }

  BlackboardComponent& agent = Spawn<BlackboardComponent>("Agent");
};

/// `"$var": "name"` for a parameter bound to a variable.
inline std::string Var(std::string_view name) { return fmt::format(R"({{"$var": "{}"}})", name); }

}  // namespace graph
