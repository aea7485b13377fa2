/*
 * Moves an object along a path over the walkable grids, a bit in each Update. A new destination is
 * only noted; the next Update turns it into corners, and each Update after that spends the
 * distance allowed by speed and time on the legs ahead. The corner index ties the parts together:
 * corners before it are done, and an index equal to the number of corners means that nothing is
 * left to walk. Distances ignore height, and walking leaves the object's own height alone.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "base/Describe.h"

namespace engine {
namespace {

/// On the ground, whatever the heights.
float FlatDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

}  // namespace

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
  // Only the settings are described; destination, path and velocity are state of the running
  // agent.
  type.Base<Behaviour>()
      .Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("areaMask", &NavMeshAgent::areaMask);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!IsOnNavMesh()) return false;
  destination = target;
  pending = true;
  return true;
}

float NavMeshAgent::RemainingDistance() const {
  // The old path says nothing about the new destination. Infinity keeps a caller that asks right
  // after SetDestination from taking the agent as arrived.
  if (pending) return Mathf::kInfinity;
  if (nextCorner >= path.corners.size()) return 0;
  float distance = FlatDistance(GetTransform().Position(), path.corners[nextCorner]);
  for (size_t i = nextCorner + 1; i < path.corners.size(); ++i) {
    distance += FlatDistance(path.corners[i - 1], path.corners[i]);
  }
  return distance;
}

void NavMeshAgent::ResetPath() {
  path.ClearCorners();
  nextCorner = 0;
  pending = false;
  velocity = {};
}

bool NavMeshAgent::Warp(Vector3 position) {
  if (!NavMesh::IsWalkable(position)) return false;
  GetTransform().SetPosition(position);
  // The corners start from the old place, so they are of no use after the jump.
  ResetPath();
  return true;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& result) const {
  return NavMesh::CalculatePath(GetTransform().Position(), target, areaMask, result);
}

bool NavMeshAgent::IsOnNavMesh() const { return NavMesh::IsWalkable(GetTransform().Position()); }

void NavMeshAgent::Update() {
  // Comes before the check for a stop, so a stopped agent still gets its new path.
  if (pending) {
    pending = false;
    NavMesh::CalculatePath(GetTransform().Position(), destination, areaMask, path);
    // The first corner is where the agent stands.
    nextCorner = path.corners.size() > 1 ? 1 : path.corners.size();
  }
  if (stopped || nextCorner >= path.corners.size()) {
    velocity = {};
    return;
  }
  Walk(Time::DeltaTime());
}

void NavMeshAgent::Walk(float seconds) {
  if (RemainingDistance() <= stoppingDistance) {
    velocity = {};
    return;
  }
  // Speeds up from the last step's velocity: from rest, with acceleration 8 and 0.1 seconds, the
  // speed is 0.8 and the budget 0.08 units.
  const float currentSpeed = Mathf::MoveTowards(velocity.Magnitude(), speed, acceleration * seconds);
  float budget = currentSpeed * seconds;
  Vector3 position = GetTransform().Position();
  const Vector3 start = position;
  // One step may pass several corners: a budget of 1.5 over legs of 1 and 2 ends 0.5 into the
  // second leg.
  while (budget > 0 && nextCorner < path.corners.size()) {
    const Vector3 corner{path.corners[nextCorner].x, position.y, path.corners[nextCorner].z};
    const float leg = Vector3::Distance(position, corner);
    if (leg > budget) {
      position = Vector3::MoveTowards(position, corner, budget);
      break;
    }
    position = corner;
    budget -= leg;
    ++nextCorner;
  }
  GetTransform().SetPosition(position);
  const Vector3 moved = position - start;
  // Taken from the straight line between start and end of the step, so it is lower than the
  // walking speed when the step went round a corner.
  velocity = seconds > 0 ? moved / seconds : Vector3::Zero();
  if (moved.SqrMagnitude() > 0) Turn(moved, seconds);
}

void NavMeshAgent::Turn(Vector3 direction, float seconds) {
  // Without height the object stays upright, and a zero direction would give no heading to look
  // along.
  direction.y = 0;
  if (direction == Vector3::Zero()) return;
  Transform& transform = GetTransform();
  transform.SetRotation(Quaternion::RotateTowards(transform.Rotation(), Quaternion::LookRotation(direction),
                                                  angularSpeed * seconds));
}

}  // namespace engine
