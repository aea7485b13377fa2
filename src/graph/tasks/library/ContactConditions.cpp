// Conditions on the contact and pointer messages that reach the agent's collider.

#include "engine/physics/Collision.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

// Turns the physics and pointer messages sent to the agent's collider into condition results. Two
// template bases hold the logic, one for contacts and one for the pointer, and each is
// instantiated for 3D and 2D colliders. The final classes name the messages they listen to and
// pass them on to the base. A message that matches checkType sets a frame result; staying in
// contact is the one case that CheckHook answers from a stored flag. Contact handlers must run the
// tag filter before they touch that flag.
enum class CollisionTypes { CollisionEnter, CollisionExit, CollisionStay };
void Describe(TypeBuilder<CollisionTypes>& type) {
  type.Enumerator("CollisionEnter", CollisionTypes::CollisionEnter)
      .Enumerator("CollisionExit", CollisionTypes::CollisionExit)
      .Enumerator("CollisionStay", CollisionTypes::CollisionStay);
}

constexpr std::string_view kDefaultTag = "Untagged";

/// What the four contact conditions share: the kind of moment, the tag filter and one flag for staying, which
/// the last accepted enter or exit sets, however many objects touch.
template <class ColliderKind>
class ContactCondition : public ConditionTaskOf<ColliderKind> {
 public:
  // The template keyword is needed because the builder's type depends on ColliderKind. The derived
  // classes name this class as their base, so these fields need no repeating there.
  static void Describe(TypeBuilder<ContactCondition>& type) {
    type.template Base<ConditionTask>()
        .Field("checkType", &ContactCondition::checkType)
        .Field("specifiedTagOnly", &ContactCondition::specifiedTagOnly)
        .Field("objectTag", &ContactCondition::objectTag)
        .Field("saveGameObjectAs", &ContactCondition::saveGameObjectAs);
  }
  std::string InfoText() const override {
    // With the filter on and a tag of Enemy, the kind's text is followed by " 'Enemy' tag".
    std::string text = TaskSupport::EnumText(checkType);
    if (specifiedTagOnly) text += " '" + objectTag + "' tag";
    return text;
  }

 protected:
  /// False for an object that the tag filter turns away.
  bool Accepts(const GameObject& other) const { return !specifiedTagOnly || other.Tag() == objectTag; }

  /// True when this enter is one the condition reports.
  bool Entered(GameObject& other) {
    // Set before the kind is looked at, so the flag follows each accepted enter whatever checkType
    // is.
    stay = true;
    // False tells the handler to stop, so a condition waiting for an exit neither saves the
    // entering object nor reports. For CollisionStay the enter does count: it saves the object and
    // reports, and CheckHook then carries the result on.
    if (checkType == CollisionTypes::CollisionExit) return false;
    saveGameObjectAs.SetValue(&other);
    return true;
  }

  // Sets the frame result itself, unlike Entered, which leaves that to the handler so that contact
  // data can be saved first.
  void Exited(GameObject& other) {
    // Cleared for each kind of condition, since this is what ends a stay; the kind matters just
    // for the report below.
    stay = false;
    if (checkType != CollisionTypes::CollisionExit) return;
    saveGameObjectAs.SetValue(&other);
    this->SetFrameResult(true);
  }

 private:
  // For enter and exit this is false, and their results come from SetFrameResult alone.
  bool CheckHook() override { return checkType == CollisionTypes::CollisionStay && stay; }

  CollisionTypes checkType = CollisionTypes::CollisionEnter;
  bool specifiedTagOnly = false;
  // Has an effect just when specifiedTagOnly is set.
  std::string objectTag{kDefaultTag};
  // Holds the object of the last reported enter or exit; a message the condition does not report
  // leaves it alone.
  BoundParameterOf<Ref<GameObject>> saveGameObjectAs;
  bool stay = false;
};

class CheckCollision final : public ContactCondition<Collider> {
 public:
  // The names in the mark and in the Method calls must agree: the mark says which messages to
  // listen to, and the methods are what answers to those names.
  static void Describe(TypeBuilder<CheckCollision>& type) {
    type.Base<ContactCondition<Collider>>()
        .Mark(ListensToAttribute{{"OnCollisionEnter", "OnCollisionExit"}})
        .Field("saveContactPoint", &CheckCollision::saveContactPoint)
        .Field("saveContactNormal", &CheckCollision::saveContactNormal)
        .Method("OnCollisionEnter", &CheckCollision::OnCollisionEnter)
        .Method("OnCollisionExit", &CheckCollision::OnCollisionExit);
  }

  void OnCollisionEnter(const Collision& collision) {
    // The order of the tests matters. The object must exist before its tag is read, and Entered
    // changes the stay flag and the saved object, so it may run just for an object that passed the
    // filter.
    if (!collision.gameObject || !Accepts(*collision.gameObject) || !Entered(*collision.gameObject)) return;
    // A collision can come without contacts; the point and normal then keep their previous values,
    // though the enter is still reported. With several contacts the first one is used.
    if (!collision.contacts.empty()) {
      saveContactPoint.SetValue(collision.contacts.front().point);
      saveContactNormal.SetValue(collision.contacts.front().normal);
    }
    // Comes last, so the contact values are in place when the result is set.
    SetFrameResult(true);
  }
  // The tag filter applies to exits too, so an object it turns away cannot end the stay of one it
  // accepted. Contact point and normal are not written here.
  void OnCollisionExit(const Collision& collision) {
    if (collision.gameObject && Accepts(*collision.gameObject)) Exited(*collision.gameObject);
  }

