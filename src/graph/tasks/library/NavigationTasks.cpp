// Tasks that drive the agent's navigation-mesh agent, and ask the mesh for its edges.

#include <optional>

#include "engine/application/Debug.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Gizmos.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using TaskSupport::PositionOf;

/// Two requests this close count as the same, so that a target that hardly moves is not sent again.
constexpr float kSameRequestSquared = 1e-10f;

/// What the three movers share: a destination sent when it changes, and arrival within the agent's stopping
/// distance plus `keepDistance`.
class NavMoveTask : public ActionTaskOf<NavMeshAgent> {
 public:
  static void Describe(TypeBuilder<NavMoveTask>& type) {
    type.Base<ActionTask>()
        .Field("speed", &NavMoveTask::speed)
        .Field("keepDistance", &NavMoveTask::keepDistance);
  }

 protected:
  // With a stoppingDistance of 0.5 and the default keepDistance, this is 0.6. MoveTo uses the same
  // sum for its own arrival test.
  float StopDistance() const { return Agent()->stoppingDistance + keepDistance.GetValue(); }

  // Measures a straight line, so it works before any path exists. The movers ask it at the start,
  // to end at once when the agent is already there.
  bool IsNear(Vector3 goal) const {
    return Vector3::Distance(Agent()->GetTransform().Position(), goal) < StopDistance();
  }

  /// Sends the goal if it is new; ends the action when the agent refuses it or has arrived.
  void MoveTo(Vector3 goal) {
    NavMeshAgent& agent = *Agent();
    // The first goal of a run is sent in any case. Later ones are compared by squared distance,
    // where 1e-10 means a distance of 0.00001.
    if (!lastRequest || (*lastRequest - goal).SqrMagnitude() >= kSameRequestSquared) {
      // A refused goal returns before it is stored, so it does not count as requested.
      if (!agent.SetDestination(goal)) return EndAction(false);
    }
    lastRequest = goal;
    // Until the path is worked out, the remaining distance says nothing about the new goal, and
    // testing it could end the action too early.
    if (agent.PathPending()) return;
    if (agent.RemainingDistance() <= agent.stoppingDistance + keepDistance.GetValue()) EndActionSuccess();
  }

  // Each mover copies this to the agent when it starts, so a change during a run takes effect with
  // the next one.
  BoundParameterOf<float> speed = 4.0f;
  BoundParameterOf<float> keepDistance = 0.1f;

 private:
  void StopHook() override {
    // Without a request there is no path of this task to drop. The agent can be gone or inactive
    // by the time the task stops, so both are tested before it is used.
    if (lastRequest && Agent() && Agent()->GetGameObject().ActiveSelf()) Agent()->ResetPath();
    // Forgetting the goal makes the next run send it again even if it is unchanged. Otherwise
    // MoveTo would take it for a repeat and leave the agent without the path that was just reset.
    lastRequest.reset();
  }
  // The path is dropped while paused; the first update afterwards finds no last request and sends
  // the goal again.
  void PauseHook() override { StopHook(); }

  std::optional<Vector3> lastRequest;
};

/// A target that is gone fails the move.
class NavMoveToObject final : public NavMoveTask {
 public:
  static void Describe(TypeBuilder<NavMoveToObject>& type) {
    type.Base<NavMoveTask>().Field("target", &NavMoveToObject::target);
  }
  std::string InfoText() const override { return "Seek " + target.DisplayText(); }

  void DrawGizmosHook() override {
    if (const Ref<GameObject> goal = target.GetValue())
      Gizmos::DrawWireSphere(PositionOf(goal), keepDistance.GetValue());
  }

 private:
  void ExecuteHook() override {
    if (!target.GetValue()) return EndAction(false);
    Agent()->speed = speed.GetValue();
    // Ends here without touching the path when the target is already within reach.
    if (IsNear(PositionOf(target.GetValue()))) EndActionSuccess();
  }
  void UpdateHook() override {
    if (!target.GetValue()) return EndAction(false);
    // The position is read on each update, so a moving target is followed.
    MoveTo(PositionOf(target.GetValue()));
  }

