/*
 * Runs physics, navigation and event tasks in a live scene. Ball sends spheres along the x axis
 * into a collider, and Watch turns the answers of one condition into a string with a character per
 * frame. Walker gives the agent a grid to walk on for the wander, patrol and path tests. The tests
 * check a condition once before the thing it waits for, because that first check ties it to its
 * agent.
 */
#include "TaskLibraryTest.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavGridSurface.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace graph {
namespace {

class EngineTasksTest : public TaskLibraryTest {
 protected:
  /// A ball with a body, moving along x at `speed` units a second.
  SphereCollider& Ball(std::string name, std::string tag, float x, float speed) {
    SphereCollider& ball = Spawn<SphereCollider>(std::move(name));
    ball.GetGameObject().SetTag(std::move(tag));
    ball.GetTransform().SetPosition({x, 0, 0});
    Rigidbody& body = ball.GetGameObject().AddComponent<Rigidbody>();
    // Without gravity the ball keeps to the x axis, so the frame in which it meets a sphere at the
    // origin follows from x and speed alone.
    body.useGravity = false;
    body.velocity = {speed, 0, 0};
    return ball;
  }

  /// Checks once a frame for `frames` frames, and writes down each answer.
  std::string Watch(ConditionTask& condition, Component& on, int frames) {
    std::string answers;
    for (int i = 0; i < frames; ++i) {
      // The frame runs before the check, so each character answers for the frame just passed.
      RunFrames(1);
      answers += Check(condition, on) ? '1' : '.';
    }
    return answers;
  }

  NavMeshAgent& Walker(Vector3 at) {
    NavGridSurface& surface = Spawn<NavGridSurface>("Ground");
    // The grid is put in while the surface is off, so that it is in place when the surface is
    // enabled again. The agent is warped after that, once there is ground to stand on.
    surface.SetEnabled(false);
    surface.grid =
        NavGrid::Create("Yard", {0, 0, 0}, 1, {"..........", "..........", "..........", ".........."});
    surface.SetEnabled(true);
    NavMeshAgent& walker = agent.GetGameObject().AddComponent<NavMeshAgent>();
    walker.Warp(at);
    return walker;
  }
};

TEST_F(EngineTasksTest, ATriggerConditionHearsEnterAndExitOfTheTagItWants) {
  SphereCollider& zone = Spawn<SphereCollider>("Zone");
  zone.isTrigger = true;
  zone.radius = 1;
  const auto enter =
      Load<ConditionTask>(R"({"$type": "CheckTrigger", "specifiedTagOnly": true, "objectTag": "Player"})");
  const auto exit = Load<ConditionTask>(
      R"({"$type": "CheckTrigger", "checkType": "CollisionExit", "specifiedTagOnly": true, "objectTag": "Player",
          "saveGameObjectAs": {"$var": "left"}})");
  agent.AddVariableWithValue("left", Ref<GameObject>());
  // These checks are false but needed: they bind both conditions to the zone before anything
  // crosses it.
  EXPECT_FALSE(Check(*enter, zone));
  EXPECT_FALSE(Check(*exit, zone));
  // The stranger crosses first and is not heard; the player crosses the 3 units of the zone and its own.
  Ball("Stranger", "Untagged", -2, 30);
  const std::string entered = Watch(*enter, zone, 6);
  EXPECT_EQ(entered, "......");
  SphereCollider& player = Ball("Player", "Player", -2, 30);
  // At 30 units a second the player moves 0.5 a frame. From -2 it touches at -1.5, well within
  // three frames, and the enter is reported for a single check although the overlap goes on.
  EXPECT_EQ(std::ranges::count(Watch(*enter, zone, 3), '1'), 1);
  std::string left;
  // After three frames the player is near -0.5 and it parts at 1.5, about four frames later, so
  // six are enough to see the exit.
  for (int i = 0; i < 6; ++i) {
    RunFrames(1);
    left += Check(*exit, zone) ? '1' : '.';
  }
  EXPECT_EQ(std::ranges::count(left, '1'), 1) << left;
  EXPECT_EQ(Variable<Ref<GameObject>>("left"), Ref<GameObject>(player.GetGameObject()));
}

TEST_F(EngineTasksTest, ACollisionStayHoldsFromEnterUntilExit) {
  SphereCollider& wall = Spawn<SphereCollider>("Wall");
  const auto stay = Load<ConditionTask>(
      R"({"$type": "CheckCollision", "checkType": "CollisionStay", "saveContactPoint": {"$var": "point"}})");
  // A point no contact between the two can have, so any change shows that one was saved.
  agent.AddVariableWithValue("point", Vector3(9, 9, 9));
  EXPECT_FALSE(Check(*stay, wall));
  // Two units from touching to parting, at 30 units a second: 4 frames at 60 a second.
  Ball("Ball", "Untagged", -1.5f, 30);
  const std::string answers = Watch(*stay, wall, 12);
  const size_t first = answers.find('1');
  ASSERT_NE(first, std::string::npos) << answers;
  // Four in a row from the first hit, and four in all, mean one unbroken stretch.
  EXPECT_EQ(answers.substr(first, 4), "1111") << answers;
  EXPECT_EQ(std::ranges::count(answers, '1'), 4) << answers;
  EXPECT_NE(Variable<Vector3>("point"), Vector3(9, 9, 9));
}

