/*
 * Moves the enabled bodies and tells colliders which overlaps began, lasted or ended. Enabling a
 * body puts it on a shared list and makes sure that a stepper exists, which then runs after the
 * world's fixed steps or when `Physics::Simulate` is called. The stepper moves 3D bodies, then 2D
 * ones, and only then looks for contacts, so that pairs reflect the new positions. A tracker for
 * each kind compares this step's pairs with the last step's to choose the message. Contacts are
 * only reported: nothing here changes a velocity or pushes bodies apart because of them.
 */
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/physics/Collision.h"
#include "engine/physics/EnabledColliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// `List` is a separate type for each `Body`, so 3D and 2D bodies get separate lists from
// `WorldState`. Callers receive the live list, not a copy.
template <class Body>
std::vector<Ref<Body>>& EnabledBodies() {
  struct List {
    std::vector<Ref<Body>> bodies;
  };
  return WorldState<List>().bodies;
}

// A side without a body counts as standing still.
Vector3 VelocityOf(const Ref<Rigidbody>& body) { return body ? body->velocity : Vector3::Zero(); }
Vector2 VelocityOf(const Ref<Rigidbody2D>& body) { return body ? body->velocity : Vector2::Zero(); }

/// The messages of one kind of collider: 3D or 2D.
template <class Kind>
struct Messages;

template <>
struct Messages<Collider> {
  using Body = Rigidbody;
  using Report = Collision;
  // Indexed by `Phase`, so both arrays must keep the order enter, stay, exit.
  static constexpr const char* kTrigger[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  static constexpr const char* kCollision[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
  static constexpr bool kFlat = false;

  /// Besides the shapes' bounds: a ball must reach the other shape. Two boxes meet where their bounds do.
  static bool Touch(const Collider& a, const Collider& b) {
    // With two balls, the first is measured against the second's surface: radius 1 at x = 0 and
    // radius 0.5 at x = 1.5 give a nearest point at x = 1, and 1 <= 1, so they touch.
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&a)) return Reaches(*ball, b);
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&b)) return Reaches(*ball, a);
    return true;
  }
  // A middle inside the other shape is its own nearest point, so the distance is 0 and the ball
  // reaches it.
  static bool Reaches(const SphereCollider& ball, const Collider& other) {
    const Vector3 middle = ball.WorldCenter();
    const float radius = ball.WorldRadius();
    return (other.ClosestPoint(middle) - middle).SqrMagnitude() <= radius * radius;
  }

  // Reports from `self`'s side, so a pair needs two calls with the sides swapped. If `self` moves
  // at 3 along x and the other side has no body, the relative velocity is 0 - 3 = -3.
  static Collision Describe(const Collider& self, const Ref<Body>& selfBody, const Ref<Collider>& other,
                            const Ref<Body>& otherBody, bool touching) {
    Collision report{
        other->GetGameObject(), other, otherBody, VelocityOf(otherBody) - VelocityOf(selfBody), {}};
    if (touching) {
      const Vector3 middle = self.WorldCenter();
      const Vector3 point = other->ClosestPoint(middle);
      Vector3 normal = (middle - point).Normalized();
      // When this middle lies inside the other shape, `point` equals it and gives no direction, so
      // the line between the two middles serves instead.
      if (normal == Vector3::Zero()) normal = (middle - other->WorldCenter()).Normalized();
      report.contacts.push_back({point, normal, const_cast<Collider*>(&self), other});
    }
    return report;
  }
};

template <>
struct Messages<Collider2D> {
  using Body = Rigidbody2D;
  using Report = Collision2D;
  static constexpr const char* kTrigger[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
  static constexpr const char* kCollision[] = {"OnCollisionEnter2D", "OnCollisionStay2D",
                                               "OnCollisionExit2D"};
  // Leaves z out of `BoundsMeet`, so 2D colliders at different depths can still touch.
  static constexpr bool kFlat = true;

  static bool Touch(const Collider2D& a, const Collider2D& b) {
    if (const auto* disc = dynamic_cast<const CircleCollider2D*>(&a)) return Reaches(*disc, b);
    if (const auto* disc = dynamic_cast<const CircleCollider2D*>(&b)) return Reaches(*disc, a);
    return true;
  }
  static bool Reaches(const CircleCollider2D& disc, const Collider2D& other) {
    const Vector2 middle = disc.WorldCenter();
    const float radius = disc.WorldRadius();
    return (other.ClosestPoint(middle) - middle).SqrMagnitude() <= radius * radius;
  }

  // Works as in 3D, but the names run the other way: `collider` is the other side and
  // `otherCollider` is `self`, in the report and in its contact alike.
  static Collision2D Describe(const Collider2D& self, const Ref<Body>& selfBody, const Ref<Collider2D>& other,
                              const Ref<Body>& otherBody, bool touching) {
    Collision2D report{other->GetGameObject(),
                       other,
                       const_cast<Collider2D*>(&self),
                       otherBody,
                       VelocityOf(otherBody) - VelocityOf(selfBody),
                       {}};
    if (touching) {
      const Vector2 middle = self.WorldCenter();
      const Vector2 point = other->ClosestPoint(middle);
      Vector2 normal = (middle - point).Normalized();
      if (normal == Vector2::Zero()) normal = (middle - other->WorldCenter()).Normalized();
      report.contacts.push_back({point, normal, other, const_cast<Collider2D*>(&self)});
    }
    return report;
  }
};

/// Which pairs of colliders of one kind overlap, step after step, and what they are told of it.
template <class Kind>
class ContactTracker {
  using Body = typename Messages<Kind>::Body;

