// Tasks that make, find, move and message scene objects.

#include "engine/assets/Instantiate.h"
#include "engine/scene/Primitives.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using GameObjects = std::vector<Ref<GameObject>>;
using TaskSupport::PositionOf;

// Shared starting tag of the three tag searches below. Two of them keep the tag as a plain string
// and one as a bound parameter, hence the conversions where it is used.
constexpr std::string_view kDefaultTag = "Untagged";

/// Every active object of the loaded scenes.
GameObjects AllActiveObjects() {
  // Walks the transforms and maps each one to its owning object, so the list keeps the order in
  // which FindObjectsOfType returns them.
  GameObjects objects;
  for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
    objects.push_back(transform->GetGameObject());
  }
  return objects;
}

/// Sets a made object's place and turn, in the world, and keeps it in `saveAs`.
void PlaceAndSave(GameObject& made, Vector3 position, Vector3 eulerAngles,
                  BoundParameterOf<Ref<GameObject>>& saveAs) {
  // Place and turn are set before the object is stored, so whoever reads `saveAs` gets an object
  // that already stands where it should. Callers that parent the object must do so beforehand,
  // because these are world values.
  made.GetTransform().SetPosition(position);
  made.GetTransform().SetEulerAngles(eulerAngles);
  saveAs.SetValue(made);
}

// Toggle is worked out from the object's state at the moment the task runs; the other two ask for
// a fixed state.
enum class ActiveMode { Deactivate, Activate, Toggle };
void Describe(TypeBuilder<ActiveMode>& type) {
  type.Enumerator("Deactivate", ActiveMode::Deactivate)
      .Enumerator("Activate", ActiveMode::Activate)
      .Enumerator("Toggle", ActiveMode::Toggle);
}

// Makes a new named object and finishes in the same call. The parameters are read when the task
// runs, so a value changed before then is the one used.
class CreateObject final : public ActionTask {
 public:
  static void Describe(TypeBuilder<CreateObject>& type) {
    type.Base<ActionTask>()
        .Field("objectName", &CreateObject::objectName)
        .Field("position", &CreateObject::position)
        .Field("rotation", &CreateObject::rotation)
        .Field("saveAs", &CreateObject::saveAs);
  }

 private:
  void ExecuteHook() override {
    PlaceAndSave(GameObject::Create(objectName.GetValue()), position.GetValue(), rotation.GetValue(), saveAs);
    EndActionSuccess();
  }

  BoundParameterOf<std::string> objectName;
  BoundParameterOf<Vector3> position, rotation;
  BoundParameterOf<Ref<GameObject>> saveAs;
};

/// The engine's ready-made shapes, in its order.
enum class PrimitiveKind { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
// Each name is tied to its enumerator here, so a shape added to the enum also needs an entry in
// this list.
void Describe(TypeBuilder<PrimitiveKind>& type) {
  using enum PrimitiveKind;
  type.Enumerator("Sphere", Sphere).Enumerator("Capsule", Capsule).Enumerator("Cylinder", Cylinder);
  type.Enumerator("Cube", Cube).Enumerator("Plane", Plane).Enumerator("Quad", Quad);
}

class CreatePrimitiveObject final : public ActionTask {
 public:
  static void Describe(TypeBuilder<CreatePrimitiveObject>& type) {
    type.Base<ActionTask>()
        .Field("objectName", &CreatePrimitiveObject::objectName)
        .Field("position", &CreatePrimitiveObject::position)
        .Field("rotation", &CreatePrimitiveObject::rotation)
        .Field("type", &CreatePrimitiveObject::type)
        .Field("saveAs", &CreatePrimitiveObject::saveAs);
  }

 private:
  // Differs from CreateObject in that the shape comes into being first and is named afterwards,
  // since CreatePrimitive takes a kind and no name.
  void ExecuteHook() override {
    // The cast carries the bare number across, so both enums must keep the same order. Cube is 3
    // here and has to be 3 in PrimitiveType; inserting a shape in the middle would make every
    // later one come out as its neighbour.
    GameObject& created = CreatePrimitive(static_cast<PrimitiveType>(type.GetValue()));
    created.SetName(objectName.GetValue());
    PlaceAndSave(created, position.GetValue(), rotation.GetValue(), saveAs);
    EndActionSuccess();
  }

