#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void SyncAll(std::span<const Ref<Component>> components, void (Component::*step)()) {
  for (const Ref<Component>& component : components) {
    if (component) ((*component).*step)();
  }
}

/// A component class's described method that takes a message: one of no parameter or one. Null for none.
struct MessageMethod {
  const Type* type = nullptr;
  const Method* method = nullptr;
};

// A class keeps its methods for the life of the process, and every delivery would look the same names up
// again, so the last few answers are kept, by class. Each thread keeps its own.
MessageMethod FindMessageMethod(const Component& component, std::string_view name) {
  struct Known {
    const std::type_info* type = nullptr;
    std::string name;
    MessageMethod found;
  };
  constexpr size_t kKept = 8;
  thread_local std::array<Known, kKept> known;
  thread_local size_t next = 0;
  const std::type_info* const type = &typeid(component);
  for (const Known& entry : known) {
    if (entry.type == type && entry.name == name) return entry.found;
  }
  const Type& described = component.GetType();
  const Method* method = described.FindMethod(name);
  if (method && method->parameters.size() > 1) method = nullptr;
  Known& entry = known[next++ % kKept];
  entry.type = type;
  entry.name.assign(name);
  entry.found = {&described, method};
  return entry.found;
}

/// A short list whose first few entries lie in place, and only more go to the heap. The room in place is
/// left unfilled until an entry takes it: such lists are made for every wake and message.
template <class Entry, size_t kInPlace>
class InPlaceList {
  static_assert(std::is_trivially_copyable_v<Entry> && std::is_trivially_destructible_v<Entry>);

 public:
  InPlaceList() {}  // Leaves the room in place unfilled.

  void push_back(Entry entry) {
    if (count < kInPlace) {
      std::construct_at(&inPlace[count], entry);
    } else {
      more.push_back(entry);
    }
    ++count;
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (size_t i = 0; i < std::min(count, kInPlace); ++i) visit(inPlace[i]);
    for (const Entry& entry : more) visit(entry);
  }

 private:
  union {
    Entry inPlace[kInPlace];
  };
  std::vector<Entry> more;
  size_t count = 0;
};

/// The parts of an object and of its active descendants, in hierarchy order: those that a search of its
/// children finds.
using PartList = InPlaceList<Ref<Component>, 8>;
void ListParts(const GameObject& object, PartList& parts) {
  for (Component* component : object.Components()) parts.push_back(Ref<Component>(component));
  for (const Transform* child : object.GetTransform().ChildSpan()) {
    if (child->GetGameObject().ActiveSelf()) ListParts(child->GetGameObject(), parts);
  }
}

/// The components that take one message, found before any of them runs, since a receiver may add or destroy
/// components. Nearly every message has a single receiver, so a few are held in place.
class Receivers {
 public:
  struct Receiver {
    Ref<Component> component;
    MessageMethod found;
  };

  void Collect(Component& component, std::string_view name) {
    const MessageMethod found = FindMessageMethod(component, name);
    if (found.method) list.push_back({Ref<Component>(component), found});
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    list.ForEach(visit);
  }

 private:
  InPlaceList<Receiver, 4> list;
};

/// Calls a receiver if it still lives and is active; true when it did.
bool DeliverTo(const Ref<Component>& receiver, const MessageMethod& found, const Value& argument) {
  Component* component = receiver.Get();
  if (!component || !component->GetGameObject().ActiveInHierarchy()) return false;
  const Method& method = *found.method;
  Guard(*component, [&] {
    Value copy = argument;
    const Place owner(const_cast<void*>(dynamic_cast<const void*>(component)), *found.type);
    const Value result = method.Invoke(owner, {&copy, method.parameters.size()});
    if (result.Is<Shared<Routine>>()) {
      receiver.As<Behaviour>()->StartCoroutine(std::move(*result.As<Shared<Routine>>()));
    }
  });
  return true;
}

/// Calls each receiver that still lives and is active; true when any did.
bool Deliver(const Receivers& receivers, const Value& argument) {
  bool received = false;
  receivers.ForEach([&](const Receivers::Receiver& receiver) {
    received = DeliverTo(receiver.component, receiver.found, argument) || received;
  });
  return received;
}

bool Send(const GameObject& target, const Receivers& receivers, std::string_view method,
          const Value& argument, SendMessageOptions options) {
  const bool received = Deliver(receivers, argument);
  if (!received && options == SendMessageOptions::RequireReceiver) {
    Log::Error("{}: the message {} has no receiver", target.Path(), method);
  }
  return received;
}

bool SendToOwn(const GameObject& target, std::span<Component* const> components, std::string_view method,
               const Value& argument, SendMessageOptions options) {
  Receivers receivers;
  for (Component* component : components) receivers.Collect(*component, method);
  return Send(target, receivers, method, argument, options);
}

}  // namespace