  BoundParameterOf<Ref<GameObject>> target;
};

class NavMoveToPosition final : public NavMoveTask {
 public:
  static void Describe(TypeBuilder<NavMoveToPosition>& type) {
    type.Base<NavMoveTask>().Field("targetPosition", &NavMoveToPosition::targetPosition);
  }
  std::string InfoText() const override { return "Seek " + targetPosition.DisplayText(); }

 private:
  void ExecuteHook() override {
    Agent()->speed = speed.GetValue();
    if (IsNear(targetPosition.GetValue())) EndActionSuccess();
  }
  // The parameter is read again on each update, so a new value redirects the agent in the middle
  // of a run.
  void UpdateHook() override { MoveTo(targetPosition.GetValue()); }

  BoundParameterOf<Vector3> targetPosition;
};

// Progressive follows the list and starts over at its end; Random draws any waypoint but the last
// one used.
enum class PatrolMode { Progressive, Random };
void Describe(TypeBuilder<PatrolMode>& type) {
  type.Enumerator("Progressive", PatrolMode::Progressive).Enumerator("Random", PatrolMode::Random);
}

/// Each run walks to one waypoint, the next in order or another at random. An empty list, a missing waypoint
/// or a mode that leaves the first run without an index fails.
class PatrolWaypoints final : public NavMoveTask {
 public:
  static void Describe(TypeBuilder<PatrolWaypoints>& type) {
    type.Base<NavMoveTask>()
        .Field("targetList", &PatrolWaypoints::targetList)
        .Field("patrolMode", &PatrolWaypoints::patrolMode)
        .TransientField("index", &PatrolWaypoints::index);
  }
  std::string InfoText() const override {
    return fmt::format("{} patrol {}", TaskSupport::EnumText(patrolMode.GetValue()),
                       targetList.DisplayText());
  }

  void DrawGizmosHook() override {
    if (!GetAgent()) return;
    for (const Ref<GameObject>& waypoint : targetList.GetValue()) {
      if (waypoint) Gizmos::DrawSphere(PositionOf(waypoint), 0.1f);
    }
  }

  /// The waypoint that the present or last run walks to; -1 before the first.
  int CurrentIndex() const { return index; }

 private:
  void ExecuteHook() override {
    const std::vector<Ref<GameObject>> waypoints = targetList.GetValue();
    const int count = static_cast<int>(waypoints.size());
    if (count == 0) return EndAction(false);
    index = NextIndex(count);
    // Guards the list access for an index that stayed at -1 or equals the count, and catches an
    // entry whose object is gone.
    if (index < 0 || index >= count || !waypoints[index]) {
      Debug::LogWarning("A waypoint of the patrol is missing", AgentObject());
      return EndAction(false);
    }
    // Kept for the whole run, so a change to the list does not alter where the agent is heading.
    waypoint = waypoints[index];
    Agent()->speed = speed.GetValue();
    if (IsNear(PositionOf(waypoint))) EndActionSuccess();
  }

  /// A waypoint that has gone since the start fails the run.
  void UpdateHook() override {
    if (!waypoint) return EndAction(false);
    MoveTo(PositionOf(waypoint));
  }

  int NextIndex(int count) const {
    // Needed for Random as well: with a single waypoint the loop below could not draw a different
    // one and would not end.
    if (count == 1) return 0;
    switch (patrolMode.GetValue()) {
      case PatrolMode::Random: {
        // Starting from the present index forces at least one draw, and the loop repeats until the
        // result differs. On the first run index is -1, so whatever is drawn first is accepted.
        int drawn = index;
        while (drawn == index) drawn = Random::Range(0, count);
        return drawn;
      }
      case PatrolMode::Progressive: {
        const float t = static_cast<float>(index + 1);
        // Wraps the next index around the count. With 3 waypoints, index 1 gives 2 - 0 = 2 and
        // index 2 gives 3 - 3 = 0; the initial -1 gives 0, so the first run begins at the front.
        const float wrapped = t - std::floor(t / static_cast<float>(count)) * static_cast<float>(count);
        return static_cast<int>(std::clamp(wrapped, 0.0f, static_cast<float>(count)));
      }
    }
    // Reached only by a mode that is neither enumerator; the index then stays as it was.
    return index;
  }

