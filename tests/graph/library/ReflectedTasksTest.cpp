/*
 * Checks the tasks that reach game code through reflection: calling methods, asking status
 * methods, and reading or writing fields. Workbench stands for such game code and is described to
 * the type registry by name. A method is looked up there, serialized to JSON and placed in a
 * task's own JSON, so a call takes the same path as in a stored graph. The fixture puts one bench
 * on the agent's game object, and the tests read its counters to see what a call really did.
 */
#include "TaskLibraryTest.h"
#include "graph/reflection/ReflectedMethodWrapper.h"
#include "graph/reflection/ReflectionUtil.h"
#include "graph/reflection/SerializedMemberRef.h"

namespace graph {
namespace {

/// Game code that has no task of its own.
class Workbench final : public Behaviour {
 public:
  // Lookups go by the string given here, not by the C++ name: Label is found as "Name". `counted`
  // and `asked` are left out, so reflection does not see them and only the tests read them.
  static void Describe(TypeBuilder<Workbench>& type) {
    type.Base<Behaviour>()
        .Field("level", &Workbench::level)
        .Method("Double", &Workbench::Double)
        .Method("Break", &Workbench::Break)
        .Method("Count", &Workbench::Count)
        .Method("Twice", &Workbench::Twice)
        .Method("Name", &Workbench::Label)
        .Method("Progress", &Workbench::Progress);
  }

  /// Doubles `value` where it stands, and gives one more.
  int Double(int& value) {
    // With 5 the argument becomes 10 and the result is 11, so the write through the reference and
    // the returned value can be told apart.
    value *= 2;
    return value + 1;
  }
  void Break() { throw RangeError("the bench broke"); }
  // Waits before each count, so Count(3) needs three frames, and a routine stopped in between
  // leaves `counted` at the frames it lived through.
  Routine Count(int frames) {
    for (int i = 0; i < frames; ++i) {
      co_await NextFrame();
      ++counted;
    }
  }
  static int Twice(int value) { return value * 2; }
  std::string Label() const { return "bench"; }
  /// Running until it has been asked three times.
  graph::Status Progress() { return ++asked < 3 ? graph::Status::Running : graph::Status::Success; }
  // Never goes back to 0, so after the third call every further one succeeds at once.
  int asked = 0;

  int level = 3;
  int counted = 0;
};

class ReflectedTasksTest : public TaskLibraryTest {
 protected:
  // Registers the type before a test body runs, since the bodies look up its methods and fields by
  // name.
  ReflectedTasksTest() { RegisterTypes<Workbench>(); }

  /// A method of the bench as a stored graph names it.
  static std::string MethodJson(std::string_view name) {
    // Serializing a real reference keeps the stored format out of the tests. The method must be
    // registered under `name`.
    const Method* method = ReflectionUtil::GetMethod(TypeOf<Workbench>(), name);
    ObjectReferences references;
    return GraphSerializer::Serialize(TypeOf<SerializedMemberRef>(), MakeShared<SerializedMemberRef>(method),
                                      false, references);
  }

  // Sits on the agent's own game object, which is how a task ticked on the blackboard component
  // finds the bench to call.
  Workbench& bench = agent.GetGameObject().AddComponent<Workbench>();
};

TEST_F(ReflectedTasksTest, CallMethodWritesByReferenceArgumentsBackAndStoresItsResult) {
  agent.AddVariableWithValue("n", 5);
  agent.AddVariableWithValue("result", 0);
  // The doubled braces are fmt's escape for single ones; the lone {} takes the method's JSON.
  const auto call = Load(fmt::format(
      R"({{"$type": "CallMethod", "method": {}, "parameters": [{{"$valueType": "int", "$var": "n"}}],
          "parameterIsByRef": [1], "returnValue": {{"$valueType": "int", "$var": "result"}}}})",
      MethodJson("Double")));
  EXPECT_EQ(Tick(*call), Status::Success);
  EXPECT_EQ(Variable<int>("n"), 10);
  EXPECT_EQ(Variable<int>("result"), 11);
  // The text names the variables and not their values, and "Self" stands for the agent.
  EXPECT_EQ(call->InfoText(), "$result = Self.Double($n)");

  // Without the flag, as a stored task whose list is short, the argument stays as it was.
  const auto plain = Load(fmt::format(
      R"({{"$type": "CallMethod", "method": {}, "parameters": [{{"$valueType": "int", "$var": "n"}}]}})",
      MethodJson("Double")));
  EXPECT_EQ(Tick(*plain), Status::Success);
  // The call itself still doubles its argument to 20, but that stays in the call, and n keeps the
  // 10 from before.
  EXPECT_EQ(Variable<int>("n"), 10);
}