void GameObject::Describe(TypeBuilder<GameObject>& type) {
  type.Base<Object>()
      .Property("layer", &GameObject::Layer, &GameObject::SetLayer)
      .Property("tag", &GameObject::Tag, &GameObject::SetTag)
      .Property("activeSelf", &GameObject::ActiveSelf)
      .Property("transform", &GameObject::GetTransform)
      .Method("SetActive", &GameObject::SetActive);
}

GameObject::GameObject() { AttachOwnTransform(); }
GameObject::GameObject(std::string&& name) : Object(std::move(name)) { AttachOwnTransform(); }

// Not `Name`, which here would mean the member function.
template <class... Naming>
GameObject& GameObject::Make(Naming&&... name) {
  World& world = World::Current();
  auto* object = new GameObject(std::forward<Naming>(name)...);
  world.Adopt(std::unique_ptr<Object>(object));
  world.AdoptHeld(object->transform);
  return *object;
}

GameObject& GameObject::Create(std::string name, Ref<Transform> parent) {
  GameObject& object = Make(std::move(name));
  Transform* const above = parent.Get();
  object.transform.Link(above);
  object.activeInHierarchy = !above || above->GetGameObject().activeInHierarchy;
  if (above) above->GetGameObject().Notify(&Behaviour::OnTransformChildrenChanged);
  return object;
}

GameObject& GameObject::Create() {
  // Services and helpers that rename their object at once come here: the default name is one lasting text,
  // which no object copies.
  static const std::string kNewObjectName = "New Game Object";
  GameObject& object = Make();
  object.lastingName = &kNewObjectName;
  object.transform.Link(nullptr);
  object.activeInHierarchy = true;
  return object;
}

GameObject& GameObject::CreateTemplate(std::string name) {
  GameObject& object = Make(std::move(name));
  object.templateRoot = true;
  return object;
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
  const bool fromRoot = nameOrPath.starts_with('/');
  nameOrPath.remove_prefix(fromRoot);
  const size_t slash = nameOrPath.find('/');
  for (const Ref<Transform>& start : FindObjectsOfType<Transform>()) {
    if (start->Name() != nameOrPath.substr(0, slash) || (fromRoot && start->Parent())) continue;
    const Ref<Transform> found =
        slash == std::string_view::npos ? start : start->Find(nameOrPath.substr(slash + 1));
    if (found && found->GetGameObject().activeInHierarchy) return found->GetGameObject();
  }
  return nullptr;
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> found;
  for (const Ref<Transform>& candidate : FindObjectsOfType<Transform>()) {
    if (candidate->GetGameObject().tag == tag) found.emplace_back(candidate->GetGameObject());
  }
  return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  const std::vector<Ref<GameObject>> found = FindGameObjectsWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

RectTransform& GameObject::GetRectTransform() const {
  auto& own = const_cast<RectTransform&>(transform);
  own.BecomeRect();
  return own;
}

std::string GameObject::Path() const {
  const Ref<Transform> parent = transform.Parent();
  return parent ? parent->GetGameObject().Path() + '/' + Name() : Name();
}

void GameObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) == active) return;
  const Ref<Transform> parent = transform.Parent();
  RefreshActivity();
  // To a layout, a child that is switched on or off comes or goes, even one without any component.
  if (parent) parent->GetGameObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

void GameObject::SetActiveRecursively(bool active) {
  for (const Ref<Transform>& child : transform.Children()) {
    if (child) child->GetGameObject().SetActiveRecursively(active);
  }
  SetActive(active);
}

void GameObject::RefreshActivity() {
  const Ref<Transform> parent = transform.Parent();
  std::vector<Ref<Component>> affected;
  PropagateActivity(parent ? parent->GetGameObject().activeInHierarchy : !templateRoot, affected);
  SyncAll(affected, &Component::SyncActivation);
}

void GameObject::PropagateActivity(bool parentActive, std::vector<Ref<Component>>& affected) {
  const bool active = parentActive && activeSelf;
  if (std::exchange(activeInHierarchy, active) == active) return;
  affected.insert(affected.end(), components.begin() + 1, components.end());
  for (Transform* child : transform.ChildSpan()) child->GetGameObject().PropagateActivity(active, affected);
}

void GameObject::Wake() {
  // All listed before the first wakes, since a waking component may add or destroy others. Most trees that
  // wake are an object or two, whose parts fit in place.
  PartList tree;
  ListParts(*this, tree);
  tree.ForEach([](const Ref<Component>& component) {
    if (component) component->SyncActivation();
  });
}