  BoundParameterOf<std::string> objectName;
  BoundParameterOf<Vector3> position, rotation;
  BoundParameterOf<PrimitiveKind> type;
  BoundParameterOf<Ref<GameObject>> saveAs;
};

// Removes the object that the agent's transform belongs to. `immediately` chooses between the
// engine's two ways of destroying.
class DestroyAgentObject final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<DestroyAgentObject>& type) {
    type.Base<ActionTask>().Field("immediately", &DestroyAgentObject::immediately);
  }
  std::string InfoText() const override { return "Destroy " + AgentInfoText(); }

 private:
  void ExecuteHook() override {
    // The object is held in a local because the agent should not be asked for again once the
    // action has ended.
    const Ref<GameObject> doomed = &Agent()->GetGameObject();
    // The result is reported before the object goes. Destroying it first could take away the
    // agent, and whatever depends on it, while this task still has to end.
    EndActionSuccess();
    if (immediately) {
      DestroyImmediate(doomed);
    } else {
      Destroy(doomed);
    }
  }

  bool immediately = false;
};

// Collects each active object whose whole name equals the wanted one. "Enemy" finds two objects
// both called "Enemy" but not one called "Enemy (1)".
class FindAllObjectsByName final : public ActionTask {
 public:
  static void Describe(TypeBuilder<FindAllObjectsByName>& type) {
    type.Base<ActionTask>()
        .Field("searchName", &FindAllObjectsByName::searchName)
        .Field("saveAs", &FindAllObjectsByName::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("Find all named {} into {}", searchName.DisplayText(), saveAs.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // The name is read once, so the whole pass compares against the same value.
    const std::string wanted = searchName.GetValue();
    GameObjects found;
    for (const Ref<GameObject>& object : AllActiveObjects()) {
      if (object->Name() == wanted) found.push_back(object);
    }
    // Stored even when empty, so a failed search replaces the list of an earlier run instead of
    // leaving it in place.
    saveAs.SetValue(found);
    EndAction(!found.empty());
  }

  BoundParameterOf<std::string> searchName = std::string("Object");
  BoundParameterOf<GameObjects> saveAs;
};

// Leaves the search to the engine's tag lookup, then follows the same rule as the search by name:
// the list is stored either way, and an empty one means failure.
class FindAllObjectsWithTag final : public ActionTask {
 public:
  static void Describe(TypeBuilder<FindAllObjectsWithTag>& type) {
    type.Base<ActionTask>()
        .Field("searchTag", &FindAllObjectsWithTag::searchTag)
        .Field("saveAs", &FindAllObjectsWithTag::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("Find all tagged \"{}\" into {}", searchTag, saveAs.DisplayText());
  }

 private:
  void ExecuteHook() override {
    const GameObjects found = GameObject::FindGameObjectsWithTag(searchTag);
    saveAs.SetValue(found);
    EndAction(!found.empty());
  }

  // A plain string, so unlike the tag in FindClosestObjectWithTag it is not read through a bound
  // parameter.
  std::string searchTag{kDefaultTag};
  BoundParameterOf<GameObjects> saveAs;
};

class FindAgentChild final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<FindAgentChild>& type) {
    type.Base<ActionTask>()
        .Field("childName", &FindAgentChild::childName)
        .Field("saveAs", &FindAgentChild::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("{} = child {} of {}", saveAs.DisplayText(), AgentInfoText(), childName.DisplayText());
  }

 private:
  // A child that isn't found stores null and fails, so an older result does not survive in
  // `saveAs`.
  void ExecuteHook() override {
    const Ref<Transform> child = Agent()->Find(childName.GetValue());
    saveAs.SetValue(child);
    EndAction(bool(child));
  }

  BoundParameterOf<std::string> childName;
  BoundParameterOf<Ref<Transform>> saveAs;
};

// Scans the tagged objects once, keeping the nearest so far, and stores both the object and its
// distance from the agent.
class FindClosestObjectWithTag final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<FindClosestObjectWithTag>& type) {
    type.Base<ActionTask>()
        .Field("searchTag", &FindClosestObjectWithTag::searchTag)
        .Field("ignoreChildren", &FindClosestObjectWithTag::ignoreChildren)
        .Field("saveObjectAs", &FindClosestObjectWithTag::saveObjectAs)
        .Field("saveDistanceAs", &FindClosestObjectWithTag::saveDistanceAs);
  }

 private:
  void ExecuteHook() override {
    const GameObjects tagged = GameObject::FindGameObjectsWithTag(searchTag.GetValue());
    // With no tagged object at all, both outputs are cleared to null and 0 before failing, so
    // later tasks don't pick up values from a previous run.
    if (tagged.empty()) {
      saveObjectAs.SetValue(nullptr);
      saveDistanceAs.SetValue(0);
      return EndAction(false);
    }
    Transform& self = *Agent();
    // Starting from infinity lets the first candidate at a finite distance win without a special
    // case.
    float best = Mathf::kInfinity;
    Ref<GameObject> closest;
    for (const Ref<GameObject>& object : tagged) {
      const Transform& candidate = object->GetTransform();
      // The agent may carry the tag itself. Its distance would be 0 and would beat the rest, so it
      // is left out by address, whatever `ignoreChildren` says.
      if (&candidate == &self || (ignoreChildren.GetValue() && candidate.IsChildOf(self))) continue;
      const float distance = Vector3::Distance(candidate.Position(), self.Position());
      // The strict comparison keeps the earlier object on a tie. For distances 5, 3 and 3 the best
      // goes from infinity to 5, then to 3, and the third object is passed over.
      if (distance < best) {
        best = distance;
        closest = object;
      }
    }
    saveObjectAs.SetValue(closest);
    saveDistanceAs.SetValue(best);
    EndActionSuccess();
  }

