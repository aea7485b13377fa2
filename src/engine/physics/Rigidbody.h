#pragma once

#include "engine/Engine.h"

namespace engine {

/// Makes its object's colliders take part in contacts, and moves the object by its velocity in every fixed
/// step. Bodies do not push each other: they pass through and report it.
class Rigidbody : public Behaviour {
 public:
  static void Describe(TypeBuilder<Rigidbody>& type);

  /// Units a second, in the world.
  Vector3 velocity;
  /// A kinematic body is moved only by code, but still has contacts.
  bool isKinematic = false;
  /// Whether the world's gravity speeds it up.
  bool useGravity = true;
  float mass = 1;

  /// The object's place, which is where the body is.
  Vector3 Position() const { return GetTransform().Position(); }
  /// Where the next fixed step puts the object.
  void MovePosition(Vector3 position) { pendingPosition = position; }
  /// How the next fixed step turns the object, in the world.
  void MoveRotation(Quaternion rotation) { pendingRotation = rotation; }
  std::optional<Vector3> PendingPosition() const { return pendingPosition; }
  /// A change of velocity now, in units a second.
  void AddVelocity(Vector3 change) { velocity += change; }

  /// One fixed step of motion.
  void Integrate(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyPendingPose();

  std::optional<Vector3> pendingPosition;
  std::optional<Quaternion> pendingRotation;
};

/// The same in the world's xy plane.
class Rigidbody2D : public Behaviour {
 public:
  static void Describe(TypeBuilder<Rigidbody2D>& type);

  Vector2 velocity;
  bool isKinematic = false;
  /// How much of the world's 2D gravity acts on it; 0 for none.
  float gravityScale = 1;
  float mass = 1;

  Vector2 Position() const { return GetTransform().Position(); }
  void MovePosition(Vector2 position);

  void Integrate(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
