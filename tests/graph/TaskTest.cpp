/*
 * Runs single actions and conditions by hand against a blackboard agent and checks what each tick
 * or check gives back. Actions are built from JSON with scripted results, and Tick joins the trace
 * they leave to the returned status, so one string shows both who ran and what came out. The later
 * tests use HearsBell, a condition answered by messages, to pin down how long a message's result
 * lasts and how an agent is found, swapped or overridden.
 */
#include "GraphTest.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/services/EventRouter.h"
#include "graph/tasks/TaskLists.h"

namespace graph {
namespace {

class TaskTest : public GraphTest {
 protected:
  template <class T = ActionTask>
  static Shared<T> Load(const std::string& json) {
    return GraphSerializer::Deserialize<Shared<T>>(json);
  }

  // Execute has to come first, since the tick is what fills the trace that TakeTrace then empties.
  std::string Tick(ActionTask& action) {
    const Status status = action.Execute(agent, agent);
    return TakeTrace() + "=" + Value(status).ToString();
  }

  BlackboardComponent& agent = Spawn<BlackboardComponent>();
};

TEST_F(TaskTest, AResultGivenBetweenTicksIsReportedOnceBeforeTheActionRestarts) {
  const auto action = Load(ActJson("a", "R"));
  EXPECT_EQ(Tick(*action), "a=Running");
  action->EndAction(true);
  // The result came between ticks, so this tick hands it out without running the action, hence the
  // empty trace.
  EXPECT_EQ(Tick(*action), "=Success");
  EXPECT_EQ(Tick(*action), "a=Running");
  // With no result given there is nothing to report, so the next tick shows ~a and the fresh start
  // together.
  action->EndActionOptional();
  EXPECT_EQ(Tick(*action), "~aa=Running");
}

TEST_F(TaskTest, AnIndependentRunTicksOnceAFrameAndOutlivesItsHolder) {
  {
    // This handle is gone before the frames below run, so the run itself has to keep the action
    // alive.
    const auto action = Load(ActJson("a", "RRF"));
    action->ExecuteIndependent(agent, agent, TraceResult());
    // A second call must not start a second run: RRF takes three ticks, and the trace holds three
    // a's and one dash.
    action->ExecuteIndependent(agent, agent, TraceResult());
  }
  RunFrames(4);
  EXPECT_EQ(TakeTrace(), "aaa-");
}

TEST_F(TaskTest, ListsRunTheirChildren) {
  const std::string actions =
      fmt::format("[{}, {}, {}]", ActJson("a", "S"), ActJson("b", "RF"), ActJson("c", "R"));
  const auto sequence = Load(actions);
  EXPECT_EQ(Tick(*sequence), "ab=Running");
  // b fails on its second tick and ends the sequence, so c never shows in the trace.
  EXPECT_EQ(Tick(*sequence), "b=Failure");
  const auto parallel =
      Load(R"({"$type": "ActionList", "executionMode": "InParallel", "actions": )" + actions + "}");
  EXPECT_EQ(Tick(*parallel), "abc=Running");
  EXPECT_EQ(parallel->InfoText(), "In parallel:\n- Act\n> Act\n> Act");
  // b's failure ends the whole list, and c, still running, is stopped with it.
  EXPECT_EQ(Tick(*parallel), "b~c=Failure");
  EXPECT_EQ(Tick(*Load("[]")), "=Success");

  const auto holds = [this](std::string_view mode, const std::string& children) {
    const std::string json = fmt::format(R"({{"checkMode": "{}", "conditions": [{}]}})", mode, children);
    return Load<ConditionList>(json)->Check(agent, agent);
  };
  EXPECT_FALSE(holds("All", IsJson("T") + "," + IsJson("F")));
  EXPECT_TRUE(holds("Any", IsJson("F") + "," + IsJson("T")));
  EXPECT_FALSE(holds("Any", IsJson("F")));
  // An inactive condition is left out, and Any holds when nothing is left to ask.
  EXPECT_TRUE(holds("Any", R"({"$type": "Is", "script": "F", "inactive": true})"));
}

class HearsBell : public ConditionTaskOf<BlackboardComponent> {
 public:
  static void Describe(TypeBuilder<HearsBell>& type) {
    type.Base<ConditionTask>()
        .Mark(ListensToAttribute{{"OnBell"}})
        .Field("ownTransform", &HearsBell::ownTransform)
        .With(FetchFromAgentAttribute())
        .Field("bellName", &HearsBell::bellName)
        .With(RequiredAttribute())
        .Method("OnBell", &HearsBell::OnBell);
  }

  void OnBell(const EventDataOf<int>& event) {
    // CheckHook is false throughout, so without inversion a check can hold through this result
    // alone.
    SetFrameResult(event.value > 1 && event.sender.Is<Ref<EventRouter>>());
  }

  Ref<Transform> ownTransform;
  std::string bellName;

 private:
  bool CheckHook() override { return false; }
};

TEST_F(TaskTest, AConditionReportsAMessageOnceAndOnlyWhileItIsFresh) {
  RegisterTypes<HearsBell>();
  const auto condition = MakeShared<HearsBell>();
  EXPECT_FALSE(condition->Check(agent.GetTransform(), nullptr));
  EXPECT_EQ(condition->Agent(), agent);
  EXPECT_EQ(condition->ownTransform, agent.GetTransform());
  EXPECT_EQ(condition->WarningText(), "\"Bell Name\" is empty");

  EventRouter& router = *EventRouter::Of(agent);
  EXPECT_FALSE(router.Send("OnGong"));
  router.Dispatch("onbell", 2);
  EXPECT_TRUE(condition->Check(agent, nullptr));
  EXPECT_FALSE(condition->Check(agent, nullptr));
  router.Dispatch("OnBell", 2);
  // Nothing checks the result while these frames pass, so it goes stale and is dropped.
  RunFrames(2);
  EXPECT_FALSE(condition->Check(agent, nullptr));

  // With a new agent it stops listening to the old one.
  auto& other = Spawn<BlackboardComponent>();
  condition->Enable(other, nullptr);
  router.Dispatch("OnBell", 2);
  EXPECT_FALSE(condition->Check(other, nullptr));

  const ExpectedError error("has no method for the message \"OnGong\"");
  condition->ListenToMessage("OnGong");
}

TEST_F(TaskTest, AnAgentOfTheWrongKindIsReportedOnceAndCanBeOverridden) {
  RegisterTypes<HearsBell>();
  const auto condition = MakeShared<HearsBell>();
  condition->invert = true;
  Transform& stranger = GameObject::Create().GetTransform();
  const ExpectedError error("its agent has no BlackboardComponent");
  // The missing component gives false in spite of invert, which would otherwise turn CheckHook's
  // false into true.
  EXPECT_FALSE(condition->Check(stranger, agent));
  EXPECT_FALSE(condition->Check(stranger, agent));
  EXPECT_EQ(error.Count(), 1);

  agent.CreateVariable("ally", agent.GetGameObject());
  condition->SetAgentOverride(true);
  condition->AgentOverride()->SetName("ally");
  const auto copy = GraphSerializer::Clone(condition);
  copy->Enable(stranger, agent);
  // The override takes the agent from "ally", so the stranger no longer matters, and the inverted
  // CheckHook holds.
  EXPECT_TRUE(copy->Check(stranger, agent));
  EXPECT_EQ(copy->SummaryText(), "* If not Hears Bell");
}

}  // namespace
}  // namespace graph
