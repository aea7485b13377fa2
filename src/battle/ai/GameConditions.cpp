/*
 * Holds the yes-or-no checks that a behaviour graph makes about its unit. Each condition overrides
 * `CheckHook` and puts its question to `Brain()` or to what the brain holds. Many pass the result
 * through `Answer`, which logs it on the way; the others return it silently.
 * `AbilityKindCondition` also stores its result in a bound parameter, while the rest keep no
 * state. `RegisterGameConditionTasks` makes the types known and has to list each of them.
 */
#include "base/Describe.h"
#include "battle/ai/GameTasks.h"
#include "battle/units/ActionPlanner.h"

namespace game {

// The conditions name this type as their base in turn, so the described chain mirrors the C++
// inheritance up to `graph::ConditionTask`.
void GameConditionTask::Describe(TypeBuilder<GameConditionTask>& type) { type.Base<graph::ConditionTask>(); }

// Returns `answer` unchanged, so a check can be wrapped in it without altering the outcome.
// `question` is worded to follow the unit's name, as in "Unit1 is marked: true".
bool GameConditionTask::Answer(std::string_view question, bool answer) const {
  kLog.Info("{} {}: {}", Brain().UnitName(), question, answer);
  return answer;
}

/// The unit is in play.
struct CanRunCondition final : GameConditionTask {
  static void Describe(TypeBuilder<CanRunCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override { return Brain().CanRun(); }
};

struct NotStateMatchCondition final : GameConditionTask {
  static void Describe(TypeBuilder<NotStateMatchCondition>& type) { type.Base<GameConditionTask>(); }
  // True when the unit is inactive, so a graph branches on being out of play. It asks a different
  // question of the brain than `CanRunCondition` does; do not assume that one is the exact
  // negation of the other.
  bool CheckHook() override { return Answer("is out of play", Brain().IsInactive()); }
};

struct HasMoveCellsCondition final : GameConditionTask {
  static void Describe(TypeBuilder<HasMoveCellsCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override { return Brain().HasMoveCells(); }
};

struct HasSpareActionsCondition final : GameConditionTask {
  static void Describe(TypeBuilder<HasSpareActionsCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override {
    // The comparison is strict: with 1 action remaining the answer is no, with 2 it is yes. The
    // last action is therefore never counted as spare.
    return Answer("has more than one action left", Brain().RemainingActions() > 1);
  }
};

/// It may make its base attack.
struct CanActAndMatchCondition final : GameConditionTask {
  static void Describe(TypeBuilder<CanActAndMatchCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override { return Brain().CanActAndMatch(); }
};

struct CanActCondition final : GameConditionTask {
  static void Describe(TypeBuilder<CanActCondition>& type) { type.Base<GameConditionTask>(); }
  // Asks about the action in general, whereas `CanUseSpecialCondition` asks a separate question
  // whose log text ties it to the present position.
  bool CheckHook() override { return Answer("has the energy for its action", Brain().CanAct()); }
};

struct CanUseSpecialCondition final : GameConditionTask {
  static void Describe(TypeBuilder<CanUseSpecialCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override { return Answer("can use its energy action from here", Brain().CanUseSpecial()); }
};

struct SpecialReadyCondition final : GameConditionTask {
  static void Describe(TypeBuilder<SpecialReadyCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override { return Answer("is about to use its announced action", Brain().SpecialReady()); }
};

struct SpecialRowFlagCondition final : GameConditionTask {
  static void Describe(TypeBuilder<SpecialRowFlagCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override {
    return Answer("has an action that is flagged for the AI", Brain().SpecialRowFlag());
  }
};

/// Its action needs no target.
struct SkillRowFlagCondition final : GameConditionTask {
  static void Describe(TypeBuilder<SkillRowFlagCondition>& type) { type.Base<GameConditionTask>(); }
  // The brain supplies just the id; the rule itself lives in `ActionPlanner`, so this check and
  // other callers of `NeedsNoTarget` cannot drift apart.
  bool CheckHook() override { return ActionPlanner::NeedsNoTarget(Brain().ConfigId()); }
};

struct AbilityReadyCondition final : GameConditionTask {
  static void Describe(TypeBuilder<AbilityReadyCondition>& type) { type.Base<GameConditionTask>(); }
  // Goes through the brain's `ability`, which must be set before the graph reaches this check. The
  // same holds for `AbilityKindCondition`.
  bool CheckHook() override { return Answer("has a target within reach", Brain().ability->HasHits()); }
};

struct HasTargetCondition final : GameConditionTask {
  static void Describe(TypeBuilder<HasTargetCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override { return Answer("has chosen a target", Brain().HasTarget()); }
};

struct MarkerCondition final : GameConditionTask {
  static void Describe(TypeBuilder<MarkerCondition>& type) { type.Base<GameConditionTask>(); }
  bool CheckHook() override { return Answer("is marked", Brain().marker); }
};

struct AlwaysTrueCondition final : GameConditionTask {
  static void Describe(TypeBuilder<AlwaysTrueCondition>& type) { type.Base<GameConditionTask>(); }
  // Passes whatever the state of the unit, yet still leaves a log line that shows the graph came
  // this way.
  bool CheckHook() override { return Answer("goes on", true); }
};

struct AbilityKindCondition final : GameConditionTask {
  static void Describe(TypeBuilder<AbilityKindCondition>& type) {
    type.Base<GameConditionTask>().Field("matches", &AbilityKindCondition::matches);
  }
  bool CheckHook() override {
    // The result is written to the parameter first and then read back, so the logged and returned
    // answer is the one that `matches` holds. The value is refreshed on each check and is not
    // meant to be set beforehand.
    matches.SetValue(Brain().ability->HasPlainSkillText());
    return Answer("has an action that covers the whole field", matches.GetValue());
  }

  // Described as a field above, unlike anything in the other conditions, so that the graph can
  // reach it.
  graph::BoundParameterOf<bool> matches;
};

void RegisterGameConditionTasks() {
  // These structs are defined in this source file alone, so a new condition must be added to this
  // list as well as written above.
  RegisterTypes<CanRunCondition, NotStateMatchCondition, HasMoveCellsCondition, HasSpareActionsCondition,
                CanActAndMatchCondition, CanActCondition, CanUseSpecialCondition, SpecialReadyCondition,
                SpecialRowFlagCondition, SkillRowFlagCondition, AbilityReadyCondition, HasTargetCondition,
                MarkerCondition, AlwaysTrueCondition, AbilityKindCondition>();
}

}  // namespace game