  Ref<Object> AgentObject() const { return Agent() ? Ref<Object>(&Agent()->GetGameObject()) : nullptr; }

  BoundParameterOf<std::vector<Ref<GameObject>>> targetList;
  BoundParameterOf<PatrolMode> patrolMode = PatrolMode::Random;
  // Outlives the run, so that Progressive can go on from it and Random can avoid it.
  int index = -1;
  Ref<GameObject> waypoint;
};

/// A target that is gone fails the flight.
class FleeFromObject final : public ActionTaskOf<NavMeshAgent> {
 public:
  static void Describe(TypeBuilder<FleeFromObject>& type) {
    type.Base<ActionTask>()
        .Field("target", &FleeFromObject::target)
        .Field("speed", &FleeFromObject::speed)
        .Field("fledDistance", &FleeFromObject::fledDistance)
        .Field("lookAhead", &FleeFromObject::lookAhead);
  }
  std::string InfoText() const override { return "Flee from " + target.DisplayText(); }

 private:
  void ExecuteHook() override {
    if (!target.GetValue()) return EndAction(false);
    Agent()->speed = speed.GetValue();
    if (Away().Magnitude() >= fledDistance.GetValue()) EndActionSuccess();
  }

  void UpdateHook() override {
    if (!target.GetValue()) return EndAction(false);
    const Vector3 away = Away();
    // Tested before a new destination is sent, so the flight ends as soon as the agent is far
    // enough, wherever its path leads.
    if (away.Magnitude() >= fledDistance.GetValue()) return EndActionSuccess();
    NavMeshAgent& agent = *Agent();
    // The destination lies on the line from the target through the agent, measured from the
    // target. With a stoppingDistance of 0.5 and the defaults it is 0.5 + 2 + 10 = 12.5 away, so
    // an agent that halts short by its stopping distance is still beyond fledDistance. It is sent
    // on every update because both ends of the line move.
    const float reach = agent.stoppingDistance + lookAhead.GetValue() + fledDistance.GetValue();
    if (!agent.SetDestination(PositionOf(target.GetValue()) + away.Normalized() * reach)) EndAction(false);
  }

  void StopHook() override {
    // No request is remembered here, so the path is reset whenever the agent is present and
    // active.
    if (Agent() && Agent()->GetGameObject().ActiveSelf()) Agent()->ResetPath();
  }
  void PauseHook() override { StopHook(); }

  // Points from the target to the agent, and its length is their present distance. Callers make
  // sure first that the target exists.
  Vector3 Away() const { return Agent()->GetTransform().Position() - PositionOf(target.GetValue()); }

  BoundParameterOf<Ref<GameObject>> target;
  BoundParameterOf<float> speed = 4.0f;
  BoundParameterOf<float> fledDistance = 10.0f;
  BoundParameterOf<float> lookAhead = 2.0f;
};

class FindClosestNavEdge final : public ActionTask {
 public:
  static void Describe(TypeBuilder<FindClosestNavEdge>& type) {
    type.Base<ActionTask>()
        .Field("targetPosition", &FindClosestNavEdge::targetPosition)
        .Field("saveFoundPosition", &FindClosestNavEdge::saveFoundPosition);
  }

 private:
  void ExecuteHook() override {
    if (!NavMesh::FindClosestEdge(targetPosition.GetValue(), hit, NavMesh::kAllAreas))
      return EndAction(false);
    // Reached only when an edge was found, so a failed search leaves the saved position as it was.
    saveFoundPosition.SetValue(hit.position);
    EndActionSuccess();
  }

  BoundParameterOf<Vector3> targetPosition;
  BoundParameterOf<Vector3> saveFoundPosition;
  NavMeshHit hit;
};

class IsPathReachable final : public ConditionTaskOf<NavMeshAgent> {
 public:
  static void Describe(TypeBuilder<IsPathReachable>& type) {
    type.Base<ConditionTask>()
        .Field("targetPosition", &IsPathReachable::targetPosition)
        .Field("savePathAs", &IsPathReachable::savePathAs);
  }

