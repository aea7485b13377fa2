#pragma once

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

/// Walks its object along the navigation mesh to a destination: the path is worked out in the next Update,
/// and from then on the object moves along its corners, turning towards where it goes.
class NavMeshAgent : public Behaviour {
 public:
  static void Describe(TypeBuilder<NavMeshAgent>& type);

  /// Units a second.
  float speed = 3.5f;
  /// Degrees a second.
  float angularSpeed = 120;
  /// Units a second a second.
  float acceleration = 8;
  /// How near the destination it stops.
  float stoppingDistance = 0;
  int areaMask = NavMesh::kAllAreas;

  /// Asks for a path there. False, and nothing changes, when the object is off the mesh.
  bool SetDestination(Vector3 target);
  Vector3 Destination() const { return destination; }
  /// True from a request until the next Update has worked out its path.
  bool PathPending() const { return pending; }
  bool HasPath() const { return !path.corners.empty(); }
  const NavMeshPath& Path() const { return path; }
  NavMeshPathStatus PathStatus() const { return path.status; }
  /// Along the rest of the path; infinity while a path is pending, 0 without one.
  float RemainingDistance() const;
  bool IsStopped() const { return stopped; }
  /// A stopped agent keeps its path but does not move.
  void SetStopped(bool value) { stopped = value; }
  /// Forgets the path.
  void ResetPath();
  /// Puts the object there at once and forgets the path. False when the point is off the mesh.
  bool Warp(Vector3 position);
  /// Works out a path from the object to `target` without following it.
  bool CalculatePath(Vector3 target, NavMeshPath& result) const;
  Vector3 Velocity() const { return velocity; }
  /// Whether the object stands on the mesh.
  bool IsOnNavMesh() const;

 private:
  void Update() override;
  void Walk(float seconds);
  void Turn(Vector3 direction, float seconds);

  Vector3 destination;
  NavMeshPath path;
  /// The corner being walked to.
  size_t nextCorner = 0;
  Vector3 velocity;
  bool pending = false;
  bool stopped = false;
};

}  // namespace engine
