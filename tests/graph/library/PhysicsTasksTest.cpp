/*
 * Checks the tasks that sense the world: sight, a 2D line cast, keys, the pointer and the input
 * axes. Colliders or input events are set up first, then a task loaded from JSON is ticked or
 * checked. Sight and cast results depend on the positions at the moment of the call, so one loaded
 * condition is checked again after its target moves. Input queued through InputQueue is read after
 * RunFrames has advanced the frame. Results come back as a status, a bool or a blackboard
 * variable.
 */
#include "TaskLibraryTest.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace graph {
namespace {

class PhysicsTasksTest : public TaskLibraryTest {
 protected:
  // Gives the game object and not the collider, because the sight tasks take their target as a
  // Ref<GameObject>.
  GameObject& Box(std::string name, Vector3 position) {
    BoxCollider& box = Spawn<BoxCollider>(std::move(name));
    box.GetTransform().SetPosition(position);
    return box.GetGameObject();
  }

  // Passes the agent's transform as the component to check on, while the blackboard still comes
  // from the agent.
  bool Sees(ConditionTask& condition) { return Check(condition, agent.GetTransform()); }
};

TEST_F(PhysicsTasksTest, SightNeedsDistanceAClearLineAndTheViewCone) {
  GameObject& target = Box("Target", {0, 0, 50});
  agent.AddVariableWithValue("target", Ref<GameObject>(target));
  // The JSON names neither a distance nor an angle, so the checks below pin the defaults: 50 units
  // passes and 50.5 does not.
  const auto sees = Load<ConditionTask>(R"({"$type": "CanSeeTarget", "target": {"$var": "target"}})");
  // Exactly at the greatest distance, straight ahead.
  EXPECT_TRUE(Sees(*sees));
  target.GetTransform().SetPosition({0, 0, 50.5f});
  EXPECT_FALSE(Sees(*sees));
  // 69 degrees off the forward direction: the angle is not halved.
  const float angle = 69 * Mathf::kDeg2Rad;
  // The distance stays 20, well inside the range, so only the angle decides. The target stands
  // near x 18.7, z 7.2.
  target.GetTransform().SetPosition({20 * std::sin(angle), 0, 20 * std::cos(angle)});
  EXPECT_TRUE(Sees(*sees));
  // Straight behind but only 10 units off, so it is the cone that rejects it.
  target.GetTransform().SetPosition({0, 0, -10});
  EXPECT_FALSE(Sees(*sees));
  // Within the awareness distance the cone does not count: 10 is less than 11, so the target
  // behind is noticed. The key must be spelled as it is here to match the stored field.
  const auto aware = Load<ConditionTask>(
      R"({"$type": "CanSeeTarget", "target": {"$var": "target"}, "awarnessDistance": 11})");
  EXPECT_TRUE(Sees(*aware));

  // Back in front and inside the cone, so that the wall halfway is the only thing that can hide
  // the target.
  target.GetTransform().SetPosition({0, 0, 10});
  Box("Wall", {0, 0, 5});
  EXPECT_FALSE(Sees(*sees));
  // Starts at a value no distance can have, so a task that stored nothing would show.
  agent.AddVariableWithValue("blocked", -1.0f);
  const auto line = Load<ConditionTask>(
      R"({"$type": "HasLineOfSight", "target": {"$var": "target"}, "saveDistanceAs": {"$var": "blocked"}})");
  EXPECT_FALSE(Sees(*line));
  // The wall's near face is half a unit before its centre.
  EXPECT_FLOAT_EQ(Variable<float>("blocked"), 4.5f);
}

TEST_F(PhysicsTasksTest, A2DLineCastStoresTheShareOfTheLineNotTheDistance) {
  BoxCollider2D& wall = Spawn<BoxCollider2D>("Wall");
  wall.GetTransform().SetPosition({5.5f, 0, 3});
  GameObject& target = GameObject::Create("Target");
  target.GetTransform().SetPosition({10, 0, 0});
  agent.AddVariableWithValue("target", Ref<GameObject>(target));
  agent.AddVariableWithValue("fraction", 0.0f);
  agent.AddVariableWithValue("point", Vector3());
  const auto cast = Load(R"({"$type": "LinecastToObject2D", "target": {"$var": "target"},
                            "saveFractionAs": {"$var": "fraction"}, "savePointAs": {"$var": "point"}})");
  EXPECT_EQ(Tick(*cast, agent.GetTransform()), Status::Success);
  EXPECT_FLOAT_EQ(Variable<float>("fraction"), 0.5f);
  EXPECT_EQ(Variable<Vector3>("point"), Vector3(5, 0, 0));
  // An empty mask selects no layer, so the same wall is not hit and the task fails.
  const auto none = Load(R"({"$type": "LinecastToObject2D", "target": {"$var": "target"}, "mask": 0})");
  EXPECT_EQ(Tick(*none, agent.GetTransform()), Status::Failure);
}