 private:
  BoundParameterOf<Vector3> saveContactPoint, saveContactNormal;
};

class CheckCollision2D final : public ContactCondition<Collider2D> {
 public:
  static void Describe(TypeBuilder<CheckCollision2D>& type) {
    type.Base<ContactCondition<Collider2D>>()
        .Mark(ListensToAttribute{{"OnCollisionEnter2D", "OnCollisionExit2D"}})
        .Field("saveContactPoint", &CheckCollision2D::saveContactPoint)
        .Field("saveContactNormal", &CheckCollision2D::saveContactNormal)
        .Method("OnCollisionEnter2D", &CheckCollision2D::OnCollisionEnter2D)
        .Method("OnCollisionExit2D", &CheckCollision2D::OnCollisionExit2D);
  }

  // The same order of tests as in CheckCollision: object, tag filter, then Entered with its side
  // effects.
  void OnCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || !Accepts(*collision.gameObject) || !Entered(*collision.gameObject)) return;
    if (!collision.contacts.empty()) {
      // The 2D point and normal are saved as 3D vectors with z at 0, so both versions bind to the
      // same type of variable.
      saveContactPoint.SetValue(Vector3(collision.contacts.front().point, 0));
      saveContactNormal.SetValue(Vector3(collision.contacts.front().normal, 0));
    }
    SetFrameResult(true);
  }
  void OnCollisionExit2D(const Collision2D& collision) {
    if (collision.gameObject && Accepts(*collision.gameObject)) Exited(*collision.gameObject);
  }

 private:
  BoundParameterOf<Vector3> saveContactPoint, saveContactNormal;
};

class CheckTrigger final : public ContactCondition<Collider> {
 public:
  static void Describe(TypeBuilder<CheckTrigger>& type) {
    type.Base<ContactCondition<Collider>>()
        .Mark(ListensToAttribute{{"OnTriggerEnter", "OnTriggerExit"}})
        .Method("OnTriggerEnter", &CheckTrigger::OnTriggerEnter)
        .Method("OnTriggerExit", &CheckTrigger::OnTriggerExit);
  }

  // A trigger message brings the other collider instead of a collision, so the game object is
  // reached through it and there is no contact point to save. Entered stands last because it
  // changes state.
  void OnTriggerEnter(Ref<Collider> other) {
    if (other && Accepts(other->GetGameObject()) && Entered(other->GetGameObject())) SetFrameResult(true);
  }
  // Needs no result of its own: Exited clears the flag and reports when the condition waits for
  // exits.
  void OnTriggerExit(Ref<Collider> other) {
    if (other && Accepts(other->GetGameObject())) Exited(other->GetGameObject());
  }
};

class CheckTrigger2D final : public ContactCondition<Collider2D> {
 public:
  static void Describe(TypeBuilder<CheckTrigger2D>& type) {
    type.Base<ContactCondition<Collider2D>>()
        .Mark(ListensToAttribute{{"OnTriggerEnter2D", "OnTriggerExit2D"}})
        .Method("OnTriggerEnter2D", &CheckTrigger2D::OnTriggerEnter2D)
        .Method("OnTriggerExit2D", &CheckTrigger2D::OnTriggerExit2D);
  }

  // Differs from CheckTrigger in the collider type and the message names; the shared base does the
  // rest.
  void OnTriggerEnter2D(Ref<Collider2D> other) {
    if (other && Accepts(other->GetGameObject()) && Entered(other->GetGameObject())) SetFrameResult(true);
  }
  void OnTriggerExit2D(Ref<Collider2D> other) {
    if (other && Accepts(other->GetGameObject())) Exited(other->GetGameObject());
  }
};

// Kept apart from PressKind so that a condition's checkType offers just the kinds its own handlers
// can hear.
enum class PresenceKind { MouseEnter, MouseExit, MouseOver };
void Describe(TypeBuilder<PresenceKind>& type) {
  type.Enumerator("MouseEnter", PresenceKind::MouseEnter)
      .Enumerator("MouseExit", PresenceKind::MouseExit)
      .Enumerator("MouseOver", PresenceKind::MouseOver);
}

enum class PressKind { MouseDown, MouseUp };
void Describe(TypeBuilder<PressKind>& type) {
  type.Enumerator("MouseDown", PressKind::MouseDown).Enumerator("MouseUp", PressKind::MouseUp);
}

/// True for a frame after the pointer message of its kind.
template <class ColliderKind, class Kind>
class PointerCondition : public ConditionTaskOf<ColliderKind> {
 public:
  static void Describe(TypeBuilder<PointerCondition>& type) {
    type.template Base<ConditionTask>().Field("checkType", &PointerCondition::checkType);
  }
  std::string InfoText() const override { return TaskSupport::EnumText(checkType); }