  // A collider as it stood when the step began; its body and bounds are read once, not for each
  // comparison.
  struct Entry {
    Ref<Kind> collider;
    Ref<Body> body;
    Bounds bounds;
  };

  // `a` has the lower instance id. `trigger` stays with the pair, so an exit is sent as the kind
  // the pair had when last found.
  struct Pair {
    Ref<Kind> a;
    Ref<Kind> b;
    bool trigger = false;
  };

 public:
  // All pairs are found before the first message goes out, so what a receiver moves or disables
  // shows in the next step's pairs. If the last step held (1, 2) and (1, 3) and this one holds (1,
  // 3) and (2, 4), then (1, 3) stays, (2, 4) enters and (1, 2) exits.
  void Step() {
    const std::vector<Entry> entries = Gather();
    std::vector<Pair> now = FindPairs(entries);
    std::set<std::pair<int, int>> seen;
    for (const Pair& pair : now) {
      const auto key = Key(pair);
      seen.insert(key);
      Tell(pair, previousKeys.contains(key) ? Phase::Stay : Phase::Enter);
    }
    // This also ends the pairs of a collider disabled while touching, since it is no longer
    // gathered.
    for (const Pair& pair : previous) {
      if (!seen.contains(Key(pair))) Tell(pair, Phase::Exit);
    }
    previous = std::move(now);
    previousKeys = std::move(seen);
  }

 private:
  enum class Phase { Enter, Stay, Exit };

  static std::pair<int, int> Key(const Pair& pair) { return {pair.a.InstanceId(), pair.b.InstanceId()}; }

  static std::vector<Entry> Gather() {
    std::vector<Entry> entries;
    for (const Ref<Kind>& collider : EnabledColliders<Kind>()) {
      if (collider) entries.push_back({collider, collider->AttachedRigidbody(), collider->GetBounds()});
    }
    // Swept along x: only neighbours whose spans meet are compared.
    SortBy(entries, [](const Entry& entry) { return entry.bounds.Min().x; });
    return entries;
  }

  // Skips x, which the sweep has already settled. Bounds that just share an edge count as meeting.
  static bool BoundsMeet(const Bounds& a, const Bounds& b) {
    const int axes = Messages<Kind>::kFlat ? 2 : 3;
    for (int axis = 1; axis < axes; ++axis) {
      if (a.Min()[axis] > b.Max()[axis] || b.Min()[axis] > a.Max()[axis]) return false;
    }
    return true;
  }

  // Needs the entries sorted by their least x: once one starts beyond `reach`, so do all after it,
  // and the inner loop can stop. With x spans 0 to 2, 1 to 3 and 2.5 to 4, the first is compared
  // only with the second, and the second with the third.
  static std::vector<Pair> FindPairs(const std::vector<Entry>& entries) {
    std::vector<Pair> pairs;
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& first = entries[i];
      const float reach = first.bounds.Max().x;
      for (size_t j = i + 1; j < entries.size() && entries[j].bounds.Min().x <= reach; ++j) {
        const Entry& second = entries[j];
        if (!first.body && !second.body) continue;
        // Shapes of one body move together and are not contacts of each other.
        if (first.body && first.body == second.body) continue;
        // Holds for triggers too. A pair already touching when its layers become ignored drops out
        // here and so gets an exit.
        if (Physics::GetIgnoreLayerCollision(first.collider->GetGameObject().Layer(),
                                             second.collider->GetGameObject().Layer())) {
          continue;
        }
        if (!BoundsMeet(first.bounds, second.bounds)) continue;
        // Bounds can meet where shapes do not: a ball of radius 1 at the origin misses a box whose
        // nearest corner is (0.9, 0.9, 0), as 0.81 + 0.81 is more than 1.
        if (!Messages<Kind>::Touch(*first.collider, *second.collider)) continue;
        // The older collider comes first, so that a pair keeps its key whatever the sweep's order.
        const bool older = first.collider.InstanceId() < second.collider.InstanceId();
        pairs.push_back({older ? first.collider : second.collider, older ? second.collider : first.collider,
                         first.collider->isTrigger || second.collider->isTrigger});
      }
    }
    return pairs;
  }

  static void Tell(const Pair& pair, Phase phase) {
    TellOne(pair.a, pair.b, pair.trigger, phase);
    TellOne(pair.b, pair.a, pair.trigger, phase);
  }

