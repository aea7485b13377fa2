/*
 * Checks the tasks that act on the scene: events sent in a radius, waiting, stopping a graph,
 * screen fades, searches for objects, turning and moving, and stored action lists. The tests place
 * objects at known distances and then tick a task, often on the agent's transform, because the
 * result depends on where it stands. Timed tasks are measured in frames at 60 a second. What trees
 * and action lists do is read from the trace, where "+" marks a successful end.
 */
#include <set>

#include "TaskLibraryTest.h"
#include "graph/services/EventRouter.h"
#include "graph/tasks/library/ActionListRunner.h"
#include "graph/tasks/library/ScreenFader.h"

namespace graph {
namespace {

class SceneTasksTest : public TaskLibraryTest {
 protected:
  /// An owner whose tree keeps running, so that events reach it; `heard` gets its name once per event.
  BehaviourTreeOwner& Listener(std::string name, Vector3 position, std::multiset<std::string>& heard) {
    // The leaf stays Running, so the tree does not end by itself before an event arrives.
    BehaviourTreeOwner& owner = SpawnOwner(Import(TreeJson(Leaf(name, "R"))));
    owner.GetGameObject().SetName(name);
    owner.GetTransform().SetPosition(position);
    owner.StartBehaviour();
    // The handler holds `heard` by reference, so the set must outlive the events sent to this
    // owner. The name is copied because the argument is gone by then.
    owner.GetGameObject().GetOrAddComponent<EventRouter>().Subscribe<GraphEvent>(
        EventRouter::kCustomEventMessage, {&owner, [&heard, name](GraphEvent) { heard.insert(name); }});
    return owner;
  }
};

TEST_F(SceneTasksTest, AnEventSentInARadiusReachesOwnersAsTheWaveGrows) {
  std::multiset<std::string> heard;
  // 4.9 and 5.1 lie on either side of the wave's reach after half a second, 8 and 12 on either
  // side of its full radius.
  for (const auto& [name, distance] :
       {std::pair("a", 2.0f), {"b", 4.9f}, {"c", 5.1f}, {"d", 8.0f}, {"e", 12.0f}}) {
    Listener(name, {distance, 0, 0}, heard);
  }
  // Starting the listeners has run their leaves, so their marks are dropped from the trace.
  TakeTrace();
  const auto wave = Load(R"({"$type": "SendGraphEventInRadius", "eventName": "Alarm"})");
  Transform& self = agent.GetTransform();
  ASSERT_EQ(Tick(*wave, self), Status::Running);
  while (wave->ElapsedTime() < 0.5f) {
    RunFrames(1);
    Tick(*wave, self);
  }
  EXPECT_EQ(heard, (std::multiset<std::string>{"a", "b"}));
  while (Tick(*wave, self) == Status::Running) RunFrames(1);
  // Comparing multisets also shows that "a" and "b" were not told a second time as the wave went
  // on growing.
  EXPECT_EQ(heard, (std::multiset<std::string>{"a", "b", "c", "d"}));
}

TEST_F(SceneTasksTest, WaitSecondsEndsWithItsStatusAndAStopOfItsOwnGraphWaitsAFrame) {
  const auto wait = Load(R"({"$type": "WaitSeconds", "waitTime": 0.5, "finishStatus": "Failure"})");
  // Half a second at 60 frames a second is 30 frames.
  EXPECT_EQ(TickUntilDone(*wait), 30);
  EXPECT_EQ(wait->GetStatus(), Status::Failure);

  BehaviourTreeOwner& owner = SpawnOwner(Import(TreeJson(
      NodeJson("SequenceNode", "",
               {Leaf("a", "S"),
                NodeJson("ActionLeaf", R"("action": {"$type": "ControlGraphOwner", "control": "Stop"})")}))));
  owner.StartWithCallback(TraceResult());
  // The stop was asked for while the graph was being started, inside its own update. It takes
  // effect a frame later, so the sequence can still finish and report "+".
  EXPECT_TRUE(owner.IsRunning());
  RunFrames(1);
  EXPECT_FALSE(owner.IsRunning());
  EXPECT_EQ(TakeTrace(), "a+");
}

TEST_F(SceneTasksTest, AFaderIsMadeOnceAndAFadeOfNoTimeJumpsToItsEnd) {
  const auto fadeOut = Load(R"({"$type": "FadeScreenOut", "time": 0})");
  EXPECT_EQ(Tick(*fadeOut), Status::Success);
  // The fade has already made the fader. The count at the end shows that neither this call nor the
  // second task made another.
  ScreenFader& fader = ScreenFader::Instance();
  EXPECT_FLOAT_EQ(fader.alpha, 1);
  const auto fadeIn = Load(R"({"$type": "FadeScreenIn", "time": 0.5})");
  EXPECT_EQ(TickUntilDone(*fadeIn), 30);
  // The last step may carry alpha a little past 0, so the check is not for equality.
  EXPECT_LE(fader.alpha, 0);
  EXPECT_EQ(FindObjectsOfType<ScreenFader>().size(), 1u);
}

TEST_F(SceneTasksTest, ObjectsAreFoundByTagAndTheClosestSkipsTheAgent) {
  // The agent carries the tag itself and is at first the only object that does, so skipping it
  // leaves nothing: the reference is empty, the distance infinite, and the task still succeeds.
  agent.GetGameObject().SetTag("Enemy");
  agent.AddVariableWithValue("closest", Ref<GameObject>());
  agent.AddVariableWithValue("distance", 0.0f);
  const auto closest = Load(R"({"$type": "FindClosestObjectWithTag", "searchTag": "Enemy",
                               "saveObjectAs": {"$var": "closest"}, "saveDistanceAs": {"$var": "distance"}})");
  Transform& self = agent.GetTransform();
  EXPECT_EQ(Tick(*closest, self), Status::Success);
  EXPECT_FALSE(Variable<Ref<GameObject>>("closest"));
  EXPECT_EQ(Variable<float>("distance"), Mathf::kInfinity);
  GameObject& other = GameObject::Create("Other");
  other.SetTag("Enemy");
  // A 3-4-5 triangle from the agent at the origin, hence the distance of 5.
  other.GetTransform().SetPosition({0, 3, 4});
  EXPECT_EQ(Tick(*closest, self), Status::Success);
  EXPECT_EQ(Variable<Ref<GameObject>>("closest"), Ref<GameObject>(other));
  EXPECT_FLOAT_EQ(Variable<float>("distance"), 5);