Component& GameObject::AddComponent(const Type& type) {
  if (type == TypeOf<Transform>()) return transform;
  if (type == TypeOf<RectTransform>()) return GetRectTransform();
  // Copies add the same few classes again and again, one scene's and then another's, and a class's place
  // among the types is settled once it is described: the last few that passed are not checked again.
  // Components are made on the main thread only.
  constexpr size_t kPassedKept = 8;
  static std::array<const Type*, kPassedKept> passed{};
  static size_t nextPassed = 0;
  if (std::ranges::find(passed, &type) == passed.end()) {
    if (!TypeOf<Component>().IsAssignableFrom(type)) throw ArgumentError(type.name + " is not a component");
    // A component is an object, so what `CreateObject` would ask of the class again is known.
    if (!type.ops.makeOwned) throw ArgumentError("A " + type.name + " cannot be created by its type");
    passed[nextPassed++ % kPassedKept] = &type;
  }
  auto* component = static_cast<Component*>(type.ops.makeOwned().release());
  detail::Adopt(std::unique_ptr<Object>(component));
  Attach(*component);
  return *component;
}

void GameObject::Attach(Component& component) {
  component.attachedTo = this;
  // Added from a farewell callback or later: it goes with the object, unwoken.
  component.beingDestroyed = beingDestroyed;
  if (!GetHandle()) return component.Retire();
  components.push_back(&component);
  ++componentsVersion;
  component.SyncActivation();
}

void GameObject::Detach(Component& component) {
  if (components.Erase(&component) != 0) {
    ++componentsVersion;
    component.Retire();
  }
}

void GameObject::Notify(void (Behaviour::*hook)()) {
  // By index: a hook may add or destroy components.
  for (size_t i = 1; i < components.size() && activeInHierarchy && !beingDestroyed; ++i) {
    auto* behaviour = detail::CastByClass<Behaviour>(*components[i]);
    if (behaviour && behaviour->lifeCycle.awake) Guard(*behaviour, [&] { (behaviour->*hook)(); });
  }
}

void GameObject::SendMessage(std::string_view method, const Value& argument, SendMessageOptions options) {
  SendToOwn(*this, components, method, argument, options);
}

bool GameObject::TrySendMessage(std::string_view method, const Value& argument) {
  return SendToOwn(*this, components, method, argument, SendMessageOptions::DontRequireReceiver);
}

void RepeatedMessage::LookUp(const GameObject& target) {
  targetId = target.InstanceId();
  version = target.ComponentsVersion();
  receivers.clear();
  for (Component* component : target.Components()) {
    if (const MessageMethod found = FindMessageMethod(*component, method); found.method) {
      receivers.push_back({Ref<Component>(component), found.type, found.method});
    }
  }
}

bool RepeatedMessage::TrySend(GameObject& target, const Value& argument) {
  // The receivers being called are not looked up again under them.
  if (sending) return target.TrySendMessage(method, argument);
  if (target.InstanceId() != targetId || target.ComponentsVersion() != version) LookUp(target);
  if (receivers.empty()) return false;
  struct Sending {
    bool& flag;
    ~Sending() { flag = false; }
  } during{sending = true};
  bool received = false;
  for (const Receiver& receiver : receivers) {
    received = DeliverTo(receiver.component, {receiver.type, receiver.method}, argument) || received;
  }
  return received;
}

void GameObject::BroadcastMessage(std::string_view method, const Value& argument,
                                  SendMessageOptions options) {
  Receivers receivers;
  for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
    if (component) receivers.Collect(*component, method);
  }
  Send(*this, receivers, method, argument, options);
}

void GameObject::CollectTree(std::vector<GameObject*>& objects) {
  objects.push_back(this);
  for (Transform* child : transform.ChildSpan()) child->GetGameObject().CollectTree(objects);
}

void GameObject::TearDown() {
  // A farewell callback may put new children into the dying tree, so go round until all have had theirs.
  std::vector<GameObject*> tree;
  for (bool foundMore = true; foundMore;) {
    const size_t known = tree.size();
    std::vector<GameObject*> present;
    CollectTree(present);
    std::vector<Ref<Component>> leaving;
    for (GameObject* object : present) {
      if (std::exchange(object->transform.beingDestroyed, true)) continue;
      tree.push_back(object);
      object->beingDestroyed = true;
      for (Component* component : object->components) {
        component->beingDestroyed = true;
        leaving.emplace_back(component);
      }
    }
    SyncAll(leaving, &Component::SyncActivation);
    SyncAll(leaving, &Component::SayFarewell);
    foundMore = tree.size() > known;
  }

  const Ref<Transform> parent = transform.Parent();
  for (GameObject* object : tree | std::views::reverse) {
    object->transform.Unlink();
    object->activeInHierarchy = false;
    for (Component* component : object->components) component->Retire();
    object->components.resize(1);
    ++object->componentsVersion;
    object->Retire();
  }
  if (parent) parent->GetGameObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

WakeHold::WakeHold() { ++World::Current().wakeHolds; }
WakeHold::~WakeHold() { --World::Current().wakeHolds; }

}  // namespace engine