TEST_F(ReflectedTasksTest, AThrowingMethodFailsTheActionWithOneErrorAndTheTreeGoesOn) {
  const auto call = Load(fmt::format(R"({{"$type": "CallMethod", "method": {}}})", MethodJson("Break")));
  {
    // The block ends this expectation before the tree below sets up its own for the same message.
    const ExpectedError error("the bench broke");
    EXPECT_EQ(Tick(*call), Status::Failure);
    EXPECT_EQ(error.Count(), 1);
  }
  // The tree around it goes on to the next child.
  Graph& tree = Import(TreeJson(
      NodeJson("SelectorNode", "",
               {NodeJson("ActionLeaf", fmt::format(R"("action": {{"$type": "CallMethod", "method": {}}})",
                                                   MethodJson("Break"))),
                Leaf("next", "S")}),
      R"("repeat": false)"));
  BehaviourTreeOwner& owner = SpawnOwner(tree);
  // The tree runs on its owner's game object, not on the fixture's agent, so it needs a bench of
  // its own for the method to be called on.
  owner.GetGameObject().AddComponent<Workbench>();
  const ExpectedError error("the bench broke");
  owner.StartWithCallback(TraceResult());
  RunFrames(2);
  // The failed call leaves no mark in the trace. The selector moves on to "next", whose success
  // ends the tree with "+".
  EXPECT_EQ(TakeTrace(), "next+");
}

TEST_F(ReflectedTasksTest, AReturnedRoutineRunsUntilItEndsAndStoppingLeavesTheActionStopped) {
  const auto call = Load(fmt::format(
      R"({{"$type": "CallMethod", "method": {}, "parameters": [{{"$valueType": "int", "$value": 3}}]}})",
      MethodJson("Count")));
  // This tick only starts the routine; the three counts come in the three frames that follow.
  EXPECT_EQ(Tick(*call), Status::Running);
  EXPECT_EQ(TickUntilDone(*call), 3);
  EXPECT_EQ(call->GetStatus(), Status::Success);
  EXPECT_EQ(bench.counted, 3);

  // Runs the same action again, so the count goes on from 3. One frame makes it 4, and the five
  // frames after the stop must add nothing.
  EXPECT_EQ(Tick(*call), Status::Running);
  RunFrames(1);
  call->EndActionOptional();
  RunFrames(5);
  // A stop from outside is neither success nor failure: the action goes back to Resting.
  EXPECT_EQ(call->GetStatus(), Status::Resting);
  EXPECT_EQ(bench.counted, 4);
}

TEST_F(ReflectedTasksTest, AStaticCallNeedsNoAgentAndStatusMethodsRunUntilTheyAnswer) {
  agent.AddVariableWithValue("twice", 0);
  const auto wrapper =
      ReflectedMethodWrapper::Create(ReflectionUtil::GetMethod(TypeOf<Workbench>(), "Twice"), agent);
  ObjectReferences references;
  const std::string json =
      fmt::format(R"({{"$type": "CallStaticMethod", "functionWrapper": {}}})",
                  GraphSerializer::Serialize(TypeOf<ReflectedMethodWrapper>(), wrapper, false, references));
  const auto stat = Load(json);
  BoundParameters parameters = stat->ParameterList();
  // The first parameter takes the result and the second is the argument, so the result is bound to
  // "twice" and the argument set to 21.
  ASSERT_EQ(parameters.size(), 2u);
  parameters[0]->SetName("twice");
  parameters[1]->SetBoxed(21);
  // A null agent is enough for a static method; the blackboard is still needed to store the
  // result.
  EXPECT_EQ(stat->Execute(nullptr, agent), Status::Success);
  EXPECT_EQ(Variable<int>("twice"), 42);

  const auto status =
      Load(fmt::format(R"({{"$type": "StatusMethodTask", "targetMethod": {}}})", MethodJson("Progress")));
  // Each tick asks the method once, with no frame in between. The bench answers Running twice and
  // Success the third time.
  EXPECT_EQ(Tick(*status), Status::Running);
  EXPECT_EQ(Tick(*status), Status::Running);
  EXPECT_EQ(Tick(*status), Status::Success);
}