  BoundParameterOf<std::string> searchTag = std::string(kDefaultTag);
  BoundParameterOf<bool> ignoreChildren;
  BoundParameterOf<Ref<GameObject>> saveObjectAs;
  BoundParameterOf<float> saveDistanceAs;
};

// Gets a single object straight from the engine's lookup by name.
class FindObjectByName final : public ActionTask {
 public:
  static void Describe(TypeBuilder<FindObjectByName>& type) {
    type.Base<ActionTask>()
        .Field("searchName", &FindObjectByName::searchName)
        .Field("saveAs", &FindObjectByName::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("Find {} into {}", searchName.DisplayText(), saveAs.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // The result is stored as it comes and the task succeeds regardless. Success therefore doesn't
    // mean that something was found, unlike in the searches for all objects; later steps have to
    // test `saveAs`.
    saveAs.SetValue(GameObject::Find(searchName.GetValue()));
    EndActionSuccess();
  }

  BoundParameterOf<std::string> searchName;
  BoundParameterOf<Ref<GameObject>> saveAs;
};

class FindObjectWithTag final : public ActionTask {
 public:
  static void Describe(TypeBuilder<FindObjectWithTag>& type) {
    type.Base<ActionTask>()
        .Field("searchTag", &FindObjectWithTag::searchTag)
        .Field("saveAs", &FindObjectWithTag::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("Find tagged \"{}\" into {}", searchTag, saveAs.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // As in FindObjectByName, the outcome of the lookup shows in `saveAs` and not in the success
    // of the task.
    saveAs.SetValue(GameObject::FindWithTag(searchTag));
    EndActionSuccess();
  }

  std::string searchTag{kDefaultTag};
  BoundParameterOf<Ref<GameObject>> saveAs;
};

// Lists the objects below the agent, one level deep or the whole tree. The agent itself is not in
// the list, and having no children still counts as success.
class GetChildObjects final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<GetChildObjects>& type) {
    type.Base<ActionTask>()
        .Field("saveAs", &GetChildObjects::saveAs)
        .Field("recursive", &GetChildObjects::recursive);
  }
  std::string InfoText() const override {
    return fmt::format("{} = {} children of {}", saveAs.DisplayText(), recursive ? "all" : "direct",
                       AgentInfoText());
  }

 private:
  void ExecuteHook() override {
    GameObjects children;
    Collect(*Agent(), children);
    saveAs.SetValue(children);
    EndActionSuccess();
  }

  // Goes depth first, adding a child before its own children. If the agent holds A and B, and A
  // holds A1, the recursive list is A, A1, B and the direct list is A, B. Results gather in the
  // caller's `into`, which is not cleared here.
  void Collect(const Transform& parent, GameObjects& into) const {
    for (Transform* child : parent.ChildSpan()) {
      into.push_back(child->GetGameObject());
      if (recursive) Collect(*child, into);
    }
  }

  BoundParameterOf<GameObjects> saveAs;
  bool recursive = false;
};

class GetDistanceToObject final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<GetDistanceToObject>& type) {
    type.Base<ActionTask>()
        .Field("target", &GetDistanceToObject::target)
        .Field("saveAs", &GetDistanceToObject::saveAs);
  }
  std::string InfoText() const override { return "Distance to " + target.DisplayText(); }

 private:
  void ExecuteHook() override {
    const Ref<GameObject> other = target.GetValue();
    // A missing target fails before anything is written, so `saveAs` keeps its former value.
    // Testing first also keeps PositionOf from being given a null reference.
    if (!other) return EndAction(false);
    saveAs.SetValue(Vector3::Distance(Agent()->Position(), PositionOf(other)));
    EndActionSuccess();
  }

  BoundParameterOf<Ref<GameObject>> target;
  BoundParameterOf<float> saveAs;
};