 private:
  bool CheckHook() override {
    NavMeshPath path;
    Agent()->CalculatePath(targetPosition.GetValue(), path);
    // Saved before the status is judged, so the corners are written even when the answer is false.
    savePathAs.SetValue(path.corners);
    // A path that leads only part of the way counts as not reachable.
    return path.status == NavMeshPathStatus::PathComplete;
  }

  BoundParameterOf<Vector3> targetPosition;
  BoundParameterOf<std::vector<Vector3>> savePathAs;
};

/// Candidates for a wander; the farthest of them is taken when none lies far enough.
constexpr int kWanderCandidates = 30;

// Walks to random points around the agent. With repeat set, each arrival starts another walk and
// the action does not end itself.
class NavWander final : public ActionTaskOf<NavMeshAgent> {
 public:
  static void Describe(TypeBuilder<NavWander>& type) {
    type.Base<ActionTask>()
        .Field("speed", &NavWander::speed)
        .Field("keepDistance", &NavWander::keepDistance)
        .Field("minWanderDistance", &NavWander::minWanderDistance)
        .Field("maxWanderDistance", &NavWander::maxWanderDistance)
        .Field("repeat", &NavWander::repeat);
  }
  std::string InfoText() const override {
    return fmt::format("Wander {} to {}", minWanderDistance.DisplayText(), maxWanderDistance.DisplayText());
  }

  void Wander() {
    NavMeshAgent& agent = *Agent();
    const float farthest = maxWanderDistance.GetValue();
    // Keeps 0.01 <= min <= max whatever the parameters hold. A minimum of 30 with a maximum of 20
    // gives 20 for both; a maximum of 0 gives 0.01 for both.
    const float min = std::min(std::max(minWanderDistance.GetValue(), 0.01f), std::max(farthest, 0.01f));
    const float max = std::max(min, farthest);
    const Vector3 here = agent.GetTransform().Position();
    // Starting at the agent itself gives a distance of 0, which is below min, so at least one
    // candidate is drawn.
    Vector3 best = here;
    // The squared distance is held against min itself; past the candidates, the farthest serves.
    for (int i = 0; i < kWanderCandidates && (best - here).SqrMagnitude() < min; ++i) {
      // Drawn from a ball around the agent, so a candidate can lie above or below the ground; the
      // sampling after the loop brings it onto the mesh.
      const Vector3 candidate = here + Random::InsideUnitSphere() * max;
      if ((candidate - here).SqrMagnitude() > (best - here).SqrMagnitude()) best = candidate;
    }
    NavMeshHit hit;
    if (NavMesh::SamplePosition(best, hit, Mathf::kInfinity, NavMesh::kAllAreas))
      agent.SetDestination(hit.position);
  }

 private:
  void ExecuteHook() override {
    Agent()->speed = speed.GetValue();
    Wander();
  }

  void UpdateHook() override {
    NavMeshAgent& agent = *Agent();
    // As in MoveTo, a pending path has no distance to judge yet, and repeat would otherwise draw a
    // new point before the walk began.
    if (agent.PathPending()) return;
    if (agent.RemainingDistance() > agent.stoppingDistance + keepDistance.GetValue()) return;
    // Returns without ending, so the agent's next walk begins in the same update.
    if (repeat) return Wander();
    EndActionSuccess();
  }

  void StopHook() override {
    if (Agent() && Agent()->GetGameObject().ActiveSelf()) Agent()->ResetPath();
  }

  BoundParameterOf<float> speed = 4.0f;
  BoundParameterOf<float> keepDistance = 0.1f;
  BoundParameterOf<float> minWanderDistance = 5.0f;
  BoundParameterOf<float> maxWanderDistance = 20.0f;
  bool repeat = true;
};

}  // namespace

void detail::RegisterNavigationTasks() {
  // NavMoveTask is registered along with the three movers that name it as their Base.
  RegisterTypes<NavMoveTask, NavMoveToObject, NavMoveToPosition, PatrolMode, PatrolWaypoints, FleeFromObject,
                FindClosestNavEdge, IsPathReachable, NavWander>();
}

}  // namespace graph