TEST_F(ReflectedTasksTest, AGoneMethodAndAResultOfTheWrongTypeFailTheTaskWithAnError) {
  {
    const ExpectedError error("is gone");
    // The reference is written by hand because Workbench registers no "Polish" and MethodJson
    // could not look it up. Loading still gives a task; the failure comes when it is ticked.
    const auto gone = Load(R"({"$type": "CallMethod", "method": {"member": "Workbench|Polish|void"}})");
    EXPECT_EQ(Tick(*gone), Status::Failure);
  }
  agent.AddVariableWithValue("count", 0);
  const auto wrong = Load(fmt::format(
      R"({{"$type": "CallMethod", "method": {}, "returnValue": {{"$valueType": "int", "$var": "count"}}}})",
      MethodJson("Name")));
  // Covers both tasks below: a string fits neither the int variable nor the status that is asked
  // for. The variable must keep its 0.
  const ExpectedError error("string");
  EXPECT_EQ(Tick(*wrong), Status::Failure);
  EXPECT_EQ(Variable<int>("count"), 0);
  const auto notStatus =
      Load(fmt::format(R"({{"$type": "StatusMethodTask", "targetMethod": {}}})", MethodJson("Name")));
  EXPECT_EQ(Tick(*notStatus), Status::Failure);
}

TEST_F(ReflectedTasksTest, AnExecutedMethodRunsItsRoutineAndAThrowingOneFails) {
  // Wraps an instance method without a blackboard, as JSON for a task's "functionWrapper".
  const auto wrapper = [](std::string_view name) {
    ObjectReferences references;
    return GraphSerializer::Serialize(TypeOf<ReflectedMethodWrapper>(),
                                      ReflectedMethodWrapper::CreateForMethod(
                                          ReflectionUtil::GetMethod(TypeOf<Workbench>(), name), nullptr),
                                      false, references);
  };
  const auto count =
      Load(fmt::format(R"({{"$type": "ExecuteMethodTask", "functionWrapper": {}}})", wrapper("Count")));
  // The argument is the last parameter, so it is reached from the back whatever stands before it.
  count->ParameterList().back()->SetBoxed(2);
  EXPECT_EQ(Tick(*count), Status::Running);
  // Two frames for two counts, the same pace as when CallMethod runs the routine.
  EXPECT_EQ(TickUntilDone(*count), 2);
  EXPECT_EQ(count->GetStatus(), Status::Success);
  EXPECT_EQ(bench.counted, 2);

  const auto broken =
      Load(fmt::format(R"({{"$type": "ExecuteMethodTask", "functionWrapper": {}}})", wrapper("Break")));
  const ExpectedError error("the bench broke");
  EXPECT_EQ(Tick(*broken), Status::Failure);
  // The exception must be reported once, not again by each layer it passes through.
  EXPECT_EQ(error.Count(), 1);
}

TEST_F(ReflectedTasksTest, FieldsAreReadAndWrittenAndAMissingOneKeepsTheTaskFromRunning) {
  agent.AddVariableWithValue("level", 0);
  const auto get = Load(R"({"$type": "GetFieldValue", "targetType": "Workbench", "fieldName": "level",
                           "saveAs": {"$valueType": "int", "$var": "level"}})");
  EXPECT_EQ(Tick(*get), Status::Success);
  // The 3 is the bench's initial level; the variable started at 0, so it must have been read from
  // the field.
  EXPECT_EQ(Variable<int>("level"), 3);
  Tick(*Load(R"({"$type": "SetFieldValue", "targetType": "Workbench", "fieldName": "level",
                 "setValue": {"$valueType": "int", "$value": 8}})"));
  EXPECT_EQ(bench.level, 8);

  // The message names the missing field, and the tick gives Failure without a variable to save
  // into.
  const ExpectedError error("no field \"height\"");
  EXPECT_EQ(Tick(*Load(R"({"$type": "GetFieldValue", "targetType": "Workbench", "fieldName": "height"})")),
            Status::Failure);
}

}  // namespace
}  // namespace graph