class GetAgentPosition final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<GetAgentPosition>& type) {
    type.Base<ActionTask>().Field("saveAs", &GetAgentPosition::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("Position of {} into {}", AgentInfoText(), saveAs.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // A snapshot taken when the task runs; the stored position does not follow the agent
    // afterwards.
    saveAs.SetValue(Agent()->Position());
    EndActionSuccess();
  }

  BoundParameterOf<Vector3> saveAs;
};

// Copies the agent's own object, puts the copy under `parent` and then places it by world values.
class InstantiateAgent final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<InstantiateAgent>& type) {
    type.Base<ActionTask>()
        .Field("parent", &InstantiateAgent::parent)
        .Field("clonePosition", &InstantiateAgent::clonePosition)
        .Field("cloneRotation", &InstantiateAgent::cloneRotation)
        .Field("saveAs", &InstantiateAgent::saveAs);
  }
  std::string InfoText() const override {
    // "no parent" appears when the parameter is null and also has no name. A named parameter that
    // happens to be null still shows its own text, since it may hold a parent by the time the task
    // runs.
    return fmt::format("Instantiate {} under {} at {} as {}", AgentInfoText(),
                       parent.IsNullValue() && !parent.HasName() ? "no parent" : parent.DisplayText(),
                       clonePosition.DisplayText(), saveAs.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // The parent is handed over here, before placing. Done the other way round, attaching the copy
    // could shift it away from the position and turn just set.
    GameObject& clone = Instantiate(Agent()->GetGameObject(), parent.GetValue(), false);
    PlaceAndSave(clone, clonePosition.GetValue(), cloneRotation.GetValue(), saveAs);
    EndActionSuccess();
  }

  BoundParameterOf<Ref<Transform>> parent;
  BoundParameterOf<Vector3> clonePosition, cloneRotation;
  BoundParameterOf<Ref<GameObject>> saveAs;
};

/// Turns about the vertical only. A missing target fails.
class LookAtObject final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<LookAtObject>& type) {
    type.Base<ActionTask>()
        .Field("lookTarget", &LookAtObject::lookTarget)
        .Field("repeatEveryFrame", &LookAtObject::repeatEveryFrame);
  }
  std::string InfoText() const override { return "Look at " + lookTarget.DisplayText(); }

 private:
  void ExecuteHook() override { Step(); }
  // Reached on later frames while the task runs, which needs `repeatEveryFrame`, because Step
  // otherwise ends the action the first time.
  void UpdateHook() override { Step(); }

  // One look per call. With `repeatEveryFrame` set the task has no successful end of its own: it
  // goes on until the target is missing and then fails.
  void Step() {
    const Ref<GameObject> target = lookTarget.GetValue();
    if (!target) return EndAction(false);
    Transform& self = *Agent();
    const Vector3 point = PositionOf(target);
    // The target's height is replaced by the agent's own, so the agent doesn't tilt. An agent at
    // (0, 2, 0) with a target at (3, 5, 4) looks at (3, 2, 4).
    self.LookAt({point.x, self.Position().y, point.z}, Vector3::Up());
    if (!repeatEveryFrame) EndActionSuccess();
  }

  BoundParameterOf<Ref<GameObject>> lookTarget;
  bool repeatEveryFrame = false;
};

class SetObjectActive final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<SetObjectActive>& type) {
    type.Base<ActionTask>().Field("setTo", &SetObjectActive::setTo);
  }
  std::string InfoText() const override {
    return fmt::format("{} {}", TaskSupport::EnumText(setTo), AgentInfoText());
  }

 private:
  void ExecuteHook() override {
    GameObject& object = Agent()->GetGameObject();
    // Toggle inverts the object's own flag: true gives false. For the other modes the comparison
    // is itself the new state, so Activate gives true and Deactivate gives false.
    object.SetActive(setTo == ActiveMode::Toggle ? !object.ActiveSelf() : setTo == ActiveMode::Activate);
    EndActionSuccess();
  }

  ActiveMode setTo = ActiveMode::Toggle;
};

// Calls a method on the agent's object by name. No result comes back, and the task succeeds once
// the message has been sent.
class SendMessageToAgent final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<SendMessageToAgent>& type) {
    type.Base<ActionTask>().Field("methodName", &SendMessageToAgent::methodName);
  }
  std::string InfoText() const override { return "Message " + methodName.DisplayText(); }

 private:
  void ExecuteHook() override {
    Agent()->GetGameObject().SendMessage(methodName.GetValue());
    EndActionSuccess();
  }

  BoundParameterOf<std::string> methodName;
};

}  // namespace

// The one way out of this unnamed namespace for the types above. A new task or enum needs its own
// Describe and an entry in this list.
void detail::RegisterObjectTasks() {
  RegisterTypes<ActiveMode, PrimitiveKind, CreatePrimitiveObject, CreateObject, DestroyAgentObject,
                FindAllObjectsByName, FindAllObjectsWithTag, FindAgentChild, FindClosestObjectWithTag,
                FindObjectByName, FindObjectWithTag, GetChildObjects, GetDistanceToObject, GetAgentPosition,
                InstantiateAgent, LookAtObject, SetObjectActive, SendMessageToAgent>();
}

}  // namespace graph
