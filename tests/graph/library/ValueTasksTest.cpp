/*
 * Checks the tasks that work on blackboard values: arithmetic, vectors, booleans, random numbers,
 * curves, copies and text. The pattern is to add a variable, run a task whose JSON binds it by
 * name, and read the variable back. Several tests go on with the value an earlier step left
 * behind, so the order of their steps matters. Frames are only run where a result depends on time.
 */
#include <array>
#include <map>

#include "TaskLibraryTest.h"
#include "engine/math/Random.h"

namespace graph {
namespace {

using ValueTasksTest = TaskLibraryTest;

TEST_F(ValueTasksTest, ArithmeticFollowsTheOperationCodes) {
  struct Case {
    std::string task;
    std::string operation;
    bool perSecond;
    float start, operand, expected;
  };
  // At 60 frames a second, a rate of 6 per second adds 0.1 in a frame.
  RunFrames(1);
  // The expected sum uses the measured frame time, so it agrees with what the task adds: 1 + 6 /
  // 60 is 1.1.
  const float frame = Time::DeltaTime();
  ASSERT_GT(frame, 0);
  // The rows hold the edge cases too. Assign ignores the rate and gives 5, integer division cuts
  // 3.5 down to 3, division by zero leaves the 7, and the unknown operation code 7 leaves the 2.
  const Case cases[] = {
      {"FloatOperation", "Assign", true, 1, 5, 5},          {"FloatOperation", "Add", false, 1, 5, 6},
      {"FloatOperation", "Add", true, 1, 6, 1 + 6 * frame}, {"FloatOperation", "Divide", false, 9, 3, 3},
      {"IntOperation", "Subtract", false, 1, 5, -4},        {"IntOperation", "Divide", false, 7, 2, 3},
      {"IntOperation", "Divide", false, 7, 0, 7},           {"FloatOperation", "7", false, 2, 5, 2},
  };
  for (const Case& test : cases) {
    const bool isInt = test.task == "IntOperation";
    if (isInt) {
      agent.AddVariableWithValue("v", static_cast<int>(test.start));
    } else {
      agent.AddVariableWithValue("v", test.start);
    }
    // An operation's name is put in quotes, but the code 7 is written as a bare number, since both
    // forms can be stored. Int operands are cast first so that they are printed as integers.
    const auto action = Load(fmt::format(
        R"({{"$type": "{}", "value": {}, "operation": {}, "operand": {},
                                              "perSecond": {}}})",
        test.task, Var("v"), test.operation[0] == '7' ? "7" : "\"" + test.operation + "\"",
        isInt ? fmt::format("{}", static_cast<int>(test.operand)) : fmt::format("{}", test.operand),
        test.perSecond));
    EXPECT_EQ(Tick(*action), Status::Success) << test.task << " " << test.operation;
    const float result = isInt ? static_cast<float>(Variable<int>("v")) : Variable<float>("v");
    EXPECT_FLOAT_EQ(result, test.expected) << test.task << " " << test.operation;
    // The name is used again by the next case, perhaps with another type, so the variable is
    // removed first.
    agent.DeleteVariable("v");
  }
}

TEST_F(ValueTasksTest, VectorsAreComposedNormalisedAndSplit) {
  agent.AddVariableWithValue("v", Vector3());
  Tick(*Load(R"({"$type": "ComposeVector", "x": 3, "y": 0, "z": 4, "result": {"$var": "v"}})"));
  EXPECT_EQ(Variable<Vector3>("v"), Vector3(3, 0, 4));
  // The length of (3, 0, 4) is 5, so the unit vector is (0.6, 0, 0.8), and ten times that is (6,
  // 0, 8). The result goes back into the same variable.
  Tick(*Load(R"({"$type": "NormalizeVector", "vector": {"$var": "v"}, "factor": 10})"));
  EXPECT_EQ(Variable<Vector3>("v"), Vector3(6, 0, 8));
  agent.AddVariableWithValue("z", 0.0f);
  // Only z is bound; x and y can be left out of the JSON.
  Tick(*Load(R"({"$type": "DecomposeVector", "vector": {"$var": "v"}, "z": {"$var": "z"}})"));
  EXPECT_EQ(Variable<float>("z"), 8);
  agent.AddVariableWithValue("zero", Vector3());
  Tick(*Load(R"({"$type": "NormalizeVector", "vector": {"$var": "zero"}, "factor": 10})"));
  // A vector of length zero has no direction. It stays zero and does not turn into NaN from a
  // division by its length.
  EXPECT_EQ(Variable<Vector3>("zero"), Vector3());
}