TEST_F(PhysicsTasksTest, AKeyConditionHoldsInTheFrameOfThePress) {
  // No key is named in either condition; the presses of Space below show that it is the default.
  const auto down = Load<ConditionTask>(R"({"$type": "CheckKeyInput"})");
  const auto held = Load<ConditionTask>(R"({"$type": "CheckKeyInput", "pressType": "Pressed"})");
  InputQueue::Press(KeyCode::Space);
  RunFrames(1);
  EXPECT_TRUE(Check(*down));
  EXPECT_TRUE(Check(*held));
  // The key is still down but was not pressed in this frame, which is what separates the two
  // conditions.
  RunFrames(1);
  EXPECT_FALSE(Check(*down));
  EXPECT_TRUE(Check(*held));
  InputQueue::Release(KeyCode::Space);
  RunFrames(2);
  EXPECT_FALSE(Check(*held));
}

TEST_F(PhysicsTasksTest, ThePointerComingOverAColliderIsHeardForOneCheck) {
  // With this size the pointer position (100, 100) is the middle of the screen, so the camera at z
  // -10 looks through it at the box in the origin.
  Screen::SetResolution(200, 200);
  Camera& camera = Spawn<Camera>("Camera");
  camera.GetGameObject().SetTag(std::string(Camera::kMainTag));
  camera.GetTransform().SetPosition({0, 0, -10});
  GameObject& box = Box("Box", {});
  const auto entered = Load<ConditionTask>(R"({"$type": "CheckPointerPresence", "checkType": "MouseEnter"})");
  const auto pressed = Load<ConditionTask>(R"({"$type": "CheckPointerPress", "checkType": "MouseDown"})");
  Collider& collider = *box.GetComponent<Collider>();
  // Checked once before the pointer moves, so that the later change counts as coming over the
  // collider.
  EXPECT_FALSE(Check(*entered, collider));
  EXPECT_FALSE(Check(*pressed, collider));
  InputQueue::MoveMouse({100, 100});
  std::string heard;
  for (int frame = 0; frame < 4; ++frame) {
    RunFrames(1);
    heard += Check(*entered, collider) ? '1' : '.';
  }
  // The frame in which the entry is heard is left open; what must hold is that it is heard exactly
  // once in four checks.
  EXPECT_EQ(std::ranges::count(heard, '1'), 1) << heard;
  EXPECT_FALSE(Check(*pressed, collider));
}

TEST_F(PhysicsTasksTest, InputAxesAreReadScaledAndAnUnknownAxisFailsTheTask) {
  agent.AddVariableWithValue("move", Vector3());
  // Starts at 9 so that the 0 expected below must have been written by the task.
  agent.AddVariableWithValue("up", 9.0f);
  const auto axes = Load(R"({"$type": "GetInputAxes", "multiplier": 2, "saveAs": {"$var": "move"},
                            "saveYAs": {"$var": "up"}, "repeatEveryFrame": true})");
  InputQueue::Press(KeyCode::W);
  // Forty frames are two thirds of a second, time for the axis to climb to its full value.
  RunFrames(40);
  EXPECT_EQ(Tick(*axes), Status::Running);
  // Held long enough, the axis has reached 1; doubled, 2. No y axis is named, so y is 0.
  EXPECT_EQ(Variable<Vector3>("move"), Vector3(0, 0, 2));
  EXPECT_EQ(Variable<float>("up"), 0);
  InputQueue::Release(KeyCode::W);

  // Stands before the task is loaded and ticked, so it is in place whenever the error about the
  // axis name is raised.
  const ExpectedError error("Sideways");
  EXPECT_EQ(Tick(*Load(R"({"$type": "GetInputAxes", "xAxisName": "Sideways"})")), Status::Failure);
}

}  // namespace
}  // namespace graph