  // Both references are checked for each message, because an earlier receiver may have left one
  // null; then this side is not told. An inactive object hears nothing, though the other side
  // still may.
  static void TellOne(const Ref<Kind>& self, const Ref<Kind>& other, bool trigger, Phase phase) {
    if (!self || !other) return;
    GameObject& object = self->GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    const auto index = static_cast<size_t>(phase);
    if (trigger) {
      Guard(object, [&] {
        object.SendMessage(Messages<Kind>::kTrigger[index], other, SendMessageOptions::DontRequireReceiver);
      });
      return;
    }
    // Bodies and velocities are read now, not when the step began, so they include what earlier
    // receivers changed.
    const auto report = Messages<Kind>::Describe(*self, self->AttachedRigidbody(), other,
                                                 other->AttachedRigidbody(), phase != Phase::Exit);
    Guard(object, [&] {
      object.SendMessage(Messages<Kind>::kCollision[index], report, SendMessageOptions::DontRequireReceiver);
    });
  }

  // The last step's pairs and their keys; the two must be replaced together.
  std::vector<Pair> previous;
  std::set<std::pair<int, int>> previousKeys;
};

/// Moves the bodies and reports their contacts after each fixed step.
class PhysicsStepper : public Tracked {
 public:
  PhysicsStepper() { World::Current().fixedStepDone.Add({this, &PhysicsStepper::Step}); }

  void Step() { Simulate(Time::FixedDeltaTime()); }

  // Only movement depends on `seconds`. Contacts are worked out on each call, so even
  // `Simulate(0)` sends another round of stay messages.
  void Simulate(float seconds) {
    Integrate(EnabledBodies<Rigidbody>(), seconds);
    Integrate(EnabledBodies<Rigidbody2D>(), seconds);
    contacts.Step();
    flatContacts.Step();
  }

 private:
  template <class Body>
  static void Integrate(const std::vector<Ref<Body>>& bodies, float seconds) {
    // Walks a copy, so that a body enabled or disabled meanwhile cannot invalidate the loop.
    for (const Ref<Body>& body : std::vector(bodies)) {
      if (body) Guard(*body, [&] { body->Integrate(seconds); });
    }
  }

  ContactTracker<Collider> contacts;
  ContactTracker<Collider2D> flatContacts;
};

}  // namespace

namespace Physics {

void Simulate(float seconds) { WorldState<PhysicsStepper>().Simulate(seconds); }

}  // namespace Physics

const ContactPoint& Collision::GetContact(int index) const { return At(contacts, index); }
const ContactPoint2D& Collision2D::GetContact(int index) const { return At(contacts, index); }

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  type.Base<Behaviour>()
      .Field("velocity", &Rigidbody::velocity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("mass", &Rigidbody::mass);
}

// Each request is emptied as it is taken, so it is applied once.
void Rigidbody::ApplyPendingPose() {
  if (pendingPosition) GetTransform().SetPosition(*std::exchange(pendingPosition, std::nullopt));
  if (pendingRotation) GetTransform().SetRotation(*std::exchange(pendingRotation, std::nullopt));
}

void Rigidbody::Integrate(float seconds) {
  ApplyPendingPose();
  if (isKinematic) return;
  if (useGravity) velocity += Physics::Gravity() * seconds;
  if (velocity != Vector3::Zero()) GetTransform().SetPosition(Position() + velocity * seconds);
}

void Rigidbody::OnEnable() {
  // Called for its effect: it creates the stepper if there is none yet, without which no fixed
  // step would move this body.
  WorldState<PhysicsStepper>();
  EnabledBodies<Rigidbody>().emplace_back(this);
}

void Rigidbody::OnDisable() { std::erase(EnabledBodies<Rigidbody>(), this); }

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
  type.Base<Behaviour>()
      .Field("velocity", &Rigidbody2D::velocity)
      .Field("isKinematic", &Rigidbody2D::isKinematic)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("mass", &Rigidbody2D::mass);
}

// Takes effect at once and keeps the object's depth.
void Rigidbody2D::MovePosition(Vector2 position) {
  GetTransform().SetPosition({position, GetTransform().Position().z});
}

// With `gravityScale` 2, a step of 0.02 seconds adds -9.81 * 0.04 = -0.3924 to the y velocity;
// with 0, gravity adds nothing. A kinematic body keeps its velocity but is not moved by it.
void Rigidbody2D::Integrate(float seconds) {
  if (isKinematic) return;
  velocity += Physics2D::Gravity() * (gravityScale * seconds);
  if (velocity != Vector2::Zero()) MovePosition(Position() + velocity * seconds);
}

void Rigidbody2D::OnEnable() {
  WorldState<PhysicsStepper>();
  EnabledBodies<Rigidbody2D>().emplace_back(this);
}

void Rigidbody2D::OnDisable() { std::erase(EnabledBodies<Rigidbody2D>(), this); }

}  // namespace engine