TEST_F(EngineTasksTest, WanderingWithNoDistanceEndsAndAPatrolWalksItsWaypointsInOrder) {
  NavMeshAgent& walker = Walker({2.5f, 0, 1.5f});
  // With both distances at 0 the walker has nowhere to go, and the action must still end instead
  // of waiting for a move.
  const auto wander = Load(R"({"$type": "NavWander", "minWanderDistance": 0, "maxWanderDistance": 0,
                              "repeat": false})");
  EXPECT_EQ(Tick(*wander, walker), Status::Running);
  EXPECT_GE(TickUntilDone(*wander), 0);
  EXPECT_EQ(wander->GetStatus(), Status::Success);

  std::vector<Ref<GameObject>> waypoints;
  // The order is neither by x nor by nearness: from about 2.5 the nearest is 1.5, so reaching 8.5
  // first shows that the list's order counts.
  for (const float x : {8.5f, 1.5f, 5.5f}) {
    GameObject& waypoint = GameObject::Create("Waypoint");
    waypoint.GetTransform().SetPosition({x, 0, 2.5f});
    waypoints.push_back(waypoint);
  }
  agent.AddVariableWithValue("waypoints", waypoints);
  const auto patrol = Load(R"({"$type": "PatrolWaypoints", "targetList": {"$var": "waypoints"},
                              "patrolMode": "Progressive", "speed": 20})");
  std::vector<float> reached;
  // Each run walks to one waypoint. The fourth run finds the list of three used up and goes back
  // to the first, 8.5.
  for (int run = 0; run < 4; ++run) {
    EXPECT_GE(TickUntilDone(*patrol), 0);
    reached.push_back(walker.GetTransform().Position().x);
  }
  ASSERT_EQ(reached.size(), 4u);
  EXPECT_NEAR(reached[0], 8.5f, 0.2f);
  EXPECT_NEAR(reached[1], 1.5f, 0.2f);
  EXPECT_NEAR(reached[2], 5.5f, 0.2f);
  EXPECT_NEAR(reached[3], 8.5f, 0.2f);

  agent.AssignValue("waypoints", std::vector<Ref<GameObject>>{});
  EXPECT_EQ(Tick(*patrol, walker), Status::Failure);

  agent.AddVariableWithValue("path", std::vector<Vector3>{});
  const auto reachable = Load<ConditionTask>(
      R"({"$type": "IsPathReachable", "targetPosition": {"x": 1.5, "y": 0, "z": 0.5}, "savePathAs": {"$var": "path"}})");
  EXPECT_TRUE(Check(*reachable, walker));
  EXPECT_FALSE(Variable<std::vector<Vector3>>("path").empty());
  const auto beyond = Load<ConditionTask>(
      R"({"$type": "IsPathReachable", "targetPosition": {"x": 30, "y": 0, "z": 2}, "savePathAs": {"$var": "path"}})");
  EXPECT_FALSE(Check(*beyond, walker));
  // The target at x = 30 lies beyond the ten columns of the grid. The check fails, but the path
  // variable is not left empty.
  EXPECT_FALSE(Variable<std::vector<Vector3>>("path").empty());
  // No variable called "nobody" was added, so there is no target and the action fails at once.
  const auto flee = Load(R"({"$type": "FleeFromObject", "target": {"$var": "nobody"}})");
  EXPECT_EQ(Tick(*flee, walker), Status::Failure);
}

/// A component with an event, as game code has them.
class Door final : public Behaviour {
 public:
  // Registers the event under the name that the tasks' JSON uses to find it.
  static void Describe(TypeBuilder<Door>& type) {
    type.Base<Behaviour>().EventField("opened", &Door::opened);
  }
  Event<> opened;
};

TEST_F(EngineTasksTest, AnEventConditionLetsGoOfTheAgentItLeaves) {
  RegisterTypes<Door>();
  Door& first = Spawn<Door>("First");
  Door& second = Spawn<Door>("Second");
  for (const std::string kind : {"CheckCSharpEvent", "CheckUnityEvent"}) {
    // The two conditions take the event's name under different keys.
    const std::string field = kind == "CheckCSharpEvent" ? "eventName" : "fieldName";
    const auto opened = Load<ConditionTask>(
        fmt::format(R"({{"$type": "{}", "targetType": "Door", "{}": "opened"}})", kind, field));
    EXPECT_FALSE(Check(*opened, first));
    // Checking with another agent moves the condition from the first door to the second.
    EXPECT_FALSE(Check(*opened, second));
    first.opened();
    // The first door's event must no longer count, or this check would hold for a door the
    // condition has left.
    EXPECT_FALSE(Check(*opened, second)) << kind;
    second.opened();
    EXPECT_TRUE(Check(*opened, second)) << kind;
  }
  // An unknown field name is reported when the condition is checked, and the check gives false.
  const ExpectedError error("no event field \"shut\"");
  EXPECT_FALSE(Check(
      *Load<ConditionTask>(R"({"$type": "CheckUnityEvent", "targetType": "Door", "fieldName": "shut"})"),
      first));
}

}  // namespace
}  // namespace graph
