#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graph/GraphTypes.h"
#include "graph/blackboard/BlackboardComponent.h"
#include "graph/core/GraphImporter.h"
#include "graph/tree/BehaviourTree.h"
#include "support/WorldTest.h"

namespace graph {

/// What the test tasks have done, and what they are to do.
struct Lab {
  std::string trace;
  std::function<void()> interference;
};

/// On each tick it adds its label to the trace, and does what the next letter of its script says: Succeed,
/// Fail, keep Running. The last letter repeats. In lower case, it first calls the lab's interference. An
/// interruption is traced as "~label".
class Act : public ActionTask {
 public:
  static void Describe(TypeBuilder<Act>& type) {
    type.Base<ActionTask>().Field("label", &Act::label).Field("script", &Act::script);
  }

  BoundParameterOf<std::string> label;
  std::string script = "S";

 private:
  void UpdateHook() override {
    Lab& lab = WorldState<Lab>();
    lab.trace += label.GetValue();
    const char step = script[std::min(ticks++, script.size() - 1)];
    if (std::islower(step)) lab.interference();
    if (std::toupper(step) != 'R') EndAction(std::toupper(step) == 'S');
  }
  void EndedHook(bool interrupted) override {
    if (interrupted) WorldState<Lab>().trace += "~" + label.GetValue();
  }

  size_t ticks = 0;
};

/// Answers the next letter of its script, True or False. The last letter repeats.
class Is : public ConditionTask {
 public:
  static void Describe(TypeBuilder<Is>& type) { type.Base<ConditionTask>().Field("script", &Is::script); }

  std::string script = "T";

 private:
  bool CheckHook() override { return script[std::min(checks++, script.size() - 1)] == 'T'; }

  size_t checks = 0;
};

// Pieces of JSON.

inline std::string ActJson(std::string_view label, std::string_view script) {
  return fmt::format(R"({{"$type": "Act", "label": "{}", "script": "{}"}})", label, script);
}

inline std::string IsJson(std::string_view script) {
  return fmt::format(R"({{"$type": "Is", "script": "{}"}})", script);
}

/// `fields` is like `"dynamic": true`.
inline std::string NodeJson(std::string_view type, std::string_view fields,
                            const std::vector<std::string>& children = {}) {
  return fmt::format(R"({{"$type": "{}", {}{} "children": [{}]}})", type, fields, fields.empty() ? "" : ",",
                     fmt::join(children, ","));
}

inline std::string Leaf(std::string_view label, std::string_view script) {
  return NodeJson("ActionLeaf", "\"action\": " + ActJson(label, script));
}

inline std::string TreeJson(std::string_view nodes, std::string_view settings = "") {
  return fmt::format(R"({{"graphType": "BehaviourTree", "settings": {{{}}}, "nodes": [{}]}})", settings,
                     nodes);
}

class GraphTest : public WorldTest {
 protected:
  GraphTest() {
    RegisterGraphTypes();
    RegisterTypes<Act, Is>();
  }

  static Graph& Import(const std::string& json) { return ImportGraph({"Test", "Test.graph.json", json}); }

  /// With a blackboard, and a graph that waits to be started.
  template <class Owner = BehaviourTreeOwner>
  Owner& SpawnOwner(Graph& asset) {
    Owner& owner = Spawn<BlackboardComponent>().GetGameObject().AddComponent<Owner>();
    owner.enableAction = EnableAction::DoNothing;
    owner.SetGraph(owner.GetInstance(asset));
    return owner;
  }

  /// What has been traced since the last call.
  static std::string TakeTrace() { return std::exchange(WorldState<Lab>().trace, {}); }
  static void Interfere(std::function<void()> interference) {
    WorldState<Lab>().interference = std::move(interference);
  }

  /// Notes the results of runs: "+" for a success, "-" for a failure.
  static Callback<bool> TraceResult() {
    return [](bool success) { WorldState<Lab>().trace += success ? "+" : "-"; };
  }
};

}  // namespace graph