  GameObject& child = GameObject::Create("Child", self);
  GameObject::Create("Grandchild", child.GetTransform());
  GameObject::Create("Second", self);
  agent.AddVariableWithValue("children", std::vector<Ref<GameObject>>{});
  Tick(*Load(R"({"$type": "GetChildObjects", "saveAs": {"$var": "children"}, "recursive": true})"), self);
  std::vector<std::string> names;
  for (const Ref<GameObject>& each : Variable<std::vector<Ref<GameObject>>>("children"))
    names.push_back(each->Name());
  // The order is depth first: a child's own children come before its next sibling.
  EXPECT_EQ(names, (std::vector<std::string>{"Child", "Grandchild", "Second"}));
}

TEST_F(SceneTasksTest, TheAgentTurnsOnlyAboutTheVerticalAndStepsTowardsItsTarget) {
  GameObject& target = GameObject::Create("Target");
  // The target is 5 units higher than the agent; the turn must ignore that and leave Forward level
  // along x.
  target.GetTransform().SetPosition({10, 5, 0});
  agent.AddVariableWithValue("target", Ref<GameObject>(target));
  Transform& self = agent.GetTransform();
  Tick(*Load(R"({"$type": "LookAtObject", "lookTarget": {"$var": "target"}})"), self);
  EXPECT_NEAR(self.Forward().x, 1, 1e-5);
  EXPECT_NEAR(self.Forward().y, 0, 1e-5);

  const auto move = Load(R"({"$type": "MoveTowardsObject", "target": {"$var": "target"}, "speed": 60})");
  // A frame has to pass first so that there is a frame time for the step to be scaled by.
  RunFrames(1);
  // Success comes after a single step, with the target still about 10 units away.
  EXPECT_EQ(Tick(*move, self), Status::Success);
  // One step of a frame at 60 units a second.
  EXPECT_NEAR(Vector3::Distance(self.Position(), {}), 1, 1e-4);
  // The task reads its target on each tick, so emptying the variable makes the same task fail.
  agent.AssignValue("target", Ref<GameObject>());
  EXPECT_EQ(Tick(*move, self), Status::Failure);
}

TEST_F(SceneTasksTest, ARunnerRunsItsStoredListOnceAtATime) {
  ActionListRunner& runner = ActionListRunner::Create();
  runner.serializedActionList = fmt::format("[{}, {}]", ActJson("a", "RS"), ActJson("b", "S"));
  // Called after the text is set and before Execute, since this is where the runner takes up its
  // stored list.
  runner.AfterLoad();
  runner.Execute(TraceResult());
  // Comes while the first run is still in "a", which needs two ticks, so it is ignored: the trace
  // holds one pass and one "+".
  runner.Execute(TraceResult());
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "aab+");

  ActionListRunner& empty = ActionListRunner::Create();
  empty.AfterLoad();
  // With no actions there is nothing to wait for, and the callback comes inside Execute without a
  // frame.
  empty.Execute(TraceResult());
  EXPECT_EQ(TakeTrace(), "+");
}

}  // namespace
}  // namespace graph