TEST_F(ValueTasksTest, BooleansAreSetToggledAndDrawn) {
  agent.AddVariableWithValue("b", false);
  const auto toggle = Load(R"({"$type": "SetBoolean", "variable": {"$var": "b"}, "mode": "Toggle"})");
  Tick(*toggle);
  EXPECT_TRUE(Variable<bool>("b"));
  Tick(*toggle);
  EXPECT_FALSE(Variable<bool>("b"));
  // Without a mode the variable is set to true. It was false after the second toggle, so the
  // change shows.
  Tick(*Load(R"({"$type": "SetBoolean", "variable": {"$var": "b"}})"));
  EXPECT_TRUE(Variable<bool>("b"));
  // The mode can also be stored as a number; from true, this one leaves false.
  Tick(*Load(R"({"$type": "SetBoolean", "variable": {"$var": "b"}, "mode": 3})"));
  EXPECT_FALSE(Variable<bool>("b"));

  agent.AddVariableWithValue("i", 0);
  const auto draw = Load(R"({"$type": "RandomInt", "min": 1, "max": 3, "result": {"$var": "i"}})");
  std::map<int, int> seen;
  // With 300 draws over three values, missing one of them by chance is practically impossible.
  for (int i = 0; i < 300; ++i) {
    Tick(*draw);
    ++seen[Variable<int>("i")];
  }
  EXPECT_EQ(seen.size(), 3u);
  // The map is sorted, so its ends are the smallest and largest draw. Both limits can be drawn,
  // the upper one included.
  EXPECT_EQ(seen.begin()->first, 1);
  EXPECT_EQ(seen.rbegin()->first, 3);
}

TEST_F(ValueTasksTest, SweepCurveWritesTheCurveOverItsDurationAndEndsAfterIt) {
  // The curve runs from 0 to 2, so -1 shows whether the first tick has written anything.
  agent.AddVariableWithValue("r", -1.0f);
  const auto sweep = Load(R"({"$type": "SweepCurve", "curve": {"keys": [{"time": 0, "value": 0},
                                                                 {"time": 1, "value": 2}]},
                              "duration": 0.5, "result": {"$var": "r"}})");
  EXPECT_EQ(Tick(*sweep), Status::Running);
  EXPECT_FLOAT_EQ(Variable<float>("r"), 0);
  // The first of these ticks falls in the same frame as the one above, so no time has passed
  // between them.
  const int frames = TickUntilDone(*sweep);
  // Half a second is 30 frames; the first tick after it ends the sweep, at the curve's end.
  EXPECT_EQ(frames, 31);
  EXPECT_FLOAT_EQ(Variable<float>("r"), 2);
}

TEST_F(ValueTasksTest, VariablesAreCopiedAndWrittenAsText) {
  agent.AddVariableWithValue("from", 12);
  agent.AddVariableWithValue("to", 0);
  agent.AddVariableWithValue("text", std::string());
  // Copies the value and not the binding: "to" becomes 12, and "from" is still there for the next
  // step.
  Tick(*Load(R"({"$type": "SetVariable", "target": {"$var": "to"}, "value": {"$var": "from"}})"));
  EXPECT_EQ(Variable<int>("to"), 12);
  Tick(*Load(R"({"$type": "ConvertToText", "source": {"$var": "from"}, "result": {"$var": "text"}})"));
  EXPECT_EQ(Variable<std::string>("text"), "12");
  // No variable named "none" was added, so the source has no value and the text becomes "null",
  // replacing the "12".
  Tick(*Load(R"({"$type": "ConvertToText", "source": {"$var": "none"}, "result": {"$var": "text"}})"));
  EXPECT_EQ(Variable<std::string>("text"), "null");
}

}  // namespace
}  // namespace graph
