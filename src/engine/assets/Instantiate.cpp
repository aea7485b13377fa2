#include "engine/assets/Instantiate.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Describe.h"
#include "engine/scene/Guard.h"

namespace engine {
namespace {

/// Copies a set of objects that may refer to each other: pair them all up, then `Finish`.
class Copier {
 public:
  GameObject& PairTree(const GameObject& original, Ref<Transform> parent) {
    GameObject& copy = GameObject::Create(original.Name(), parent);
    copy.SetActive(original.ActiveSelf());
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    copyOf[original.InstanceId()] = copy.GetHandle();
    for (Component* component : original.Components())
      Pair(*component, copy.AddComponent(component->GetType()));
    for (const Transform* child : original.GetTransform().ChildSpan()) {
      PairTree(child->GetGameObject(), copy.GetTransform());
    }
    return copy;
  }

  /// References to the object and its components come out empty, as to an object that is gone.
  void Leave(const GameObject& original) {
    copyOf[original.InstanceId()] = Handle();
    for (const Component* component : original.Components()) copyOf[component->InstanceId()] = Handle();
  }

  void Pair(Tracked& original, Tracked& copy) {
    copyOf[original.InstanceId()] = copy.GetHandle();
    pairs.emplace_back(&original, &copy);
  }

  void Finish() {
    for (const auto& [original, copy] : pairs) CopyObject(*original, *copy);
    for (const auto& [place, target] : backLinks) place.Set(Remapped(target));
    for (const Value& owned : ownedCopies) AfterLoad(*owned.AsHandle().Target());
    for (const auto& [original, copy] : pairs) AfterLoad(*copy);
  }

  Object& CopyOf(const Object& original) const {
    return static_cast<Object&>(*copyOf.at(original.InstanceId()).Target());
  }

 private:
  static void AfterLoad(Tracked& copy) {
    Guard(copy, [&] { copy.AfterLoad(); });
  }

  void CopyObject(Tracked& original, Tracked& copy) {
    original.BeforeStore();
    CopyFields(original, copy);
  }

  void CopyFields(Place from, Place to) {
    for (const Field& field : from.type->fields) {
      if (field.stored) Copy(field.In(from), field.In(to));
    }
  }

  void Copy(Place from, Place to) {
    const Type& type = *from.type;
    switch (type.kind) {
      case TypeKind::Record: return CopyFields(from, to);
      case TypeKind::List:
      case TypeKind::Optional: return CopyItems(from, to);
      case TypeKind::Map: return CopyEntries(from, to);
      case TypeKind::Reference: return CopyReference(from.Get(), to);
      case TypeKind::Boxed: return to.Set(Remapped(from.Get()));
      default:
        if (type.ops.copy) type.ops.copy(to.address, from.address);
    }
  }

  void CopyItems(Place from, Place to) {
    const Type& type = *from.type;
    if (!type.ops.resize) return type.ops.copy(to.address, from.address);
    const size_t size = type.ops.size(from.address);
    type.ops.clear(to.address);
    type.ops.resize(to.address, size);
    for (size_t i = 0; i < size; ++i) {
      Copy({type.ops.at(from.address, i), *type.element}, {type.ops.at(to.address, i), *type.element});
    }
  }

  void CopyEntries(Place from, Place to) {
    const Type& type = *from.type;
    type.ops.clear(to.address);
    std::vector<std::pair<std::shared_ptr<void>, void*>> entries;
    type.ops.forEachEntry(from.address, [&](const void* key, void* value) {
      const Place keyCopy(entries.emplace_back(type.key->ops.makeScratch(), value).first.get(), *type.key);
      const Place original(const_cast<void*>(key), *type.key);
      keyCopy.Set(Remapped(original.Get()));
      type.ops.entry(to.address, keyCopy.address);
    });
    // Only now that the map has stopped growing do its values stay where they are.
    for (const auto& [key, value] : entries) {
      Copy({value, *type.element}, {type.ops.entry(to.address, key.get()), *type.element});
    }
  }

  void CopyReference(const Value& target, Place to) {
    if (to.type->isShared) {
      to.Set(CopyOwned(target));
    } else if (to.type->element->isShared || to.type->element->isInterface) {
      // Its target may be copied later on.
      backLinks.emplace_back(to, target);
    } else {
      to.Set(Remapped(target));
    }
  }

  /// A shared object in a stored field is a part of its holder, so the copy gets its own.
  Value CopyOwned(const Value& owned) {
    Tracked* original = owned.AsHandle().Target();
    if (!original || copyOf.contains(original->InstanceId()) || !original->GetType().ops.makeShared) {
      return Remapped(owned);
    }
    const Value copy = original->GetType().ops.makeShared();
    copyOf[original->InstanceId()] = copy.AsHandle();
    CopyObject(*original, *copy.AsHandle().Target());
    return ownedCopies.emplace_back(copy);
  }

  Value Remapped(const Value& value) const {
    const auto copy = copyOf.find(value.AsHandle().InstanceId());
    return copy == copyOf.end() ? value : Value(copy->second);
  }

  std::unordered_map<int, Handle> copyOf;
  std::vector<std::pair<Tracked*, Tracked*>> pairs;
  std::vector<Value> ownedCopies;
  std::vector<std::pair<Place, Value>> backLinks;
};

Object& InstantiateAsset(const Object& original) {
  Object& copy = CreateObject(original.GetType());
  copy.SetName(original.Name() + kCloneSuffix);
  Copier copier;
  copier.Pair(const_cast<Object&>(original), copy);
  copier.Finish();
  if (auto* data = dynamic_cast<ScriptableObject*>(&copy)) data->Wake();
  return copy;
}

void PutInPlace(Transform& copy, const Transform& original, const detail::Placement& placement) {
  if (placement.keepWorldPose) {
    copy.SetPosition(original.Position());
    copy.SetRotation(original.Rotation());
    copy.SetLocalScale(original.LossyScale());
  }
  copy.SetParent(placement.parent, placement.keepWorldPose);
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
}

}  // namespace

GameObject& CopyTree(const GameObject& original) {
  Copier copier;
  GameObject& copy = copier.PairTree(original, nullptr);
  copier.Finish();
  return copy;
}

std::vector<Ref<Transform>> CopyChildren(const GameObject& original) {
  Copier copier;
  copier.Leave(original);
  std::vector<Ref<Transform>> roots;
  for (const Transform* child : original.GetTransform().ChildSpan()) {
    roots.emplace_back(&copier.PairTree(child->GetGameObject(), nullptr).GetTransform());
  }
  copier.Finish();
  return roots;
}

Object& detail::Instantiate(const Object& original, const Placement& placement) {
  const auto* component = dynamic_cast<const Component*>(&original);
  const auto* tree = component ? &component->GetGameObject() : dynamic_cast<const GameObject*>(&original);
  if (!tree) return InstantiateAsset(original);

  Copier copier;
  std::optional<WakeHold> hold(std::in_place);
  GameObject& copy = copier.PairTree(*tree, nullptr);
  copy.SetName(tree->Name() + kCloneSuffix);
  copier.Finish();
  PutInPlace(copy.GetTransform(), tree->GetTransform(), placement);
  hold.reset();

  Object& result = copier.CopyOf(original);
  copy.Wake();
  return result;
}

}  // namespace engine