 protected:
  // Each handler passes its own kind through here, and a kind other than the chosen one is
  // dropped. The this-> is required because the base depends on a template parameter.
  void Heard(Kind kind) {
    if (kind == checkType) this->SetFrameResult(true);
  }

 private:
  // There is no state to poll, so the result comes from Heard alone.
  bool CheckHook() override { return false; }

  // Value-initialised to the first enumerator: MouseEnter for PresenceKind and MouseDown for
  // PressKind.
  Kind checkType{};
};

// Holds the handlers for both collider kinds. A new kind needs an enumerator, a handler and its
// name in the mark here, and a Method line in both final classes.
template <class ColliderKind>
class PresenceCondition : public PointerCondition<ColliderKind, PresenceKind> {
 public:
  static void Describe(TypeBuilder<PresenceCondition>& type) {
    type.template Base<PointerCondition<ColliderKind, PresenceKind>>()
        .Mark(ListensToAttribute{{"OnMouseEnter", "OnMouseExit", "OnMouseOver"}})
        .Method("OnMouseEnter", &PresenceCondition::OnMouseEnter)
        .Method("OnMouseExit", &PresenceCondition::OnMouseExit)
        .Method("OnMouseOver", &PresenceCondition::OnMouseOver);
  }

  void OnMouseEnter() { this->Heard(PresenceKind::MouseEnter); }
  void OnMouseExit() { this->Heard(PresenceKind::MouseExit); }
  void OnMouseOver() { this->Heard(PresenceKind::MouseOver); }
};

// Built like PresenceCondition, with the two button messages in place of the three hover ones.
template <class ColliderKind>
class PressCondition : public PointerCondition<ColliderKind, PressKind> {
 public:
  static void Describe(TypeBuilder<PressCondition>& type) {
    type.template Base<PointerCondition<ColliderKind, PressKind>>()
        .Mark(ListensToAttribute{{"OnMouseDown", "OnMouseUp"}})
        .Method("OnMouseDown", &PressCondition::OnMouseDown)
        .Method("OnMouseUp", &PressCondition::OnMouseUp);
  }

  void OnMouseDown() { this->Heard(PressKind::MouseDown); }
  void OnMouseUp() { this->Heard(PressKind::MouseUp); }
};

// The router looks for the handlers on the task's own class, so each of these names them again.

class CheckPointerPresence final : public PresenceCondition<Collider> {
 public:
  // The handlers are inherited, so these pointers lead to the functions in PresenceCondition; what
  // is added is their names on this type.
  static void Describe(TypeBuilder<CheckPointerPresence>& type) {
    type.Base<PresenceCondition<Collider>>()
        .Method("OnMouseEnter", &CheckPointerPresence::OnMouseEnter)
        .Method("OnMouseExit", &CheckPointerPresence::OnMouseExit)
        .Method("OnMouseOver", &CheckPointerPresence::OnMouseOver);
  }
};

class CheckPointerPresence2D final : public PresenceCondition<Collider2D> {
 public:
  static void Describe(TypeBuilder<CheckPointerPresence2D>& type) {
    type.Base<PresenceCondition<Collider2D>>()
        .Method("OnMouseEnter", &CheckPointerPresence2D::OnMouseEnter)
        .Method("OnMouseExit", &CheckPointerPresence2D::OnMouseExit)
        .Method("OnMouseOver", &CheckPointerPresence2D::OnMouseOver);
  }
};

class CheckPointerPress final : public PressCondition<Collider> {
 public:
  static void Describe(TypeBuilder<CheckPointerPress>& type) {
    type.Base<PressCondition<Collider>>()
        .Method("OnMouseDown", &CheckPointerPress::OnMouseDown)
        .Method("OnMouseUp", &CheckPointerPress::OnMouseUp);
  }
};

class CheckPointerPress2D final : public PressCondition<Collider2D> {
 public:
  static void Describe(TypeBuilder<CheckPointerPress2D>& type) {
    type.Base<PressCondition<Collider2D>>()
        .Method("OnMouseDown", &CheckPointerPress2D::OnMouseDown)
        .Method("OnMouseUp", &CheckPointerPress2D::OnMouseUp);
  }
};

}  // namespace

// Each template instance is a type of its own and has to be listed separately. The enums and base
// classes stand ahead of the classes that use them.
void detail::RegisterContactConditions() {
  RegisterTypes<CollisionTypes, ContactCondition<Collider>, ContactCondition<Collider2D>, CheckCollision,
                CheckCollision2D, CheckTrigger, CheckTrigger2D, PresenceKind, PressKind,
                PointerCondition<Collider, PresenceKind>, PointerCondition<Collider2D, PresenceKind>,
                PointerCondition<Collider, PressKind>, PointerCondition<Collider2D, PressKind>,
                PresenceCondition<Collider>, PresenceCondition<Collider2D>, PressCondition<Collider>,
                PressCondition<Collider2D>, CheckPointerPresence, CheckPointerPresence2D, CheckPointerPress,
                CheckPointerPress2D>();
}

}  // namespace graph
